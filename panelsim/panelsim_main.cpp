// kalvo-panelsim: a simulated panel on a pseudo-terminal, for end-to-end runs
// of the program and kalvoctl without hardware.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "pty_server.h"
#include "sim_texts.h"
#include "simulator.h"
#include "tool_options.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kFailure = 1;

}  // namespace

int main(int argc, char** argv) {
    using namespace kalvo;
    std::string error;
    const std::optional<TVySimToolOptions> options =
        parseToolOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << error << '\n' << sim_texts::kUsage;
        return kUsageError;
    }
    if (options->help) {
        std::cout << sim_texts::kUsage;
        return 0;
    }

    auto simulator = std::make_shared<TVySimulator>(options->config);
    if (!options->memoryFile.empty()) {
        simulator->keepMemoryIn(options->memoryFile);
        // Tried before the terminal opens, so a memory file that cannot be kept ends the run
        // before a device path is printed.
        if (!simulator->keepMemoryNow()) {
            std::cerr << sim_texts::kCannotKeepMemory << options->memoryFile << '\n';
            return kFailure;
        }
    }
    // Faults go in before serving starts, so they are in place for the first byte.
    for (const TVySimFault& fault : options->faults) simulator->addFault(fault);

    auto server = std::make_shared<TVySimPtyServer>(simulator, options->baud);
    if (!server->open(error)) {
        std::cerr << sim_texts::kNoPseudoTerminal << error << '\n';
        return kFailure;
    }
    // endl flushes, so a program reading this through a pipe gets the path before serve() blocks.
    std::cout << server->devicePath() << std::endl;

    // Standard input closing is the polite way to end it.
    std::thread([server] {
        // Input is read and thrown away until it ends. fgetc() blocks, hence a thread of its own;
        // the detached thread's copy of the shared pointer keeps the server alive for the stop()
        // call.
        while (std::fgetc(stdin) != EOF) {
        }
        server->stop();
    }).detach();
    server->serve();
    return 0;
}
