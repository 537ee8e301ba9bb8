/*
 * Runs the staged kalvoctl as a child process and hands back its exit code, stdout and stderr; the
 * form without input forwards to the other with an empty string, and a run that does not end
 * normally becomes a test failure.
 */
#include "kalvoctl_run.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

namespace kalvo::test {

Outcome kalvoctl(const std::vector<std::string>& args) {
    return kalvoctl(args, {});
}

Outcome kalvoctl(const std::vector<std::string>& args, const std::string& input) {
    QProcess process;
    QStringList arguments;
    for (const auto& arg : args) arguments << QString::fromStdString(arg);
    process.start(QString::fromStdString(kStage + "/kalvoctl"), arguments);
    if (!input.empty()) process.write(input.data(), static_cast<qint64>(input.size()));
    // Gives the child its end of file. A command that reads stdin to the end would otherwise wait
    // for more, and the wait below has no time limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "kalvoctl did not finish normally: "
                      << process.errorString().toStdString();
        return {-1, {}, {}};
    }
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

std::vector<std::string> staged(std::vector<std::string> args) {
    args.insert(args.begin(), {"--install-dir", kStage});
    return args;
}

}  // namespace kalvo::test
