/*
 * Picks the panel-link speed out of the program's parameters by comparing each with a fixed table.
 */
#include "app/startup/command_line.h"

#include <array>

namespace kalvo::app {
namespace {

struct SpeedOption {
    std::string_view lower;
    std::string_view upper;
    std::int32_t speed;
};

// Both spellings are listed because the comparison is exact.
constexpr std::array<SpeedOption, 5> kSpeedOptions{{
    {"b9600", "B9600", 9600},
    {"b19200", "B19200", 19200},
    {"b38400", "B38400", 38400},
    {"b2400", "B2400", 2400},
    {"b4800", "B4800", 4800},
}};

}  // namespace

void CCommandLineInfoEx::parseParam(std::string_view parameter) {
    // Only one prefix character is dropped: "/b19200" sets 19200, while "--b19200" becomes
    // "-b19200", matches nothing and leaves `speed_` as it was.
    if (!parameter.empty() && (parameter.front() == '/' || parameter.front() == '-')) {
        parameter.remove_prefix(1);
    }
    for (const SpeedOption& option : kSpeedOptions) {
        if (parameter == option.lower || parameter == option.upper) {
            speed_ = option.speed;
            return;
        }
    }
}

void CCommandLineInfoEx::parse(const std::vector<std::string>& parameters) {
    for (const std::string& parameter : parameters) parseParam(parameter);
}

}  // namespace kalvo::app
