#pragma once

// The message the clipboard peers hand between two processes: markers,
// a decimal point, tag names and both value kinds, so every byte that can
// go wrong on the way is in it.

#include "model/message.h"
#include "model/panel.h"

namespace kalvo::editors::test {

inline TVyMessage peerMessage(TVyPanel& panel) {
    TVyMessage message(panel);
    message.setNumber(12);
    message.setPlcMessage(true);
    message.setText("T\xE9mp \xFF\xFF\xFF\xFF\xFC \xFE\xFE \xFD");
    auto& item1 = message.dataItem1();
    item1.setAddressText("N7:10");
    item1.setTagName("Tank_Level");
    item1.options().plcControlledDecimalPoint = true;
    item1.options().rangeGiven = true;
    item1.options().upperLimit = 4000;
    item1.options().lowerLimit = 12;
    item1.decimalPointAddress().setAddressText("N7:11");
    message.dataItem2().setAddressText("N7:12");
    message.dataItem2().setValueKind(1);
    message.dataItem3().setAddressText("N7:13");
    return message;
}

}  // namespace kalvo::editors::test
