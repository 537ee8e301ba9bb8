#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo::cli {

class CliContext;

using CommandArgs = std::vector<std::string>;
// Returns the exit code; throws UsageError when called wrongly.
using CommandFn = int (*)(CliContext& context, const CommandArgs& args);

struct Command {
    std::string_view name;
    CommandFn run;
    std::string_view usage;
};

std::span<const Command> commands();
const Command* findCommand(std::string_view name);

}  // namespace kalvo::cli
