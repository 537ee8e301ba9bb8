#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo::cli {

struct OptionSpec {
    std::string_view name;  // with its dashes: "--plc"
    bool takesValue;
};

struct ParsedArguments {
    std::map<std::string, std::string, std::less<>> options;  // flags map to ""; the last given
    std::map<std::string, std::vector<std::string>, std::less<>> repeated;  // every value given
    std::vector<std::string> positional;

    bool has(std::string_view name) const { return options.find(name) != options.end(); }
    std::optional<std::string> value(std::string_view name) const;
    // Every value of an option given several times, in order.
    std::vector<std::string> values(std::string_view name) const;
};

// Reads "--name", "--name VALUE" and "--name=VALUE" until "--" (dropped) or,
// when stopAtPositional, the first positional argument; everything after that
// is positional. An unknown option or a missing value fills `error`.
std::optional<ParsedArguments> parseArguments(std::span<const std::string> args,
                                              std::span<const OptionSpec> specs,
                                              bool stopAtPositional, std::string& error);

// Moves every option of `specs` that stands before "--" in `args` out of
// it, with its value ("--baud 9600", "--baud=9600"), and answers them in
// order: so options a program takes before its command may also follow the
// command's own arguments. A name of `specs` is always that option, even
// where another option would have taken it as its value. A value-taking
// option at the end goes without a value; parsing what was taken reports it.
std::vector<std::string> takeOptions(std::vector<std::string>& args,
                                     std::span<const OptionSpec> specs);

// A whole decimal number in [min, max], or nothing.
std::optional<long> parseNumber(std::string_view text, long min, long max);

}  // namespace kalvo::cli
