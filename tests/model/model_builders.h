#pragma once

#include <string>

#include "model/message.h"
#include "model/panel.h"
#include "model/project.h"

namespace kalvo::test {

inline TVyMessage& addMessage(TVyPanel& panel, std::int32_t number, std::string text,
                              bool plc = true) {
    TVyMessage& message = panel.addMessage();
    message.setNumber(number);
    message.setText(std::move(text));
    message.setPlcMessage(plc);
    return message;
}

// A project whose PLC encodes 7 bytes, with one panel of `model` on port 1.
inline TVyPanel& singlePanel(TVyProject& project, PANEL_TYPE model) {
    project.plc().encodedAddressLength = 7;
    return project.addPanel(model);
}

}  // namespace kalvo::test
