/*
 * Turns the text of --plc into its pair of codes, or throws with that text in the message.
 */
#include "plc_option.h"

#include "option_parser.h"
#include "usage_error.h"

namespace kalvo::cli {

PlcCodes plcCodes(const std::string& text) {
    const std::size_t colon = text.find(':');
    // Only the first colon splits, so "1:2:3" fails on "2:3". No colon, an empty half and 256 end
    // in the same throw.
    if (colon != std::string::npos) {
        auto mfg = parseNumber(std::string_view(text).substr(0, colon), 0, 255);
        auto model = parseNumber(std::string_view(text).substr(colon + 1), 0, 255);
        if (mfg && model) return {static_cast<int>(*mfg), static_cast<int>(*model)};
    }
    throw UsageError("--plc wants MFG:MODEL, two numbers 0..255: " + text);
}

}  // namespace kalvo::cli
