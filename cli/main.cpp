// kalvoctl: the command-line tool. Global options, then one command.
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

namespace kalvo::cli {
namespace {

constexpr std::array<OptionSpec, 4> kGlobalOptions{{
    {"--install-dir", true},
    {"--baud", true},
    {"--yes", false},
    {"--quiet", false},
}};
constexpr std::array<long, 5> kBaudRates{2400, 4800, 9600, 19200, 38400};

int usage(const std::string& reason, const Command* command = nullptr) {
    if (!reason.empty()) std::fprintf(stderr, "kalvoctl: %s\n", reason.c_str());
    if (command) {
        std::fprintf(stderr, "usage: kalvoctl [options] %.*s\n",
                     static_cast<int>(command->usage.size()), command->usage.data());
        return kExitUsage;
    }
    std::fprintf(stderr,
                 "usage: kalvoctl [--install-dir DIR] [--baud 2400|4800|9600|19200|38400] [--yes] "
                 "[--quiet] COMMAND ...\ncommands:\n");
    for (const Command& c : commands()) {
        std::fprintf(stderr, "  %.*s\n", static_cast<int>(c.usage.size()), c.usage.data());
    }
    return kExitUsage;
}

std::optional<GlobalOptions> globalOptions(const ParsedArguments& parsed, std::string& error) {
    GlobalOptions options;
    options.installDir = parsed.value("--install-dir");
    options.yes = parsed.has("--yes");
    options.quiet = parsed.has("--quiet");
    if (auto baud = parsed.value("--baud")) {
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

int run(const std::vector<std::string>& args) {
    std::string error;
    auto parsed = parseArguments(args, kGlobalOptions, true, error);
    if (!parsed) return usage(error);
    auto options = globalOptions(*parsed, error);
    if (!options) return usage(error);
    if (parsed->positional.empty()) return usage("no command given");

    const Command* command = findCommand(parsed->positional.front());
    if (!command) return usage("unknown command " + parsed->positional.front());
    const CommandArgs commandArgs(parsed->positional.begin() + 1, parsed->positional.end());

    StderrInteraction ui(options->yes);
    CliContext context(*options, ui);
    try {
        return command->run(context, commandArgs);
    } catch (const UsageError& e) {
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
