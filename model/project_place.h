#pragma once

namespace kalvo {

// A place in a project a user can be taken to: a message's text or one of
// its data items' addresses, or one of a panel's own addresses.
struct ProjectPlace {
    enum class Field {
        MessageText,
        Item1,              // data item 1 (a set-point message's value address)
        Item1DecimalPoint,  // its PLC-controlled (variable) decimal point
        Item2,
        Item3,
        LineRegister,  // `line` 0 to 3; line 1 selects the message on VySP
        PlcPasswordRegister,
        LedWord,
        ButtonWord,
        AnnunciatorWord,
    };

    int port = 1;
    Field field = Field::MessageText;
    // Message fields: the message's position in its panel's list.
    int messageIndex = -1;
    int line = 0;

    bool isMessageField() const {
        return field == Field::MessageText || field == Field::Item1 ||
               field == Field::Item1DecimalPoint || field == Field::Item2 || field == Field::Item3;
    }
    bool operator==(const ProjectPlace&) const = default;
};

}  // namespace kalvo
