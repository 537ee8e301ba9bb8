/*
 * Runs one write job per port in parallel and reports them together. The calling thread builds a
 * Port for each name, starts one worker per Port and waits for them all; results, the printed
 * lines and the log rows are made after that, in the order the ports were given. While the workers
 * run, each port's messages go to its own PortOutcome, so no question waits for the user. The exit
 * status comes from the job states, not from the log.
 */
#include "side_by_side_write.h"

#include <QDateTime>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "cancel_signal.h"
#include "cli_texts.h"
#include "cli_context.h"
#include "comm/comm_texts.h"
#include "comm/link/trace_log.h"
#include "comm/transfer/comm_job.h"
#include "comm/transfer/job_clock.h"
#include "comm/transfer/project_helper.h"
#include "common/user_interaction.h"
#include "exit_codes.h"
#include "interchange/csv_table.h"
#include "model/panel.h"
#include "model/project.h"
#include "model/text_format.h"
#include "transfer_session.h"

namespace kalvo::cli {
namespace {

// What a port's transfer says: the first error it reports, and whatever it
// would show in a message box (answered with the default button), so the
// port's result line can tell why it failed.
class PortOutcome : public TVyCommObserver, public UserInteraction {
  public:
    // Progress is dropped: several ports cannot share one bar.
    void progress(const TVyJobState&) override {}
    void error(const TVyJobState& state) override { note(state.statusText); }
    MessageAnswer show(const Message& message) override {
        note(message.text);
        return defaultAnswer(message);
    }
    std::optional<std::string> chooseFile(const FileChoice&) override { return std::nullopt; }

    const std::string& text() const { return text_; }

  private:
    // Keeps the first text that is not empty, since later ones tend to follow from it. Line breaks
    // become blanks because the result has to fit on one printed line.
    void note(const std::string& text) {
        if (!text_.empty()) return;
        text_ = text;
        std::replace(text_.begin(), text_.end(), '\n', ' ');
    }

    std::string text_;
};

// Lives behind a unique_ptr because the job points at project and outcome, whose addresses must
// not change as the list grows. project stands before job, so the job is destroyed first.
struct Port {
    std::string name;
    std::unique_ptr<TVyProject> project;
    std::unique_ptr<TVyCommJob> job;
    PortOutcome outcome;
    std::string result;
};

void appendLog(const std::string& path, const SideBySideWrite& write, const TVyProject& project,
               const std::vector<std::unique_ptr<Port>>& ports, UserInteraction& ui) {
    // Asked before the stream opens, because opening for append creates the file. A missing file
    // is tested first, as file_size throws on one. An existing but empty file gets the column line
    // too.
    const bool fresh = !std::filesystem::exists(path) || std::filesystem::file_size(path) == 0;
    std::ofstream log(path, std::ios::binary | std::ios::app);
    if (fresh) {
        log << interchange::csvLine(
            {std::begin(cli_texts::kWriteLogColumns), std::end(cli_texts::kWriteLogColumns)});
    }
    // Taken once, so all rows of one run carry the same time and can be found together.
    const std::string time =
        QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
    const TVyPanel* panel = project.currentPanel();
    const std::string model = panel ? panel->modelName() : std::string();
    for (const auto& port : ports) {
        log << interchange::csvLine({time, port->name, write.projectFile, model,
                                     port->job->panelFirmwareRevision(), port->result});
    }
    // A stream that failed to open or to write stays failed, so this one test at the end covers
    // the whole function.
    if (!log.flush()) ui.showError(fillIn(cli_texts::kLogUnwritable, "%s", path));
}

}  // namespace

std::string portTraceName(const std::string& base, const std::string& port) {
    // Without a separator find_last_of gives npos, and npos + 1 is 0, so the whole name is kept:
    // "COM3" stays "COM3".
    std::string name = port.substr(port.find_last_of("/\\") + 1);
    for (char& c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (!plain) c = '_';
    }
    const std::filesystem::path path(base);
    std::filesystem::path traced = path;
    // Only the file name changes, the folder stays: "logs/Write.txt" and "COM3" give
    // "logs/Write-COM3.txt".
    traced.replace_filename(path.stem().string() + "-" + name + path.extension().string());
    return traced.string();
}

int writeSideBySide(CliContext& context, TransferSession& session, const TVyProject& project,
                    const SideBySideWrite& write) {
    std::vector<std::unique_ptr<Port>> ports;
    std::vector<TVyCommJob*> jobs;
    for (const std::string& name : write.ports) {
        auto port = std::make_unique<Port>();
        port->name = name;
        // A write numbers the panel's addresses as it goes: each port has its own copy.
        port->project = project.copy();
        port->job = std::make_unique<TVyCommJob>(TVyJobMode::Write, port->project.get());
        port->job->setPortName(name);
        port->job->setLinkSpeed(session.linkSpeed());
        port->job->setObserver(&port->outcome);
        jobs.push_back(port->job.get());
        ports.push_back(std::move(port));
    }
    const std::string traceBase = write.trace.value_or("Write.txt");
    {
        // Lives in this block so that Ctrl-C reaches the jobs until the last worker has been
        // joined, and no longer.
        CancelOnSignal cancelOnSignal(jobs);
        std::vector<std::thread> workers;
        for (auto& port : ports) {
            // The references stay good because ports and traceBase are left alone until the joins
            // below. The ThreadScope comes first, so that the version comment and the transfer go
            // to this port's trace.
            workers.emplace_back([&port = *port, &traceBase] {
                TVyTrace::ThreadScope trace(portTraceName(traceBase, port.name));
                TVyTrace::versionComment();
                TVyProjectHelper helper(*port.job, port.outcome, TVyJobClock::steady());
                helper.run();
            });
        }
        for (std::thread& worker : workers) worker.join();
    }
    bool allWritten = true;
    for (auto& port : ports) {
        const bool written = port->job->state().success;
        allWritten = allWritten && written;
        // A failed job that reported nothing counts as cancelled; otherwise the first text it
        // reported is the result.
        port->result = written ? comm_texts::kWriteSucceeded
                       : port->outcome.text().empty() ? cli_texts::kWriteCancelled
                                                      : port->outcome.text();
        std::fprintf(context.out(), "%s: %s\n", port->name.c_str(), port->result.c_str());
    }
    if (write.log) appendLog(*write.log, write, project, ports, context.ui());
    return allWritten ? kExitSuccess : kExitFailure;
}

}  // namespace kalvo::cli
