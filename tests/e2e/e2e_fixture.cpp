/*
 * Runs the staged kalvoctl and kalvo-panelsim as child processes and collects what they print.
 * SetUp() has to come first, then startPanel(), which records the device path that a test passes
 * to kalvoctl(). All relative file names meet in the work folder: it is kalvoctl's working
 * directory, and save(), path() and lines() resolve against it.
 */
#include "e2e_fixture.h"

#include <QDir>
#include <fstream>
#include <sstream>

#include "model/project_file.h"

namespace kalvo::test {
namespace {

// Generous: a run that takes this long has hung.
constexpr int kFinishWaitMs = 120000;
constexpr int kStartWaitMs = 10000;
const std::string kLinkSpeed = "38400";

}  // namespace

void EndToEnd::SetUp() {
    ASSERT_TRUE(work_.isValid());
    installDir_ = stageDir();
    // The plug-ins' temporary attribute file goes to the work folder.
    projects_ = std::make_unique<TestProjects>(work_.path().toStdString());
}

// Kills the panels still running and waits for each, so that none outlives its test.
void EndToEnd::TearDown() {
    for (auto& panel : panels_) {
        if (panel->state() == QProcess::NotRunning) continue;
        panel->kill();
        panel->waitForFinished(kStartWaitMs);
    }
}

void EndToEnd::startPanel(const QStringList& arguments) {
    QProcess& panel = *panels_.emplace_back(std::make_unique<QProcess>());
    panel.start(QString::fromStdString(stageDir() + "/kalvo-panelsim"), arguments);
    ASSERT_TRUE(panel.waitForStarted(kStartWaitMs)) << panel.errorString().toStdString();
    // Output may arrive in pieces, so this waits until a whole line is there. It gives up when the
    // panel ends or stays quiet for 10 s.
    while (!panel.canReadLine() && panel.waitForReadyRead(kStartWaitMs)) {
    }
    ASSERT_TRUE(panel.canReadLine()) << panel.readAllStandardError().toStdString();
    const std::string device = panel.readLine().trimmed().toStdString();
    ASSERT_FALSE(device.empty());
    // A failed assertion above leaves this function early and adds no path, so device() may be
    // used only after a start that got here.
    devices_.push_back(device);
}

Outcome EndToEnd::kalvoctl(const std::vector<std::string>& arguments,
                           const std::function<void(qint64 pid)>& started) {
    QStringList list{"--install-dir", QString::fromStdString(installDir_), "--baud",
                     QString::fromStdString(kLinkSpeed)};
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    QProcess process;
    process.setWorkingDirectory(work_.path());
    // The program itself comes from the staged folder even after setInstallDir(); only the
    // --install-dir option changes.
    process.start(QString::fromStdString(stageDir() + "/kalvoctl"), list);
    // Anything that reads standard input meets its end at once instead of waiting for an answer.
    process.closeWriteChannel();
    if (!process.waitForStarted(kStartWaitMs)) {
        ADD_FAILURE() << "kalvoctl did not start: " << process.errorString().toStdString();
        return {};
    }
    if (started) started(process.processId());
    if (!process.waitForFinished(kFinishWaitMs) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "kalvoctl did not finish normally";
        process.kill();
        process.waitForFinished(kStartWaitMs);
        // The default exit code of -1 matches neither the 0 nor the 1 that tests expect.
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

std::string EndToEnd::save(const TVyProject& project, const std::string& name) {
    const std::string file = path(name);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << writeProject(project);
    // Flushing here reports a failed write at its source, not later as an error from kalvoctl.
    EXPECT_TRUE(out.flush()) << file;
    return file;
}

std::string EndToEnd::path(const std::string& name) const {
    return QDir(work_.path()).filePath(QString::fromStdString(name)).toStdString();
}

std::vector<std::string> EndToEnd::lines(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::vector<std::string> result;
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

std::size_t occurrences(const std::vector<std::string>& lines, const std::string& needle) {
    std::string text;
    for (const std::string& line : lines) text += line + " ";
    std::size_t count = 0;
    // The search resumes one character after each match, so overlapping matches count too.
    for (std::size_t at = text.find(needle); at != std::string::npos;
         at = text.find(needle, at + 1)) {
        ++count;
    }
    return count;
}

}  // namespace kalvo::test
