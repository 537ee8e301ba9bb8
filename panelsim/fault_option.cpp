/*
 * Turns a comma-separated fault description into a TVySimFault. parseFaultSpec() splits the text,
 * looks the first part up as the kind and gives the rest to applyField(), which checks each number
 * through parseSimNumber(). The error text doubles as the failure flag: once it is set, no further
 * field is read and no fault is returned. For example, "error,status=0x15,times=2" gives
 * ErrorStatus with status 21 and times 2.
 */
#include "fault_option.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "sim_texts.h"

namespace kalvo {
namespace {

using Kind = TVySimFault::Kind;

struct KindName {
    const char* name;
    Kind kind;
};
constexpr KindName kKinds[] = {
    {"silence", Kind::Silence},  {"noise", Kind::Noise},       {"checksum", Kind::BadChecksum},
    {"length", Kind::BadLength}, {"error", Kind::ErrorStatus}, {"disconnect", Kind::Disconnect},
};

constexpr long kCountLimit = 1'000'000;

// One name=value field into `fault`; false with `error` set.
bool applyField(const std::string& field, TVySimFault& fault, bool& statusGiven,
                std::string& error) {
    const std::size_t equals = field.find('=');
    const std::string name = field.substr(0, equals);
    // A field without '=' keeps its whole text as the name and gets an empty value, which
    // parseSimNumber() refuses.
    const std::string value = equals == std::string::npos ? "" : field.substr(equals + 1);
    struct Field {
        const char* name;
        long low, high;
    };
    // These ranges make the narrowing casts below lossless: command and status fit in 8 bits.
    static constexpr Field kFields[] = {{"command", 0, 255},
                                        {"after", 0, kCountLimit},
                                        {"times", 0, kCountLimit},
                                        {"status", 1, 255}};
    for (const Field& known : kFields) {
        if (name != known.name) continue;
        const std::optional<long> number = parseSimNumber(value, known.low, known.high);
        if (!number) {
            error = std::string(sim_texts::kBadValue) + name;
            return false;
        }
        if (name == "command") fault.command = static_cast<std::uint8_t>(*number);
        if (name == "after") fault.after = static_cast<int>(*number);
        if (name == "times") fault.times = static_cast<int>(*number);
        if (name == "status") {
            fault.status = static_cast<std::uint8_t>(*number);
            statusGiven = true;
        }
        return true;
    }
    error = std::string(sim_texts::kUnknownFaultField) + ": " + name;
    return false;
}

}  // namespace

std::optional<long> parseSimNumber(const std::string& text, long low, long high) {
    // On an empty text strtol stops at the start, which is also the end, so without this test ""
    // would pass as 0.
    if (text.empty() || text.size() > 12) return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 0);
    // The whole text must be used up: "12a" stops after 2 of its 3 characters. strtol itself would
    // accept a sign, so signs are refused by hand.
    if (end != text.c_str() + text.size() || text[0] == '-' || text[0] == '+' || text[0] == ' ') {
        return std::nullopt;
    }
    // strtol reads a leading 0 as octal; only 0x is meant as a base.
    if (text.size() > 1 && text[0] == '0' && text[1] != 'x' && text[1] != 'X') {
        return std::nullopt;
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

std::optional<TVySimFault> parseFaultSpec(const std::string& text, std::string* error) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ',');) parts.push_back(part);
    std::string why;
    TVySimFault fault;
    bool kindKnown = false;
    bool statusGiven = false;
    if (!parts.empty()) {
        for (const KindName& kind : kKinds) {
            if (parts[0] == kind.name) {
                fault.kind = kind.kind;
                kindKnown = true;
            }
        }
    }
    if (!kindKnown) why = sim_texts::kUnknownFaultKind;
    for (std::size_t i = 1; kindKnown && why.empty() && i < parts.size(); ++i) {
        applyField(parts[i], fault, statusGiven, why);
    }
    // Checked after the loop, because status may stand anywhere after the kind.
    if (why.empty() && fault.kind == Kind::ErrorStatus && !statusGiven) {
        why = sim_texts::kFaultNeedsStatus;
    }
    if (!why.empty()) {
        if (error) *error = why;
        return std::nullopt;
    }
    return fault;
}

}  // namespace kalvo
