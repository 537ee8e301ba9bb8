#pragma once

#include <cstdint>
#include <span>

#include "drivers/kit/attribute_layout.h"

namespace kalvo::drivers {

// How a list control is filled and how its selection maps to the attribute byte.
enum class ListFill {
    Baud,       // Dexmor's baud list; 2400..19200
    Parity,     // Dexmor: "None", "Odd", "Even"; index = code
    StopBits,   // Dexmor: "One", "Two"; index = code
    DataBits,   // Dexmor: "Seven", "Eight"; index = code
    Checksum,   // Dexmor: "BCC", "CRC"; index = code
    Interface,  // Dexmor: "RS 232", "RS 422", "RS 485"; index = code
    Entries,    // the control's own entries, each with its byte
};

struct ListEntry {
    const char* text;
    std::uint8_t value;
};

enum class ControlState { Visible, Hidden, Disabled };
enum class ControlKind { List, Number };

// One control of an attribute dialog. objectName is what tests find it by.
struct ControlSpec {
    ControlKind kind;
    const char* objectName;
    const char* label;
    std::uint16_t offset;  // attribute byte in the file image
    const char* group;     // group box title, or nullptr for none
    ControlState state;
    // List controls.
    ListFill fill;
    std::span<const ListEntry> entries;
    int fallbackIndex;  // shown when the byte matches no entry (Entries only)
    // Number fields.
    int minimum;
    int maximum;
};

constexpr ControlSpec listControl(const char* objectName, const char* label, std::uint16_t offset,
                                  ListFill fill, ControlState state = ControlState::Visible,
                                  const char* group = nullptr) {
    return {ControlKind::List, objectName, label, offset, group, state, fill, {}, 0, 0, 0};
}
constexpr ControlSpec entryListControl(const char* objectName, const char* label,
                                       std::uint16_t offset, std::span<const ListEntry> entries,
                                       int fallbackIndex = 0,
                                       ControlState state = ControlState::Visible,
                                       const char* group = nullptr) {
    return {ControlKind::List, objectName, label,         offset, group, state,
            ListFill::Entries, entries,    fallbackIndex, 0,      0};
}
constexpr ControlSpec numberField(const char* objectName, const char* label, std::uint16_t offset,
                                  int minimum, int maximum, const char* group = nullptr) {
    return {ControlKind::Number, objectName, label, offset,  group,  ControlState::Visible,
            ListFill::Entries,   {},         0,     minimum, maximum};
}

// A plug-in's attribute dialog, declared as data.
struct AttributeDialogSpec {
    const char* title;
    const char* revisionText;
    std::span<const ControlSpec> controls;  // in display order
    // objectNames of the number fields in the order OK checks them; empty: display order.
    std::span<const char* const> okCheckOrder;
    const char* okCaption;
    const char* cancelCaption;
    const char* helpCaption;
    bool cancelRewritesFile;  // Cancel writes the set back as it was loaded
    const char* saveFailureText;
    unsigned saveFailureStyle;  // VY_MB_* icon; shown through the dialog's CDexmor
    const char* helpFile;
    std::int32_t helpContext;
    // Last word on the set before OK writes it (e.g. bytes derived from others).
    void (*beforeSave)(AttributeSet& set);
};

}  // namespace kalvo::drivers
