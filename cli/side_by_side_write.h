#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kalvo {
class TVyProject;
}

namespace kalvo::cli {

class CliContext;
class TransferSession;

struct SideBySideWrite {
    std::vector<std::string> ports;
    std::string projectFile;
    std::optional<std::string> trace;  // the name each port's trace is made from
    std::optional<std::string> log;    // the CSV file a row per port is appended to
};

// Writes `project` to the panels on several ports at once, one worker per
// port, each on a copy of the project with a trace of its own. Prints one
// line per port on stdout ("PORT: " and the outcome) once all have ended;
// Ctrl-C cancels every port. Exit status 0 only when every port succeeded.
int writeSideBySide(CliContext& context, TransferSession& session, const TVyProject& project,
                    const SideBySideWrite& write);

// The trace of one port among several: the port's name without its folders
// (characters outside letters, digits, "-", "_" and "." as "_") put before
// the extension of `base` ("Write.txt" and "/dev/ttyUSB0": "Write-ttyUSB0.txt").
std::string portTraceName(const std::string& base, const std::string& port);

}  // namespace kalvo::cli
