/*
 * Keeps the text panels' key and LED settings. The two words are held to one value kind, which the
 * constructor sets and forceWordKinds restores after a word was changed from outside through its
 * accessor.
 */
#include "buttons_leds.h"

namespace kalvo {

TVyButtonsLeds::TVyButtonsLeds(TVyProject* project) : ledWord_(project), buttonWord_(project) {
    forceWordKinds();
}

void TVyButtonsLeds::forceWordKinds() {
    ledWord_.setValueKind(value_kind::BinaryWord);
    buttonWord_.setValueKind(value_kind::BinaryWord);
}

void TVyButtonsLeds::resetModes() {
    ledControl_.fill(0);
    buttonAction_.fill(0);
}

bool TVyButtonsLeds::equals(const TVyButtonsLeds& other) const {
    return ledWord_.equals(other.ledWord_) && buttonWord_.equals(other.buttonWord_) &&
           ledControl_ == other.ledControl_ && buttonAction_ == other.buttonAction_;
}

}  // namespace kalvo
