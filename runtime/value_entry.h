#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/run_program.h"

namespace kalvo {

// The operator entering data item 1 of one message: first the password when
// the item asks for one, then the value, which starts at the item's value
// moved into the allowed range.
class ValueEntry {
  public:
    // Where the entry was started: the message and the display line it
    // stands on, and whether the PLC chose the message (PLC mode).
    struct Place {
        std::size_t message = 0;
        int line = 0;
        bool plcMode = false;
        bool operator==(const Place&) const = default;
    };

    ValueEntry(Place place, const RunMessage& message, std::uint32_t itemValue);

    const Place& place() const { return place_; }
    bool askingPassword() const { return askingPassword_; }
    // The password digits typed so far.
    const std::string& typedPassword() const { return typed_; }
    // Whether the typed password is `expected`; an empty entry counts as 0.
    bool passwordIs(std::uint32_t expected) const;
    // Past the password: the value is entered from now on.
    void acceptPassword() { askingPassword_ = false; }

    std::uint32_t value() const { return value_; }
    bool valueInRange() const;

    void up();
    void down();
    // Shifts a digit in from the right; the first digit starts a new value.
    void digit(int digit);
    void clear();

  private:
    Place place_;
    RunEntry entry_;
    int digitPositions_;
    bool askingPassword_;
    std::string typed_;
    std::uint32_t value_;
    // Digits typed since the value was last set another way.
    int typedDigits_ = 0;
};

}  // namespace kalvo
