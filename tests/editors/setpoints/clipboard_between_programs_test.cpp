// "Kalvo-SP" between two running programs: one copies, the other pastes,
// through the X clipboard of a private virtual display.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <memory>

namespace kalvo::test {
namespace {

// A private X display for the two programs, gone with the object.
class VirtualDisplay {
  public:
    bool start(std::string& why) {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            why = "Xvfb is not installed (scripts/setup-deps installs it)";
            return false;
        }
        // -displayfd 1: the server picks a free display and prints its number.
        server_.start(
            xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("1024x768x24")});
        if (!server_.waitForStarted(10000) || !server_.waitForReadyRead(20000)) {
            why = "Xvfb did not start: " + server_.errorString().toStdString();
            return false;
        }
        display_ = QStringLiteral(":") + QString::fromLatin1(server_.readLine()).trimmed();
        return true;
    }
    ~VirtualDisplay() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        server_.waitForFinished(10000);
    }
    QString name() const { return display_; }

  private:
    QProcess server_;
    QString display_;
};

void runPeer(QProcess& peer, const QString& display, const QString& mode) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    peer.setProcessEnvironment(environment);
    peer.start(QStringLiteral(KALVO_CLIPBOARD_PEER), {mode});
}

TEST(SetPointClipboardBetweenPrograms, CopyInOnePasteInAnother) {
    VirtualDisplay display;
    std::string why;
    if (!display.start(why)) GTEST_SKIP() << why;

    QProcess copier;
    runPeer(copier, display.name(), QStringLiteral("copy"));
    ASSERT_TRUE(copier.waitForStarted(10000));
    ASSERT_TRUE(copier.waitForReadyRead(60000)) << copier.readAllStandardError().toStdString();
    EXPECT_EQ(copier.readLine().trimmed().toStdString(), "copied");

    QProcess paster;
    runPeer(paster, display.name(), QStringLiteral("paste"));
    ASSERT_TRUE(paster.waitForFinished(60000));
    const std::string pasted = paster.readAllStandardOutput().toStdString();
    EXPECT_EQ(paster.exitCode(), 0) << paster.readAllStandardError().toStdString();
    // Message 1 was there; the pasted one takes 2 and keeps every setting.
    EXPECT_EQ(pasted,
              "Level|001|BCD/Int 16|none|V02002\n"
              "Flow rate|002|BCD/Int 32|Fixed - 3|V02000\n");

    copier.closeWriteChannel();
    EXPECT_TRUE(copier.waitForFinished(20000));
}

}  // namespace
}  // namespace kalvo::test
