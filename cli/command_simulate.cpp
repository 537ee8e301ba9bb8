// kalvoctl simulate: runs the project's panel (or the one on --panel-port) on
// a virtual panel beside a PLC, driven by a script from --script or standard
// input, or interactively on a terminal.
#include <array>
#include <optional>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "cli_commands.h"
#include "cli_context.h"
#include "common/user_interaction.h"
#include "exit_codes.h"
#include "model/project.h"
#include "model/project_document.h"
#include "option_parser.h"
#include "runtime/panel_runtime.h"
#include "runtime/run_program.h"
#include "simulate_interactive.h"
#include "simulate_script.h"
#include "simulate_texts.h"
#include "simulated_plc.h"
#include "tagmap/fill_in_order.h"
#include "terminal.h"
#include "transfer_session.h"
#include "usage_error.h"

namespace kalvo::cli {
namespace {

namespace texts = simulate_texts;

// The UTF-8 encoding of U+FEFF, three bytes long.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr std::array<OptionSpec, 2> kOptions{{
    {"--panel-port", true},
    {"--script", true},
}};

// An empty panelPort leaves the project's own selection to stand. An empty script differs from
// "-": only the empty one lets runSimulate go interactive.
struct SimulateArguments {
    std::string project;
    std::optional<int> panelPort;
    std::optional<std::string> script;  // "-": standard input
};

SimulateArguments parse(const CommandArgs& args) {
    std::string error;
    const auto parsed = parseArguments(args, kOptions, false, error);
    if (!parsed) throw UsageError(error);
    if (parsed->positional.size() != 1) throw UsageError("expected 1 file");
    SimulateArguments arguments;
    arguments.project = parsed->positional.front();
    if (const auto text = parsed->value("--panel-port")) {
        const auto number = parseNumber(*text, 1, kMaxPanels);
        if (!number) throw UsageError("bad value for --panel-port: " + *text);
        arguments.panelPort = static_cast<int>(*number);
    }
    arguments.script = parsed->value("--script");
    return arguments;
}

std::string atLine(int line, const std::string& text) {
    return fillInOrder(texts::kAtLine, {std::to_string(line), text});
}

// Checks every line first, so a script error runs nothing; then runs the
// commands until an expectation fails.
int runScript(std::istream& in, PanelRuntime& panel, PlcMemory& memory, std::FILE* out) {
    std::vector<ScriptCommand> commands;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        // An editor's byte order mark is no part of the first command.
        if (line == 1 && text.rfind(kByteOrderMark, 0) == 0) text.erase(0, kByteOrderMark.size());
        ParsedLine parsed = parseScriptLine(text, line, panel.program());
        // A script that doesn't parse gives the usage exit code 2, while an expectation that fails
        // during the run gives 1, so a caller can tell the two apart.
        if (!parsed.error.empty()) {
            std::fprintf(stderr, "%s\n", atLine(line, parsed.error).c_str());
            return kExitUsage;
        }
        // A line may yield neither an error nor a command; it is skipped but still counted, which
        // keeps the reported line numbers equal to those in the file.
        if (parsed.command) commands.push_back(std::move(*parsed.command));
    }
    ScriptRunner runner(panel, memory,
                        [out](const std::string& line) { std::fprintf(out, "%s\n", line.c_str()); });
    for (const ScriptCommand& command : commands) {
        // The runner returns a text only on failure, and the first one ends the run; later
        // commands are not tried.
        if (const auto failure = runner.run(command)) {
            // The output is buffered and stderr is not, so without the flush the failure could
            // appear ahead of the lines that led up to it.
            std::fflush(out);
            std::fprintf(stderr, "%s\n", atLine(command.line, *failure).c_str());
            return kExitFailure;
        }
    }
    return kExitSuccess;
}

}  // namespace

// Picks one of three inputs: a script file, standard input, or the interactive screen. The script
// file is opened before the project, so an unreadable one is a usage error and nothing is loaded.
int runSimulate(CliContext& context, const CommandArgs& args) {
    const SimulateArguments arguments = parse(args);
    std::ifstream scriptFile;
    if (arguments.script && *arguments.script != "-") {
        scriptFile.open(*arguments.script, std::ios::binary);
        if (!scriptFile) throw UsageError(fillInOrder(texts::kUnreadableScript, {*arguments.script}));
    }

    TransferSession session(context);
    const auto document = session.openProject(arguments.project);
    if (!document) return kExitFailure;
    // Must come before RunProgram::make, which is handed the project with the wanted panel already
    // selected.
    selectPanelPort(*document->project(), arguments.panelPort);
    const RunProgram::Made made = RunProgram::make(*document->project(), std::nullopt, context.ui());
    if (!made.program) {
        context.ui().showError(made.error);
        return kExitFailure;
    }
    // Declared before the panel so that it is destroyed after it; the panel is given a reference
    // to this memory.
    const std::unique_ptr<PlcMemory> memory = makePlcMemory(*made.program);
    PanelRuntime panel(made.program, *memory);

    if (scriptFile.is_open()) return runScript(scriptFile, panel, *memory, context.out());
    // Both ends must be a terminal. With input or output redirected, or with --script -, commands
    // are read from standard input as a plain script instead.
    if (!arguments.script && isTerminal(stdin) && isTerminal(stdout)) {
        const int port = document->project()->currentPanel()->port();
        return runInteractive(panel, *memory, arguments.project, port);
    }
    return runScript(std::cin, panel, *memory, context.out());
}

}  // namespace kalvo::cli
