/*
 * Maps numeric status and link error codes to their texts through one constant table.
 */
#include "comm/protocol/panel_errors.h"

#include <array>
#include <utility>

#include "comm/comm_texts.h"

namespace kalvo {
namespace {

using namespace comm_texts;

// Codes 1, 2 and 25 come from the PC's own receiver, the rest from the panel.
constexpr std::array<std::pair<std::int32_t, const char*>, 19> kErrorTexts{{
    {0, kNoError},
    {1, kChecksumError},
    {2, kTimeOut},
    {3, kInvalidMessageCode},
    {4, kStartLoadNotRequested},
    {5, kStartDumpNotRequested},
    {6, kInsufficientSpace},
    {7, kInvalidMessageNumber},
    {8, kInvalidMessageLength},
    {9, kFirmwareMismatch},
    {10, kE2ProgramFailed},
    {11, kInvalidLoadFormat},
    {12, kInvalidLedControl},
    {13, kOptionNotIncluded},
    {14, kMemoryReadOnly},
    {21, kInvalidWithRandomPlc},
    {22, kInvalidWithFormat},
    {24, kInvalidCommandByte},
    {25, kInvalidReplyLength},
}};

}  // namespace

// Searches by code, not by index, because the numbers have gaps: 15 or 23 reaches the fallback.
// The result is never null and needs no freeing. A new row also needs the array's size of 19
// raised.
const char* panelErrorText(std::int32_t code) {
    for (const auto& [known, text] : kErrorTexts) {
        if (known == code) return text;
    }
    return kUnknownError;
}

}  // namespace kalvo
