/*
 * Sorts command line arguments into options and positionals by a table of OptionSpec, and reads
 * bounded numbers from text. takeOptions splits a list in two without judging it, and
 * parseArguments does the checking, so a list of taken options still has to be parsed. Both
 * compare the part before "=" with the spec names.
 */
#include "option_parser.h"

#include <algorithm>
#include <charconv>

namespace kalvo::cli {

std::optional<std::string> ParsedArguments::value(std::string_view name) const {
    auto it = options.find(name);
    if (it == options.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> ParsedArguments::values(std::string_view name) const {
    auto it = repeated.find(name);
    return it == repeated.end() ? std::vector<std::string>{} : it->second;
}

std::optional<ParsedArguments> parseArguments(std::span<const std::string> args,
                                              std::span<const OptionSpec> specs,
                                              bool stopAtPositional, std::string& error) {
    ParsedArguments parsed;
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            ++i;
            break;
        }
        // An empty argument and a lone "-" are too short to be options and count as positional;
        // "-5" is looked up as an option.
        if (arg.size() < 2 || arg[0] != '-') {
            if (stopAtPositional) break;
            parsed.positional.push_back(arg);
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string_view name = std::string_view(arg).substr(0, equals);
        auto spec = std::find_if(specs.begin(), specs.end(),
                                 [&](const OptionSpec& s) { return s.name == name; });
        if (spec == specs.end()) {
            error = "unknown option " + std::string(name);
            return std::nullopt;
        }
        std::string value;
        if (spec->takesValue) {
            if (equals != std::string::npos) {
                value = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                // The next argument is the value whatever it looks like: "--plc --trace" gives
                // --plc the value "--trace".
                value = args[++i];
            } else {
                error = "option " + std::string(name) + " needs a value";
                return std::nullopt;
            }
        } else if (equals != std::string::npos) {
            error = "option " + std::string(name) + " takes no value";
            return std::nullopt;
        }
        // A flag is stored with an empty value, which is enough for has() to find it. The copy for
        // repeated comes first because the next line moves the value away.
        parsed.repeated[std::string(name)].push_back(value);
        parsed.options[std::string(name)] = std::move(value);
    }
    for (; i < args.size(); ++i) parsed.positional.push_back(args[i]);
    return parsed;
}

std::vector<std::string> takeOptions(std::vector<std::string>& args,
                                     std::span<const OptionSpec> specs) {
    std::vector<std::string> taken;
    std::vector<std::string> kept;
    std::size_t i = 0;
    for (; i < args.size() && args[i] != "--"; ++i) {
        const std::string& arg = args[i];
        const std::string_view name = std::string_view(arg).substr(0, arg.find('='));
        auto spec = std::find_if(specs.begin(), specs.end(),
                                 [&](const OptionSpec& s) { return s.name == name; });
        if (spec == specs.end()) {
            kept.push_back(arg);
            continue;
        }
        taken.push_back(arg);
        // name is as long as arg only without "=", and then the value is the next argument.
        // {"read", "--baud", "9600", "x"} leaves {"read", "x"} and answers {"--baud", "9600"}.
        if (spec->takesValue && name.size() == arg.size() && i + 1 < args.size()) {
            taken.push_back(args[++i]);
        }
    }
    // i stands on "--" or at the end. "--" itself stays in args, so a later parse still stops
    // there.
    kept.insert(kept.end(), args.begin() + std::ptrdiff_t(i), args.end());
    args = std::move(kept);
    return taken;
}

std::optional<long> parseNumber(std::string_view text, long min, long max) {
    long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars takes no leading blank or "+", and stops at the first character that does not
    // fit: "12a" leaves ptr before end and is refused. A number too big for long comes back in ec.
    if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

}  // namespace kalvo::cli
