/*
 * Turns the command line into an options record by way of a table that pairs each option name with
 * a setter. The parsing loop looks up an argument by its exact name, fetches the next argument if
 * the option takes a value, and lets the setter check and store it. The first unknown name,
 * missing value or refused value ends the parsing with an error text and no options. Options apply
 * in the order given, so a repeated --baud keeps its last value while repeated --fault options add
 * up.
 */
#include "tool_options.h"

#include <functional>

#include "fault_option.h"
#include "model/panel_catalog.h"
#include "sim_texts.h"

namespace kalvo {
namespace {

constexpr long kMaxBaud = 4'000'000;
constexpr const char* kFaultOption = "--fault";

// Each setter takes the option's value; false when it does not fit.
using Setter = std::function<bool(const std::string&, TVySimToolOptions&)>;

struct Option {
    const char* name;
    bool takesValue;
    // Also called for options without a value, then with an empty string.
    Setter set;
};

// Accepts a model's name or its number. The number is compared as text, so one with a leading zero
// does not match.
bool setModel(const std::string& value, TVySimToolOptions& options) {
    for (PANEL_TYPE model = panel_model::VyDuo; model <= panel_model::VySP; ++model) {
        if (value == panelModelName(model) || value == std::to_string(model)) {
            options.config.identity.model = model;
            return true;
        }
    }
    return false;
}

// Takes one character, a dot and a number: "2.15" gives the major version '2', kept as a
// character, and the minor version 15. "10.1" is refused because its second character is not the
// dot.
bool setFirmware(const std::string& value, TVySimToolOptions& options) {
    if (value.size() < 3 || value[1] != '.') return false;
    const std::optional<long> minor = parseSimNumber(value.substr(2), 0, 255);
    // The major version must be a printable ASCII character other than the space.
    if (!minor || value[0] < 0x21 || value[0] > 0x7E) return false;
    options.config.identity.firmwareMajor = value[0];
    options.config.identity.firmwareMinor = static_cast<std::uint8_t>(*minor);
    return true;
}

// Takes "mfg:model" with an optional ":revision". In "3:12:C" the colons are at 1 and 4, so the
// model is the two characters from position 2, "12", and the revision is 'C'.
bool setPlc(const std::string& value, TVySimToolOptions& options) {
    const std::size_t first = value.find(':');
    if (first == std::string::npos) return false;
    const std::size_t second = value.find(':', first + 1);
    const std::optional<long> mfg = parseSimNumber(value.substr(0, first), 0, 255);
    const std::optional<long> model =
        parseSimNumber(value.substr(first + 1, second == std::string::npos ? std::string::npos
                                                                           : second - first - 1),
                       0, 255);
    if (!mfg || !model) return false;
    if (second != std::string::npos) {
        const std::string revision = value.substr(second + 1);
        // Refuses both "3:12:" and "3:12:C:1", whose revisions would be empty and "C:1". Nothing
        // has been stored up to here, so a refused value leaves the options untouched.
        if (revision.size() != 1) return false;
        options.config.identity.plcRevision = revision[0];
    }
    options.config.identity.plcMfgCode = static_cast<std::uint8_t>(*mfg);
    options.config.identity.plcModelCode = static_cast<std::uint8_t>(*model);
    return true;
}

bool addFault(const std::string& value, TVySimToolOptions& options) {
    const std::optional<TVySimFault> fault = parseFaultSpec(value);
    if (fault) options.faults.push_back(*fault);
    return fault.has_value();
}

// What is wrong with a value `option` refused.
std::string refusal(const Option& option, const std::string& value) {
    if (std::string(option.name) == kFaultOption) {
        std::string why;
        // The setter only reported failure, so the value is parsed a second time to learn the
        // reason.
        parseFaultSpec(value, &why);
        return sim_texts::kBadFault + value + " (" + why + ")";
    }
    return sim_texts::kBadValue + std::string(option.name) + ": " + value;
}

// A number within [low, high] into the field `assign` picks.
Setter number(long low, long high, std::function<void(long, TVySimToolOptions&)> assign) {
    // Captures by copy, because the setter lives on in the option table long after these
    // parameters are gone.
    return [=](const std::string& value, TVySimToolOptions& options) {
        const std::optional<long> parsed = parseSimNumber(value, low, high);
        if (parsed) assign(*parsed, options);
        return parsed.has_value();
    };
}

const std::vector<Option>& optionTable() {
    // Built on the first call and kept for the whole run, so parseToolOptions() can hold pointers
    // to its entries.
    static const std::vector<Option> table{
        {"--model", true, setModel},
        {"--firmware", true, setFirmware},
        {"--memory", true,
         number(
             1, 255,
             [](long v, auto& o) { o.config.identity.memoryKb = static_cast<std::uint8_t>(v); })},
        {"--plc", true, setPlc},
        {"--address-length", true,
         number(1, 64,
                [](long v, auto& o) {
                    o.config.emptyMapAddressLength = static_cast<std::uint8_t>(v);
                })},
        {"--baud", true,
         number(0, kMaxBaud, [](long v, auto& o) { o.baud = static_cast<std::int32_t>(v); })},
        {"--restart-silence", true,
         number(0, 100'000,
                [](long v, auto& o) { o.config.restartSilence = static_cast<int>(v); })},
        {"--loader", false,
         [](const std::string&, auto& o) { return o.config.startInLoader = true; }},
        {"--memory-file", true,
         [](const std::string& v, auto& o) {
             o.memoryFile = v;
             return !v.empty();
         }},
        {kFaultOption, true, addFault},
        {"--help", false, [](const std::string&, auto& o) { return o.help = true; }},
    };
    return table;
}

}  // namespace

std::optional<TVySimToolOptions> parseToolOptions(const std::vector<std::string>& args,
                                                  std::string& error) {
    TVySimToolOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Option* option = nullptr;
        for (const Option& known : optionTable()) {
            if (args[i] == known.name) option = &known;
        }
        if (!option) {
            error = sim_texts::kUnknownOption + args[i];
            return std::nullopt;
        }
        std::string value;
        if (option->takesValue) {
            if (i + 1 == args.size()) {
                error = sim_texts::kMissingValue + args[i];
                return std::nullopt;
            }
            // The next argument is taken as the value whatever it looks like: "--baud --loader"
            // hands "--loader" to the baud setter.
            value = args[++i];
        }
        if (!option->set(value, options)) {
            error = refusal(*option, value);
            return std::nullopt;
        }
    }
    // Reached only when every argument was accepted; --help does not end the loop early, so an
    // unknown option after it is still an error.
    return options;
}

}  // namespace kalvo
