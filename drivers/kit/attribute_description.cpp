/*
 * Turns an attribute file image into text by walking the controls of a dialog description, so no
 * widget is created. Names come from the control labels and values from the same code tables and
 * entry lists the dialog uses. The bytes are taken raw, without the decoding AttributeFile applies
 * on reading.
 */
#include "drivers/kit/attribute_description.h"

#include "dexmor/baud_table.h"
#include "dexmor/dexmor.h"
#include "dexmor/list_texts.h"
#include "drivers/kit/attribute_dialog_description.h"

namespace kalvo::drivers {
namespace {

// Trimming comes before the group prefix, so only the label loses its tail: "&Baud :" under group
// "Port" gives "Port Baud".
std::string settingName(const ControlSpec& control) {
    std::string name;
    for (const char* c = control.label; *c; ++c) {
        if (*c != '&') name += *c;
    }
    while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.pop_back();
    if (control.group) name = std::string(control.group) + " " + name;
    return name;
}

template <std::size_t N>
std::string codeText(const char* const (&texts)[N], std::uint8_t byte) {
    // As the dialog selects: the code is the index, a stray one the first.
    return texts[byte < N ? byte : 0];
}

std::string settingValue(const ControlSpec& control, std::uint8_t byte) {
    if (control.kind == ControlKind::Number) return std::to_string(byte);
    switch (control.fill) {
        case ListFill::Baud:
            return dexmor::kBaudTexts[CDexmor().ConvertUnsignedChartoBaudEnum(byte)];
        case ListFill::Parity:
            return codeText(dexmor::kParityTexts, byte);
        case ListFill::StopBits:
            return codeText(dexmor::kStopBitsTexts, byte);
        case ListFill::DataBits:
            return codeText(dexmor::kDataBitsTexts, byte);
        case ListFill::Checksum:
            return codeText(dexmor::kChecksumTexts, byte);
        case ListFill::Interface:
            return codeText(dexmor::kInterfaceTexts, byte);
        case ListFill::Entries:
            break;
    }
    // The first entry with the byte wins if a value occurs twice.
    for (const ListEntry& entry : control.entries) {
        if (entry.value == byte) return entry.text;
    }
    // A negative fallbackIndex becomes a huge number in the cast, fails the range test and so
    // yields the plain byte value, as an empty entry list does.
    const auto fallback = static_cast<std::size_t>(control.fallbackIndex);
    return fallback < control.entries.size() ? control.entries[fallback].text
                                             : std::to_string(byte);
}

}  // namespace

std::string describeAttributes(const AttributeDialogSpec& dialog, const std::uint8_t* bytes,
                               std::size_t length) {
    std::string text;
    for (const ControlSpec& control : dialog.controls) {
        // With length 35 a control at offset 34 is still described and one at 35 is not.
        if (control.offset >= length) continue;
        text += settingName(control) + '\t' + settingValue(control, bytes[control.offset]) + '\n';
    }
    return text;
}

}  // namespace kalvo::drivers
