// kalvoctl: the command-line tool. Global options, then one command; the
// global options may follow the command's arguments too.
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_context.h"
#include "common/stderr_interaction.h"
#include "common/vy_exception.h"
#include "exit_codes.h"
#include "option_parser.h"
#include "usage_error.h"
#include "usage_text.h"

namespace kalvo::cli {
namespace {

constexpr std::array<OptionSpec, 7> kGlobalOptions{{
    {"--install-dir", true},
    {"--baud", true},
    {"--yes", false},
    {"--quiet", false},
    {"--help", false},
    {"-h", false},
    {"--version", false},
}};
// The global options that may also stand after the command's arguments
// (help and version mean the command's own help there).
constexpr std::array<OptionSpec, 4> kTrailingGlobalOptions{{
    {"--install-dir", true},
    {"--baud", true},
    {"--yes", false},
    {"--quiet", false},
}};
// Keep these ascending: globalOptions takes the last one as the upper limit when it parses --baud.
constexpr std::array<long, 5> kBaudRates{2400, 4800, 9600, 19200, 38400};

// Everything goes to stderr, leaving stdout to real output and to help that was asked for. With a
// command, only that command's usage is printed.
int usage(const std::string& reason, const Command* command = nullptr) {
    if (!reason.empty()) std::fprintf(stderr, "kalvoctl: %s\n", reason.c_str());
    if (command) {
        printCommandUsage(stderr, *command, false);
    } else {
        printUsage(stderr, false);
    }
    return kExitUsage;
}

// Looks only at what stands before "--", so in "show -- --help" the last word is an ordinary
// argument.
bool asksForHelp(const CommandArgs& args) {
    auto end = std::find(args.begin(), args.end(), "--");
    return std::find_if(args.begin(), end, [](const std::string& arg) {
               return arg == "--help" || arg == "-h";
           }) != end;
}

// "help" and "help COMMAND": the help goes to stdout, it is what was asked for.
int help(const CommandArgs& args) {
    if (args.empty()) {
        printUsage(stdout, true);
        return kExitSuccess;
    }
    if (args.size() > 1) return usage("help takes one command name");
    const Command* command = findCommand(args.front());
    if (!command) return usage("unknown command " + args.front());
    printCommandUsage(stdout, *command, true);
    return kExitSuccess;
}

std::optional<GlobalOptions> globalOptions(const ParsedArguments& parsed, std::string& error) {
    GlobalOptions options;
    options.installDir = parsed.value("--install-dir");
    options.yes = parsed.has("--yes");
    options.quiet = parsed.has("--quiet");
    if (auto baud = parsed.value("--baud")) {
        // The range check alone isn't enough: 1200 lies within 0 to 38400 but is not in the table,
        // so it is refused as well.
        auto number = parseNumber(*baud, 0, kBaudRates.back());
        if (!number ||
            std::find(kBaudRates.begin(), kBaudRates.end(), *number) == kBaudRates.end()) {
            error = "bad --baud: " + *baud;
            return std::nullopt;
        }
        options.baud = static_cast<int>(*number);
    }
    return options;
}

// Settles the global options first, then finds the command, and creates the interaction and
// context only when a command will really run.
int run(const std::vector<std::string>& args) {
    std::string error;
    auto parsed = parseArguments(args, kGlobalOptions, true, error);
    if (!parsed) return usage(error);
    if (parsed->has("--help") || parsed->has("-h")) {
        printUsage(stdout, true);
        return kExitSuccess;
    }
    if (parsed->has("--version")) {
        printVersion(stdout);
        return kExitSuccess;
    }
    if (parsed->positional.empty()) return usage("no command given");

    const std::string name = parsed->positional.front();
    CommandArgs commandArgs(parsed->positional.begin() + 1, parsed->positional.end());
    // Takes the global options out of the command's arguments, since the commands' own parsers
    // don't list them. "info --port P --baud 9600" leaves "--port P" for info.
    const std::vector<std::string> trailing = takeOptions(commandArgs, kTrailingGlobalOptions);
    const auto trailingParsed = parseArguments(trailing, kGlobalOptions, true, error);
    if (!trailingParsed) return usage(error);
    // The later value wins: "--baud 9600 info --port P --baud 19200" runs at 19200.
    for (const auto& [option, value] : trailingParsed->options) {
        parsed->options.insert_or_assign(option, value);
    }
    // Runs on the merged options, so a bad --baud in front goes unnoticed if a good one follows
    // the command.
    auto options = globalOptions(*parsed, error);
    if (!options) return usage(error);

    // Handled before the lookup, as help is no entry in the command list.
    if (name == "help") return help(commandArgs);
    const Command* command = findCommand(name);
    if (!command) return usage("unknown command " + name);
    if (asksForHelp(commandArgs)) {
        printCommandUsage(stdout, *command, true);
        return kExitSuccess;
    }

    StderrInteraction ui(options->yes);
    CliContext context(*options, ui);
    try {
        return command->run(context, commandArgs);
    } catch (const UsageError& e) {
        // Passes the command along so that its own usage line follows the reason; this gives exit
        // code 2, whereas a TVyException is shown as an error and gives 1.
        return usage(e.what(), command);
    } catch (const TVyException& e) {
        ui.showError(e.text());
        return kExitFailure;
    }
}

}  // namespace
}  // namespace kalvo::cli

int main(int argc, char** argv) {
    return kalvo::cli::run(std::vector<std::string>(argv + 1, argv + argc));
}
