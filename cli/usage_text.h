#pragma once

#include <cstdio>
#include <string_view>

namespace kalvo::cli {

struct Command;

// The general usage: the global options and one line per command. With
// `details`, also what each option does and the exit statuses (for --help).
void printUsage(std::FILE* to, bool details);

// One command's usage line, and with `details` what the command does.
void printCommandUsage(std::FILE* to, const Command& command, bool details);

// "kalvoctl (Kalvo) 1.03".
void printVersion(std::FILE* to);

}  // namespace kalvo::cli
