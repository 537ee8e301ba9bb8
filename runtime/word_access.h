#pragma once

#include <cstdint>
#include <optional>

#include "runtime/plc_memory.h"
#include "runtime/run_program.h"

namespace kalvo {

// The panel's reads and writes of its words in the PLC memory; remembers
// what the panel wrote last, for the window's highlight.
class WordAccess {
  public:
    explicit WordAccess(PlcMemory& memory) : memory_(memory) {}

    PlcMemory& memory() const { return memory_; }
    // The raw word; nothing without an address or while the PLC has not
    // given it yet.
    std::optional<std::uint32_t> given(const RunWord& word) const;
    // The raw word, 0 where nothing is given.
    std::uint32_t raw(const RunWord& word) const { return given(word).value_or(0); }
    // The number the word stands for by its kind; nothing where nothing is
    // given or for an invalid BCD code.
    std::optional<std::uint32_t> number(const RunWord& word) const;
    // A word without an address takes no writes.
    void write(const RunWord& word, std::uint32_t raw);

    std::optional<PointId> lastWritten() const { return lastWritten_; }
    // Counts the panel's writes, so a repeated write to one point shows too.
    std::uint64_t writeCount() const { return writes_; }

  private:
    PlcMemory& memory_;
    std::optional<PointId> lastWritten_;
    std::uint64_t writes_ = 0;
};

}  // namespace kalvo
