/*
 * Turns a RunWord into masked access to its PLC point; number decodes what given returns, and a
 * word without a point reads as nothing and is not written.
 */
#include "runtime/word_access.h"

#include "runtime/plc_value.h"

namespace kalvo {

std::optional<std::uint32_t> WordAccess::given(const RunWord& word) const {
    if (!word.point) return std::nullopt;
    const auto raw = memory_.read(*word.point);
    if (!raw) return std::nullopt;
    return *raw & plc_value::rawMask(word.valueKind);
}

std::optional<std::uint32_t> WordAccess::number(const RunWord& word) const {
    const auto raw = given(word);
    if (!raw) return std::nullopt;
    return plc_value::decode(*raw, word.valueKind);
}

void WordAccess::write(const RunWord& word, std::uint32_t raw) {
    if (!word.point) return;
    memory_.write(*word.point, raw & plc_value::rawMask(word.valueKind));
    // Both are updated even when the PLC already held this value.
    lastWritten_ = word.point;
    ++writes_;
}

}  // namespace kalvo
