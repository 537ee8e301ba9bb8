// The "Kalvo" clipboard format: what another program may put there, and a
// message copied in one running program and pasted in another.
#include "editors/messages/message_clipboard.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "clipboard_peer_message.h"
#include "common/scripted_interaction.h"
#include "gui_application.h"
#include "model/project.h"

namespace kalvo::editors::test {
namespace {

class Clipboard : public ::testing::Test {
  protected:
    Clipboard() : panel(project.addPanel(panel_model::VyQuad)) {}
    std::optional<TVyMessage> parse(const std::string& bytes) {
        return parseClipboardMessage(bytes, panel, ui);
    }
    // Declared before panel, which is bound to what addPanel() returns: members are built in the
    // order of their declaration.
    TVyProject project;
    TVyPanel& panel;
    ScriptedInteraction ui;
};

TEST_F(Clipboard, BytesAreTheTextFormEndedByANul) {
    const TVyMessage message = peerMessage(panel);
    const QByteArray bytes = messageClipboardBytes(message);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(bytes.back(), '\0');
    std::string form;
    message.appendTextForm(form);
    EXPECT_EQ(bytes.chopped(1).toStdString(), form);
    const auto back = parse(bytes.toStdString());
    ASSERT_TRUE(back);
    // Writing the parsed message again gives the same bytes, so whatever the text form holds
    // survives the trip, including fields not checked one by one.
    EXPECT_EQ(messageClipboardBytes(*back), bytes);
    EXPECT_EQ(back->dataItem1().tagName(), "Tank_Level");
}

struct ForeignCase {
    const char* name;
    std::string bytes;
    bool message;
    std::string text;  // what the pasted message holds
    std::vector<std::string> shown;
};

void PrintTo(const ForeignCase& c, std::ostream* out) {
    *out << c.name;
}

// The parameter comes through WithParamInterface because Clipboard already derives from Test;
// TestWithParam would bring in a second Test base.
class ForeignBytes : public Clipboard, public ::testing::WithParamInterface<ForeignCase> {};

TEST_P(ForeignBytes, AreReadOrRefusedWithoutHarm) {
    const ForeignCase& c = GetParam();
    const auto pasted = parse(c.bytes);
    ASSERT_EQ(pasted.has_value(), c.message);
    if (pasted) {
        EXPECT_EQ(pasted->text(), c.text);
    }
    EXPECT_EQ(ui.texts(), c.shown);
}

const std::string kTag = "not used\n0\nN7:1\t\n";
const std::string kItem1 = "0\n0\n65535\n0\n0\n" + kTag;

// The NUL case gives its length, 12 = 7 characters of form, the NUL and 4 of junk, since a plain
// literal would end at the NUL. The long text goes from 26 letters to 20, and six item 1 markers
// to five. No bytes at all still give a message, an empty one, while value kind 7 is refused with
// an error.
INSTANTIATE_TEST_SUITE_P(
    MessageEdit, ForeignBytes,
    ::testing::Values(
        ForeignCase{"Plain", "3\nHello\n1\n", true, "Hello", {}},
        ForeignCase{"StopsAtTheNul", std::string("3\nHi\n1\n\0junk", 12), true, "Hi", {}},
        ForeignCase{"LongTextIsCut",
                    "3\nabcdefghijklmnopqrstuvwxyz\n1\n",
                    true,
                    "abcdefghijklmnopqrst",
                    {}},
        ForeignCase{"SixthPositionDropped",
                    "3\n\xFF\xFF\xFF\xFF\xFF\xFF\n1\n" + kItem1,
                    true,
                    "\xFF\xFF\xFF\xFF\xFF",
                    {}},
        ForeignCase{"PointMovedBehindItemOne",
                    "3\n\xFC\xFFx\n1\n0\n1\n" + kTag + "0\n0\n" + kTag,
                    true,
                    "\xFF\xFCx",
                    {}},
        ForeignCase{"UnknownValueKind",
                    "3\n\xFE\n1\nnot used\n7\nN7:1\t\n",
                    false,
                    "",
                    {"Error Z006: Unknown value type (7) encountered while loading project. Known "
                     "values are 0(BCD) and 1 (Binary)"}},
        ForeignCase{"Empty", "", true, "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// An X server of our own, so two processes share one system clipboard.
class XServer {
  public:
    bool start(std::string& why) {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (program.isEmpty()) {
            why = "Xvfb is not installed";
            return false;
        }
        // With -displayfd 1 the server picks a free display itself and writes its number to
        // standard output, so test runs side by side don't collide.
        server_.start(program,
                      {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "320x240x24"});
        if (!server_.waitForStarted(10000)) {
            why = "Xvfb did not start";
            return false;
        }
        // Waits until the number arrives; a wait of 10 seconds without output, or the end of the
        // server, ends the loop with display_ empty.
        while (display_.isEmpty() && server_.waitForReadyRead(10000)) {
            display_ = QString::fromLatin1(server_.readAllStandardOutput()).trimmed();
        }
        if (display_.isEmpty()) why = "Xvfb gave no display";
        return !display_.isEmpty();
    }
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", ":" + display_);
        // The peers must use the X11 plugin, or they wouldn't share this server's clipboard.
        env.insert("QT_QPA_PLATFORM", "xcb");
        return env;
    }
    ~XServer() {
        // A server that never started isn't running, so the wait returns at once.
        server_.terminate();
        server_.waitForFinished(5000);
    }

  private:
    QProcess server_;
    QString display_;
};

TEST_F(Clipboard, AMessageCopiedInOneProgramIsPastedInAnother) {
    kalvo::test::guiApplication();
    // Declared before the processes, so it is destroyed after them and the display outlasts its
    // clients.
    XServer x;
    std::string why;
    if (!x.start(why)) GTEST_SKIP() << "no X server for a shared clipboard: " << why;

    QProcess copier;
    copier.setProcessEnvironment(x.environment());
    copier.start(MESSAGE_CLIPBOARD_PEER, {"copy"});
    ASSERT_TRUE(copier.waitForReadyRead(20000)) << copier.readAllStandardError().toStdString();
    // The copier must report ready before the paster starts, and stays running: under X11 the
    // owner of the clipboard hands out the data on request.
    ASSERT_EQ(copier.readLine().trimmed(), "ready");

    QProcess paster;
    paster.setProcessEnvironment(x.environment());
    paster.start(MESSAGE_CLIPBOARD_PEER, {"paste"});
    ASSERT_TRUE(paster.waitForFinished(20000));
    EXPECT_EQ(paster.exitCode(), 0) << paster.readAllStandardError().toStdString();
    // Both sides are compared in hex, so trimmed() removes only the line end and not a byte of the
    // message.
    EXPECT_EQ(paster.readAllStandardOutput().trimmed(),
              messageClipboardBytes(peerMessage(panel)).toHex());

    // End of input is the copier's signal to exit.
    copier.closeWriteChannel();
    EXPECT_TRUE(copier.waitForFinished(20000));

    // Once the copying program is gone, its message went with it.
    QProcess late;
    late.setProcessEnvironment(x.environment());
    late.start(MESSAGE_CLIPBOARD_PEER, {"paste"});
    ASSERT_TRUE(late.waitForFinished(20000));
    EXPECT_EQ(late.exitCode(), 1);
}

}  // namespace
}  // namespace kalvo::editors::test
