/*
 * Models the panel's function keys, their LEDs and the annunciator lamps on top of PLC words. Key
 * presses and releases compute new button bits and pass them through store, which writes the
 * button word; LED and lamp states are derived from the words whenever they are asked for. Only
 * flashing needs memory: noteTime records the current time and when each LED began to flash, and
 * ledsLit works from those times, so noteTime has to be called regularly for LEDs to blink.
 */
#include "runtime/function_keys.h"

namespace kalvo {
namespace {

// Button modes and LED modes as the panel record numbers them.
constexpr std::int32_t kMomentary = 0;
constexpr std::int32_t kAlternate = 1;
constexpr std::int32_t kPanelSetPlcRelease = 2;
constexpr std::int32_t kByButtonFlash = 1;
constexpr std::int32_t kByPlc = 2;

// REL n in the LED word and ACK n in the button word: bits 8..12.
constexpr int kReleaseShift = 8;
constexpr std::uint64_t kFlashHalfPeriodMs = 500;

constexpr std::uint32_t keyBit(int key) {
    return 1u << key;
}
constexpr std::uint32_t releaseBit(int key) {
    return 1u << (kReleaseShift + key);
}

}  // namespace

FunctionKeys::FunctionKeys(const RunProgram& program, WordAccess& words)
    : program_(program), words_(words) {}

std::uint32_t FunctionKeys::buttons() const {
    // The word's given value takes precedence; the panel's own copy serves only while there is
    // none.
    return words_.given(program_.buttonWord()).value_or(ownBits_);
}

void FunctionKeys::store(std::uint32_t bits) {
    // Read before ownBits_ changes: buttons() can fall back to ownBits_, and the comparison would
    // then find no difference and skip the write.
    const std::uint32_t before = buttons();
    ownBits_ = bits;
    if (bits != before) words_.write(program_.buttonWord(), bits);
}

void FunctionKeys::press(int key) {
    const std::uint32_t bits = buttons();
    switch (program_.buttonModes()[key]) {
    case kAlternate:
    case kPanelSetPlcRelease:
        // A press while the bit is set clears it.
        store(bits ^ keyBit(key));
        break;
    default:  // Momentary: set while held
        store(bits | keyBit(key));
        break;
    }
    // If the PLC already holds REL for this key, a bit just set is turned into ACK at once.
    followReleaseBits();
}

void FunctionKeys::release(int key) {
    // Keys in the alternate and PLC release modes keep their bit when let go.
    if (program_.buttonModes()[key] == kMomentary) store(buttons() & ~keyBit(key));
}

// Handshake for keys the PLC releases. For key 1 the button bit is 0x02 and REL and ACK are 0x200:
// with 0x02 set, REL turns the button word into 0x200, and once REL drops the ACK bit goes too,
// leaving 0. The changes of all keys go out in a single store.
void FunctionKeys::followReleaseBits() {
    const std::uint32_t released = words_.raw(program_.ledWord());
    std::uint32_t bits = buttons();
    for (int key = 0; key < kCount; ++key) {
        if (program_.buttonModes()[key] != kPanelSetPlcRelease) continue;
        const bool rel = (released & releaseBit(key)) != 0;
        if (rel && (bits & keyBit(key))) bits = (bits & ~keyBit(key)) | releaseBit(key);
        if (!rel) bits &= ~releaseBit(key);
    }
    store(bits);
}

void FunctionKeys::noteTime(std::uint64_t nowMs) {
    now_ = nowMs;
    const auto states = leds();
    for (int led = 0; led < kCount; ++led) {
        if (states[led] != LedState::Flash) {
            // Forgetting the start time makes the next flashing period begin with the lit phase.
            flashingSince_[led].reset();
        } else if (!flashingSince_[led]) {
            flashingSince_[led] = nowMs;
        }
    }
}

std::array<LedState, FunctionKeys::kCount> FunctionKeys::leds() const {
    std::array<LedState, kCount> states{};
    if (program_.isSetPointModel()) return states;
    const std::uint32_t pressed = buttons();
    const std::uint32_t plcLeds = words_.raw(program_.ledWord());
    for (int led = 0; led < kCount; ++led) {
        switch (program_.ledModes()[led]) {
        case kByPlc:
            states[led] = (plcLeds & keyBit(led)) ? LedState::On : LedState::Off;
            break;
        case kByButtonFlash:
            states[led] = (pressed & keyBit(led)) ? LedState::Flash : LedState::Off;
            break;
        default:  // By Button
            states[led] = (pressed & keyBit(led)) ? LedState::On : LedState::Off;
            break;
        }
    }
    return states;
}

std::array<bool, FunctionKeys::kCount> FunctionKeys::ledsLit() const {
    const auto states = leds();
    std::array<bool, kCount> lit{};
    for (int led = 0; led < kCount; ++led) {
        if (states[led] == LedState::On) lit[led] = true;
        if (states[led] == LedState::Flash) {
            // An LED that was never noted flashing starts lit now.
            const std::uint64_t since = flashingSince_[led].value_or(now_);
            // Even half periods are lit. Flashing since 1000, an LED is dark at 1700 (700 / 500 is
            // 1) and lit again at 2100 (1100 / 500 is 2).
            lit[led] = ((now_ - since) / kFlashHalfPeriodMs) % 2 == 0;
        }
    }
    return lit;
}

std::array<LampColour, 3> FunctionKeys::lamps() const {
    std::array<LampColour, 3> lamps{};
    if (!program_.annunciatorWord().point) return lamps;
    // Lamp n: bits 2n-2 and 2n-1 (first, second): 10 red, 11 amber, 01 green.
    static constexpr LampColour kColours[4] = {LampColour::Off, LampColour::Red,
                                               LampColour::Green, LampColour::Amber};
    const std::uint32_t word = words_.raw(program_.annunciatorWord());
    // The first bit of a pair is the lower one, so index 1 is red and 2 is green. The word 0x39,
    // binary 111001, gives red, green and amber for lamps 1 to 3.
    for (int lamp = 0; lamp < 3; ++lamp) lamps[lamp] = kColours[(word >> (2 * lamp)) & 3];
    return lamps;
}

}  // namespace kalvo
