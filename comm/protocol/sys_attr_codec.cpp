/*
 * Converts a panel's system attributes to and from a fixed 28-byte payload, with two-byte values
 * high byte first. The encoder reads the panel and passes a condition along with the fields that
 * depend on its model or display lines; the decoder writes the fields back into the panel. Both
 * sides share the layout offsets, so a field that is moved or resized must keep clear of its
 * neighbours. The LED control word, which also holds the beeper flag, has its own pair of helpers.
 */
#include "comm/protocol/sys_attr_codec.h"

#include "comm/link/frame_format.h"
#include "comm/protocol/list_number.h"
#include "model/panel.h"
#include "comm/protocol/wire_bytes.h"

namespace kalvo {
namespace {

namespace layout {
using namespace sys_attr_layout;
constexpr std::size_t kButtonWord = 1;
constexpr std::size_t kLedWord = 3;
constexpr std::size_t kAnnunciatorWord = 5;
constexpr std::size_t kLedControl = 7;
constexpr std::size_t kPlcPasswordRegister = 9;
// Two bytes a register: 13 to 20 hold four before the button actions start.
constexpr std::size_t kLineRegisters = 13;
// One byte a button: 21 to 25, up to the first local message number at 26.
constexpr std::size_t kButtonActions = 21;
}  // namespace layout

// LED control word: bit i lights LED i + 1 by its button, bit i + 5 makes it
// flash as well; bit 15 enables the beeper.
constexpr int kFlashShift = 5;
constexpr std::uint16_t kBeeperBit = 0x8000;

struct LedControlBits {
    std::int32_t control;
    bool button;
    bool flash;
};
// Both directions use this table, so each control needs its own pair of bits.
constexpr LedControlBits kLedControls[] = {
    {0, true, false},   // "By Button"
    {1, true, true},    // "By Button & Flash"
    {2, false, false},  // "By PLC"
};

std::uint16_t ledControlWord(const TVyPanel& panel) {
    std::uint16_t word = panel.beeperEnabled() ? kBeeperBit : 0;
    const auto& controls = panel.buttonsLeds().ledControl();
    // LED 1 by button gives 0x0001 and LED 2 by button with flash 0x0042; with the beeper on and
    // the rest by PLC, the word is 0x8043.
    for (int led = 0; led < TVyButtonsLeds::kCount; ++led) {
        for (const auto& bits : kLedControls) {
            // A control found in no row sets no bit, and so reads back as 2, "By PLC".
            if (bits.control != controls[static_cast<std::size_t>(led)]) continue;
            if (bits.button) word |= static_cast<std::uint16_t>(1u << led);
            if (bits.flash) word |= static_cast<std::uint16_t>(1u << (led + kFlashShift));
        }
    }
    return word;
}

void decodeLedControl(std::uint16_t word, TVyPanel& panel) {
    auto& controls = panel.buttonsLeds().ledControl();
    for (int led = 0; led < TVyButtonsLeds::kCount; ++led) {
        const bool button = (word >> led) & 1;
        const bool flash = (word >> (led + kFlashShift)) & 1;
        // A flash without its button bit names no control: the LED keeps its own.
        for (const auto& bits : kLedControls) {
            if (bits.button == button && bits.flash == flash) {
                controls[static_cast<std::size_t>(led)] = bits.control;
            }
        }
    }
    panel.setBeeperEnabled((word & kBeeperBit) != 0);
}

}  // namespace

TVyTraceMask localPasswordMask() {
    // These offsets count from the frame's start: 5 + 11 = 16, so the two password bytes are at 16
    // and 17.
    const std::size_t at = frame::kOffsetPayload + layout::kLocalPassword;
    return TVyTraceMask{at, at + 1};
}

std::vector<std::uint8_t> encodeSystemAttributes(const TVyPanel& panel) {
    std::vector<std::uint8_t> out(layout::kSize);
    // Only the button and LED words depend on this; the LED control word and the button actions
    // are sent for every model.
    const bool hasButtons = panel.model() != panel_model::VySP;
    const bool hasAnnunciator = panel.model() == panel_model::VyDuoP;
    out[0] = 0x00;
    wire::putU16(out, layout::kButtonWord,
                 listNumberIf(hasButtons, panel.buttonsLeds().buttonWord()));
    wire::putU16(out, layout::kLedWord, listNumberIf(hasButtons, panel.buttonsLeds().ledWord()));
    wire::putU16(out, layout::kAnnunciatorWord,
                 listNumberIf(hasAnnunciator, panel.annunciatorWord()));
    wire::putU16(out, layout::kLedControl, ledControlWord(panel));
    wire::putU16(out, layout::kPlcPasswordRegister,
                 static_cast<std::uint16_t>(panel.plcPasswordRegister().listNumber()));
    wire::putU16(out, layout::kLocalPassword, static_cast<std::uint32_t>(panel.localPassword()));
    for (int line = 0; line < kLineRegisterCount; ++line) {
        const auto& reg = panel.lineRegisters()[static_cast<std::size_t>(line)];
        // Lines past the display's count still take their two bytes, so later offsets stay fixed.
        wire::putU16(out, layout::kLineRegisters + 2 * static_cast<std::size_t>(line),
                     listNumberIf(line < panel.displayLines(), reg));
    }
    const auto& actions = panel.buttonsLeds().buttonAction();
    for (std::size_t button = 0; button < actions.size(); ++button) {
        out[layout::kButtonActions + button] = static_cast<std::uint8_t>(actions[button] & 0xFF);
    }
    wire::putU16(out, layout::kFirstLocalNumber,
                 static_cast<std::uint32_t>(panel.firstLocalMessageNumber()));
    return out;
}

std::int32_t firstLocalNumberOf(std::span<const std::uint8_t> attributes) {
    if (attributes.size() < layout::kSize) return 0;
    return wire::getU16(attributes, layout::kFirstLocalNumber);
}

bool decodeSystemAttributes(std::span<const std::uint8_t> in, TVyPanel& panel) {
    if (in.size() < layout::kSize) return false;
    auto& buttonsLeds = panel.buttonsLeds();
    // Decoding does not look at the panel's model, so these words are set whether or not it has
    // buttons or an annunciator.
    buttonsLeds.buttonWord().setListNumber(wire::getU16(in, layout::kButtonWord));
    buttonsLeds.ledWord().setListNumber(wire::getU16(in, layout::kLedWord));
    panel.annunciatorWord().setListNumber(wire::getU16(in, layout::kAnnunciatorWord));
    decodeLedControl(wire::getU16(in, layout::kLedControl), panel);
    panel.plcPasswordRegister().setListNumber(wire::getU16(in, layout::kPlcPasswordRegister));
    panel.setLocalPassword(wire::getU16(in, layout::kLocalPassword));
    // The first unused register ends the list.
    for (int line = 0; line < kLineRegisterCount; ++line) {
        const std::uint16_t number =
            wire::getU16(in, layout::kLineRegisters + 2 * static_cast<std::size_t>(line));
        // Leaves this line and the ones after it with the registers the panel already had.
        if (number == kNoListNumber) break;
        panel.lineRegisters()[static_cast<std::size_t>(line)].setListNumber(number);
    }
    auto& actions = buttonsLeds.buttonAction();
    for (std::size_t button = 0; button < actions.size(); ++button) {
        actions[button] = in[layout::kButtonActions + button];
    }
    // The size was checked above, so the 0 for short input cannot come from here.
    panel.setFirstLocalMessageNumber(firstLocalNumberOf(in));
    return true;
}

}  // namespace kalvo
