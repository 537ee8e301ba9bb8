/*
 * Expands the one KALVO_CLI_COMMANDS list twice, first to declare the command functions and then
 * to fill kCommands, so a command added to the list gets both. findCommand() compares whole names,
 * case included, and returns null when none matches.
 */
#include "cli_commands.h"

#include <algorithm>

#include "command_list.h"

namespace kalvo::cli {

#define KALVO_DECLARE_COMMAND(name, function, usage) int function(CliContext&, const CommandArgs&);
KALVO_CLI_COMMANDS(KALVO_DECLARE_COMMAND)
#undef KALVO_DECLARE_COMMAND

namespace {

#define KALVO_COMMAND_ENTRY(name, function, usage) Command{name, &function, usage},
const Command kCommands[] = {KALVO_CLI_COMMANDS(KALVO_COMMAND_ENTRY)};
#undef KALVO_COMMAND_ENTRY

}  // namespace

std::span<const Command> commands() {
    return kCommands;
}

const Command* findCommand(std::string_view name) {
    auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                           [&](const Command& c) { return c.name == name; });
    return it == std::end(kCommands) ? nullptr : it;
}

}  // namespace kalvo::cli
