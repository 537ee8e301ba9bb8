/*
 * Converts messages between the program's record and the fixed-size forms a panel stores, one for
 * text panels and one for set-point panels. Encoding picks the form from a flag, decoding from the
 * model of the panel that owns the target record. Only the text-panel form translates local
 * message numbers and turns data item markers into digit codes; the set-point form sends number
 * and text as they are. Blank messages bypass both forms and are recognised by their first text
 * byte. Decoding leaves the panel's own number in the record, so the caller has to translate it
 * back.
 */
#include "comm/protocol/message_codec.h"

#include <algorithm>

#include "comm/protocol/list_number.h"
#include "model/message.h"
#include "model/message_markers.h"
#include "model/panel.h"
#include "comm/protocol/wire_bytes.h"

namespace kalvo {
namespace {

// Offsets inside the text-panel form.
namespace text_form {
// The fields leave no gaps: the text ends at 2 + 20 = 22, where the folder byte starts, and the
// flags at 38 complete the 39 bytes. Moving one offset shifts all that follow.
constexpr std::size_t kNumber = 0;
constexpr std::size_t kText = message_layout::kTextOffset;
constexpr std::size_t kFolder = 22;
constexpr std::size_t kLevel = 23;
constexpr std::size_t kItem1List = 24;
constexpr std::size_t kItem2List = 26;
constexpr std::size_t kItem3List = 28;
constexpr std::size_t kPassword = 30;
constexpr std::size_t kRangeGiven = 31;
constexpr std::size_t kUpperLimit = 32;
constexpr std::size_t kLowerLimit = 34;
constexpr std::size_t kDecimalPointList = 36;
constexpr std::size_t kItemFlags = 38;
}  // namespace text_form

// Offsets inside the set-point form.
namespace set_point_form {
// Unlike the text-panel form, the limits take four bytes each, and there are no folder, level or
// password bytes.
constexpr std::size_t kNumber = 0;
constexpr std::size_t kText = message_layout::kTextOffset;
constexpr std::size_t kFixedBytes = 18;  // 0xFF 0x00
constexpr std::size_t kItem1List = 20;
constexpr std::size_t kFixedDecimalPoint = 22;
constexpr std::size_t kRangeGiven = 23;
constexpr std::size_t kUpperLimit = 24;
constexpr std::size_t kLowerLimit = 28;
constexpr std::size_t kDecimalPointList = 32;
constexpr std::size_t kItemFlags = 34;
}  // namespace set_point_form

// Item flags: the decimal point comes from the PLC; the access type sits in
// the two bits above it.
constexpr std::uint8_t kPlcDecimalPointFlag = 0x02;
// Flags 0x06 thus mean a decimal point from the PLC and access type (0x06 >> 2) & 3 = 1.
constexpr int kAccessShift = 2;
constexpr std::uint8_t kAccessMask = 0x03;

// Password protection byte of the text-panel form.
constexpr std::uint8_t kNotProtected = 0;
constexpr std::uint8_t kLocalPassword = 1;
constexpr std::uint8_t kPlcPassword = 2;

// Where each data item's digit codes end, and the marker it stands for.
struct ItemCodes {
    // Ranges are described by their last code because numbering runs backwards from the item's
    // last place.
    char marker;
    std::uint8_t lastCode;
};
constexpr ItemCodes kItemCodes[] = {
    {marker::DataItem1, 0x84},
    {marker::DataItem2, 0x89},
    {marker::DataItem3, 0x8E},
};
// Makes the ranges start at 0x80, 0x85 and 0x8A. They adjoin, so one more code per item would
// overlap the neighbouring range.
constexpr std::uint8_t kCodesPerItem = 5;
constexpr char kFolderPrefix = '+';

std::uint8_t byteOf(char c) {
    return static_cast<std::uint8_t>(c);
}
char charOf(std::uint8_t b) {
    return static_cast<char>(b);
}

// Every `marker`, from the last towards the front, becomes lastCode,
// lastCode - 1, ...
void numberMarkers(std::string& text, char marker, std::uint8_t lastCode) {
    // Counting from the right gives the last place lastCode however many places there are: three
    // places of data item 1 become 0x82, 0x83, 0x84. Up to five places stay within the item's
    // range.
    std::uint8_t code = lastCode;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        if (*it == marker) *it = charOf(code--);
    }
}

std::uint8_t itemFlags(const TVyReadWriteTag::Options& options) {
    std::uint8_t flags = options.plcControlledDecimalPoint ? kPlcDecimalPointFlag : 0;
    // An unknown access type leaves both bits zero, so it cannot spill into other flags.
    if (access_type::isKnown(options.accessType)) {
        flags |= static_cast<std::uint8_t>(options.accessType << kAccessShift);
    }
    return flags;
}

// The list number goes out only together with the flag that itemFlags sets from the same option,
// so the two fields agree.
std::uint16_t decimalPointList(const TVyReadWriteTag& item) {
    return item.options().plcControlledDecimalPoint
               ? static_cast<std::uint16_t>(item.decimalPointAddress().listNumber())
               : kNoListNumber;
}

// The text padded with blanks, or cut, to `size` bytes at `at`.
void putText(std::vector<std::uint8_t>& out, std::size_t at, const std::string& text,
             std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        out[at + i] = i < text.size() ? byteOf(text[i]) : ' ';
    }
}

std::string trimTrailingSpace(std::string text) {
    // When the text is all white space the search finds nothing, and erasing from 0 empties it.
    const std::size_t end = text.find_last_not_of(" \t\n\v\f\r");
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

// Only data item 1 supplies options here; items 2 and 3 contribute nothing but their list numbers.
std::vector<std::uint8_t> encodeTextPanel(const TVyMessage& message, std::int32_t firstLocal) {
    using namespace text_form;
    std::vector<std::uint8_t> out(message_layout::kTextPanelSize);
    const auto& item1 = message.dataItem1();
    const auto& options = item1.options();
    wire::putU16(out, kNumber,
                 static_cast<std::uint32_t>(panelMessageNumber(message.number(), firstLocal)));
    // The folder prefix is already in the text and takes up one of the 20 places, so a folder name
    // keeps at most 19 characters.
    putText(out, kText, prepareDisplayText(message), message_layout::kTextPanelTextSize);
    out[kFolder] = static_cast<std::uint8_t>(message.folderFlag());
    out[kLevel] = static_cast<std::uint8_t>(message.level());
    wire::putU16(out, kItem1List, listNumberIf(message.dataItem1Present(), item1));
    wire::putU16(out, kItem2List, listNumberIf(message.dataItem2Present(), message.dataItem2()));
    wire::putU16(out, kItem3List, listNumberIf(message.dataItem3Present(), message.dataItem3()));
    // Protection is tested first: localPassword has no effect on the byte while passwordProtected
    // is off.
    out[kPassword] = !options.passwordProtected ? kNotProtected
                     : options.localPassword    ? kLocalPassword
                                                : kPlcPassword;
    out[kRangeGiven] = options.rangeGiven ? 1 : 0;
    wire::putU16(out, kUpperLimit, static_cast<std::uint32_t>(options.upperLimit));
    wire::putU16(out, kLowerLimit, static_cast<std::uint32_t>(options.lowerLimit));
    wire::putU16(out, kDecimalPointList, decimalPointList(item1));
    out[kItemFlags] = itemFlags(options);
    return out;
}

std::vector<std::uint8_t> encodeSetPoint(const TVyMessage& message) {
    using namespace set_point_form;
    std::vector<std::uint8_t> out(message_layout::kSetPointSize);
    const auto& item1 = message.dataItem1();
    const auto& options = item1.options();
    wire::putU16(out, kNumber, static_cast<std::uint32_t>(message.number()));
    putText(out, kText, message.text(), message_layout::kSetPointTextSize);
    out[kFixedBytes] = 0xFF;
    out[kFixedBytes + 1] = 0x00;
    wire::putU16(out, kItem1List, listNumberIf(message.dataItem1Present(), item1));
    // Zero on the wire means no fixed decimal point; decodeSetPoint maps it back to the same
    // constant.
    out[kFixedDecimalPoint] = options.fixedDecimalPoint == TVyReadWriteTag::kNoFixedDecimalPoint
                                  ? 0
                                  : static_cast<std::uint8_t>(options.fixedDecimalPoint & 0xFF);
    out[kRangeGiven] = options.rangeGiven ? 1 : 0;
    wire::putU32(out, kUpperLimit, static_cast<std::uint32_t>(options.upperLimit));
    wire::putU32(out, kLowerLimit, static_cast<std::uint32_t>(options.lowerLimit));
    wire::putU16(out, kDecimalPointList, decimalPointList(item1));
    out[kItemFlags] = itemFlags(options);
    return out;
}

// Both bits set name no access type: the record keeps the one it has.
void decodeItemFlags(std::uint8_t flags, TVyReadWriteTag::Options& options) {
    options.plcControlledDecimalPoint = (flags & kPlcDecimalPointFlag) != 0;
    const std::int32_t access = (flags >> kAccessShift) & kAccessMask;
    if (access_type::isKnown(access)) options.accessType = access;
}

// Expects at least kTextPanelSize bytes, which decodeMessage checks before calling.
void decodeTextPanel(std::span<const std::uint8_t> in, TVyMessage& into) {
    using namespace text_form;
    auto& item1 = into.dataItem1();
    auto& options = item1.options();
    // Must come first, because the flag it sets decides whether the decimal point's list number is
    // taken over. Without the flag, the address keeps the number it had.
    decodeItemFlags(in[kItemFlags], options);
    if (options.plcControlledDecimalPoint) {
        item1.decimalPointAddress().setListNumber(wire::getU16(in, kDecimalPointList));
    }
    into.setNumber(wire::getU16(in, kNumber));
    into.setText(restoreDisplayText(in.subspan(kText, message_layout::kTextPanelTextSize),
                                    in[kFolder] != 0));
    into.setFolder(in[kFolder] != 0);
    into.setLevel(in[kLevel]);
    item1.setListNumber(wire::getU16(in, kItem1List));
    into.dataItem2().setListNumber(wire::getU16(in, kItem2List));
    into.dataItem3().setListNumber(wire::getU16(in, kItem3List));
    options.passwordProtected = in[kPassword] != kNotProtected;
    // An unprotected message says nothing about the password's kind, so the record's setting
    // stays.
    if (options.passwordProtected) options.localPassword = in[kPassword] == kLocalPassword;
    // This form has no byte for a fixed decimal point, so any value already in the record is
    // cleared.
    options.fixedDecimalPoint = TVyReadWriteTag::kNoFixedDecimalPoint;
    options.rangeGiven = in[kRangeGiven] == 1;
    // 16 bits on the wire, unsigned: a Binary maximum of 65535 stays 65535.
    options.upperLimit = wire::getU16(in, kUpperLimit);
    options.lowerLimit = wire::getU16(in, kLowerLimit);
}

// Expects at least kSetPointSize bytes. The text is taken literally, without the marker codes of
// the text-panel form.
void decodeSetPoint(std::span<const std::uint8_t> in, TVyMessage& into) {
    using namespace set_point_form;
    auto& item1 = into.dataItem1();
    auto& options = item1.options();
    const auto text = in.subspan(kText, message_layout::kSetPointTextSize);
    into.setText(trimTrailingSpace(std::string(text.begin(), text.end())));
    into.setNumber(wire::getU16(in, kNumber));
    // The form carries none of these four properties; they are the same for every set-point
    // message.
    into.setFolder(false);
    into.setLevel(0);
    into.setPlcMessage(true);
    into.setSetPointValue(true);
    item1.setListNumber(wire::getU16(in, kItem1List));
    options.fixedDecimalPoint = in[kFixedDecimalPoint] != 0 ? in[kFixedDecimalPoint]
                                                            : TVyReadWriteTag::kNoFixedDecimalPoint;
    options.rangeGiven = in[kRangeGiven] == 1;
    // The cast back to signed restores negative limits, which travel as their 32-bit pattern:
    // 0xFFFFFFFF reads as -1.
    options.upperLimit = static_cast<std::int32_t>(wire::getU32(in, kUpperLimit));
    options.lowerLimit = static_cast<std::int32_t>(wire::getU32(in, kLowerLimit));
    item1.decimalPointAddress().setListNumber(wire::getU16(in, kDecimalPointList));
    decodeItemFlags(in[kItemFlags], options);
}

}  // namespace

// With firstLocal 200, number 256 becomes 200, 255 becomes 201 and 200 becomes 256, while 199
// stays. The mapping mirrors the range 200..256 onto itself, which is why the same call also
// translates back.
std::int32_t panelMessageNumber(std::int32_t number, std::int32_t firstLocal) {
    if (firstLocal != kNoFirstLocalNumber && number >= firstLocal) {
        return firstLocal - number + 256;
    }
    return number;
}

// Works on a copy, so the message keeps its markers. With a PLC-controlled decimal point, three
// places of item 1 followed by the point become 0x82, 0x83, 0x84, 0x84; that doubled code is what
// restoreDisplayText looks for.
std::string prepareDisplayText(const TVyMessage& message) {
    std::string text = message.text();
    if (message.isFolder()) text.insert(text.begin(), kFolderPrefix);
    numberMarkers(text, kItemCodes[0].marker, kItemCodes[0].lastCode);
    if (message.dataItem1().options().plcControlledDecimalPoint) {
        // The decimal point takes the code of the item's last place as well.
        const std::size_t point = text.find(marker::DecimalPoint);
        if (point != std::string::npos) text[point] = charOf(kItemCodes[0].lastCode);
    }
    numberMarkers(text, kItemCodes[1].marker, kItemCodes[1].lastCode);
    numberMarkers(text, kItemCodes[2].marker, kItemCodes[2].lastCode);
    return text;
}

std::string restoreDisplayText(std::span<const std::uint8_t> bytes, bool folder) {
    std::string text(bytes.begin(), bytes.end());
    const auto& item1 = kItemCodes[0];
    // Codes are handled one at a time, in rising order, so that a doubled code can be counted
    // before it turns into markers.
    for (std::uint8_t code = item1.lastCode - kCodesPerItem + 1; code <= item1.lastCode; ++code) {
        const auto replaced = std::count(text.begin(), text.end(), charOf(code));
        std::replace(text.begin(), text.end(), charOf(code), item1.marker);
        // A code met twice was a digit and the decimal point after it.
        if (replaced > 1) text[text.rfind(item1.marker)] = marker::DecimalPoint;
    }
    // No doubled codes are looked for here, since only item 1 shares a code with the decimal
    // point. For item 2 the test accepts 0x85 to 0x89.
    for (const auto& item : {kItemCodes[1], kItemCodes[2]}) {
        for (char& c : text) {
            const std::uint8_t b = byteOf(c);
            if (b + kCodesPerItem > item.lastCode && b <= item.lastCode) c = item.marker;
        }
    }
    // Drops the first character without comparing it to the prefix, so `folder` must match the
    // stored folder byte.
    if (folder && !text.empty()) text.erase(text.begin());
    return trimTrailingSpace(std::move(text));
}

std::vector<std::uint8_t> encodeMessage(const TVyMessage& message, std::int32_t firstLocal,
                                        bool setPointPanel) {
    return setPointPanel ? encodeSetPoint(message) : encodeTextPanel(message, firstLocal);
}

// Fills the whole form with 0xFF first and then overwrites the two number bytes; the number is not
// translated.
std::vector<std::uint8_t> encodeBlankMessage(std::int32_t number, bool setPointPanel) {
    std::vector<std::uint8_t> out(message_layout::size(setPointPanel), message_layout::kBlankByte);
    wire::putU16(out, 0, static_cast<std::uint32_t>(number));
    return out;
}

// Three bytes are enough to decide, so this also works on a message cut short after its first text
// byte.
bool isBlankMessage(std::span<const std::uint8_t> message) {
    return message.size() > message_layout::kTextOffset &&
           message[message_layout::kTextOffset] == message_layout::kBlankByte;
}

bool decodeMessage(std::span<const std::uint8_t> message, TVyMessage& into) {
    // Tested before the length, so a short blank message still counts as decoded. The length check
    // in turn precedes any change to `into`.
    if (isBlankMessage(message)) return true;
    const bool setPoint = into.panel().isSetPointModel();
    if (message.size() < message_layout::size(setPoint)) return false;
    if (setPoint) {
        decodeSetPoint(message, into);
    } else {
        decodeTextPanel(message, into);
    }
    return true;
}

}  // namespace kalvo
