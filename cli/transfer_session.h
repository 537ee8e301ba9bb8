#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "option_parser.h"

namespace kalvo {
class ProjectDocument;
class TVyCommJob;
class TVyProject;
}  // namespace kalvo

namespace kalvo::cli {

class CliContext;

// What the panel commands share: the serial-port machinery (an application
// object for Qt SerialPort, port "SIM"), the link speed, the trace file and
// running a job on its worker with a progress bar.
class TransferSession {
  public:
    explicit TransferSession(CliContext& context);
    ~TransferSession();
    TransferSession(const TransferSession&) = delete;
    TransferSession& operator=(const TransferSession&) = delete;

    std::int32_t linkSpeed() const;

    // Opens `path` (or `fallback` in the current folder) as the trace until
    // the session ends; `versionComment` starts it with the program version.
    void openTrace(const std::optional<std::string>& path, const std::string& fallback,
                   bool versionComment);

    // Runs `job` on the port and waits for its end; error texts go to the
    // message seam, progress to the bar. True when the sequence succeeded.
    bool run(TVyCommJob& job, const std::string& port);

    // A project document opened as File Open does it, through the session's
    // driver host; null after the reader's own messages.
    std::unique_ptr<ProjectDocument> openProject(const std::string& path);
    // A single-panel project with one new panel, to read a panel into.
    std::unique_ptr<TVyProject> scratchProject();

  private:
    struct Services;

    CliContext& context_;
    std::unique_ptr<Services> services_;
    bool traceOpen_ = false;
};

// The options of the panel commands: --port always (required), --panel-port
// and --trace where the command takes them, and `positionals` arguments.
struct TransferArguments {
    std::string port;                // the last --port given
    std::vector<std::string> ports;  // every --port, in order
    std::optional<int> panelPort;
    std::optional<std::string> trace;
    std::vector<std::string> positional;
};
// `extra` are further options the command takes (their values in
// `parsed`).
TransferArguments parseTransferArguments(std::span<const std::string> args, bool panelPort,
                                         bool trace, std::size_t positionals,
                                         std::span<const OptionSpec> extra = {},
                                         ParsedArguments* parsed = nullptr);

// Picks the panel on `port` as the current one; throws UsageError when the
// project has none there.
void selectPanelPort(TVyProject& project, const std::optional<int>& port);

}  // namespace kalvo::cli
