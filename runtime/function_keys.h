#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "runtime/run_program.h"
#include "runtime/word_access.h"

namespace kalvo {

enum class LedState { Off, On, Flash };
enum class LampColour { Off, Red, Amber, Green };

// F1..F5 with their three modes, the PLC's release bits and the panel's
// acknowledgements in the button and LED words, the five LEDs with their
// three modes and the three annunciator lamps.
class FunctionKeys {
  public:
    static constexpr int kCount = 5;

    FunctionKeys(const RunProgram& program, WordAccess& words);

    // Key n (0..4) goes down or comes up.
    void press(int key);
    void release(int key);
    // A Panel Set & PLC Release key whose REL bit the PLC has set is cleared
    // and acknowledged; the acknowledgement goes once the PLC clears REL.
    void followReleaseBits();
    // Notes the time, so a LED that starts flashing starts lit.
    void noteTime(std::uint64_t nowMs);

    std::array<LedState, kCount> leds() const;
    // Whether each LED is lit at the noted time, flashing resolved.
    std::array<bool, kCount> ledsLit() const;
    std::array<LampColour, 3> lamps() const;

  private:
    // The button word as the panel has it: the PLC's copy when the word has
    // an address (the PLC side may have changed it), the panel's own else.
    std::uint32_t buttons() const;
    void store(std::uint32_t bits);

    const RunProgram& program_;
    WordAccess& words_;
    std::uint32_t ownBits_ = 0;
    std::uint64_t now_ = 0;
    std::array<std::optional<std::uint64_t>, kCount> flashingSince_{};
};

}  // namespace kalvo
