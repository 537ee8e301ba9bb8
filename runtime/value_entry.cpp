/*
 * Holds the state of one operator entry in two phases split by askingPassword_. While it is set,
 * digits and clear act on the typed password and up and down do nothing; after acceptPassword they
 * act on the value. Typing is not held to the limits, so valueInRange tells whether the value may
 * be taken.
 */
#include "runtime/value_entry.h"

#include <algorithm>

namespace kalvo {
namespace {

// The local password is entered as at most five digits.
constexpr std::size_t kPasswordDigits = 5;

}  // namespace

// std::max keeps the upper bound from falling below the lower one, which std::clamp requires.
ValueEntry::ValueEntry(Place place, const RunMessage& message, std::uint32_t itemValue)
    : place_(place),
      entry_(message.entry),
      digitPositions_(message.items[0].digits),
      askingPassword_(message.entry.password != RunEntry::Password::None),
      value_(std::clamp(itemValue, entry_.lower, std::max(entry_.lower, entry_.upper))) {}

bool ValueEntry::passwordIs(std::uint32_t expected) const {
    std::uint32_t typed = 0;
    for (char c : typed_) typed = typed * 10 + static_cast<std::uint32_t>(c - '0');
    return typed == expected;
}

bool ValueEntry::valueInRange() const {
    return value_ >= entry_.lower && value_ <= entry_.upper;
}

void ValueEntry::up() {
    if (askingPassword_) return;
    const std::uint32_t top = std::max(entry_.lower, entry_.upper);
    // A typed value may lie outside the range and is pulled in before the step: with limits 10 to
    // 50, a typed 3 becomes 10 and then 11.
    value_ = std::clamp(value_, entry_.lower, top);
    if (value_ < top) ++value_;
    typedDigits_ = 0;
}

void ValueEntry::down() {
    if (askingPassword_) return;
    value_ = std::clamp(value_, entry_.lower, std::max(entry_.lower, entry_.upper));
    if (value_ > entry_.lower) --value_;
    typedDigits_ = 0;
}

void ValueEntry::digit(int digit) {
    const auto d = static_cast<std::uint32_t>(digit);
    if (askingPassword_) {
        if (typed_.size() < kPasswordDigits) typed_.push_back(static_cast<char>('0' + digit));
        return;
    }
    if (typedDigits_ == 0) {
        value_ = d;
        typedDigits_ = 1;
    } else if (typedDigits_ < digitPositions_) {
        // With three digit positions, 1, 2 and 5 give 125, and a fourth digit is dropped.
        value_ = value_ * 10 + d;
        ++typedDigits_;
    }
}

void ValueEntry::clear() {
    if (askingPassword_) {
        typed_.clear();
        return;
    }
    value_ = 0;
    typedDigits_ = 0;
}

}  // namespace kalvo
