/*
 * Rebuilds address text from an encoded block: decodeBlock splits it into fields, which are
 * checked and appended in reading order to a TextBuilder. The caller's buffer is written only in
 * the last step, so a failure on the way leaves it as it was.
 */
#include "drivers/abdf1/address_printer.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "dexmor/dexmor.h"
#include "drivers/abdf1/abdf1_address.h"

namespace kalvo::drivers::abdf1 {
namespace {

// Collects the text, never past the host's buffer.
class TextBuilder {
  public:
    void text(std::string_view part) {
        for (const char c : part) put(c);
    }
    // `width` digits at least, zero-padded.
    void number(unsigned value, int base = 10, std::size_t width = 1) {
        char digits[16];
        // Sixteen characters hold a 32-bit value in base 8 (11 digits) or base 10, but not in base
        // 2. Value 8 in base 8 gives "10", which width 3 pads to "010".
        const auto result = std::to_chars(digits, digits + sizeof digits, value, base);
        const auto count = static_cast<std::size_t>(result.ptr - digits);
        for (std::size_t i = count; i < width; ++i) put('0');
        text(std::string_view(digits, count));
    }
    // The array starts zeroed and put never fills its last byte, so the byte after the text is the
    // closing zero and is copied along.
    void copyTo(char* out) const { std::memcpy(out, text_, used_ + 1); }

  private:
    void put(char c) {
        if (used_ + 1 < sizeof text_) text_[used_++] = c;
    }

    char text_[PLC_REBUILD_BUFFER_SIZE] = {};
    std::size_t used_ = 0;
};

}  // namespace

AddressPrinter::AddressPrinter(const Abdf1Variant& variant, CDexmor& dexmor)
    : variant_(variant), dexmor_(dexmor) {}

bool AddressPrinter::fail(const Message& message) {
    dexmor_.VyAfxMessageBox(message.text, message.style);
    return false;
}

bool AddressPrinter::print(PLC_ADDRESS_INFO& info, char* out) {
    if (!info.encodedAddress) return fail(texts::kNoEncodedAddress);
    const EncodedFields fields = decodeBlock(info.encodedAddress);
    TextBuilder text;

    // kNoStation is 255 and has to be sorted out first, or the range check below would refuse an
    // address without station.
    if (variant_.stationPrefix && fields.station != kNoStation) {
        if (fields.station > kMaxStation) return fail(texts::kEncodedStation);
        text.number(fields.station);
        text.text("-");
    }
    // Must precede the cast and fileTypeInfo, which indexes its table without a range check.
    if (fields.type >= kFileTypeCount) return fail(texts::kEncodedFileType);
    const auto type = static_cast<FileType>(fields.type);
    const FileTypeInfo& typeInfo = fileTypeInfo(type);
    text.text(std::string_view(&typeInfo.letter, 1));
    if (type == kFloat) return fail(texts::kFloatingPoint);

    if (!fileNumberAllowed(type, fields.file)) return fail(texts::kEncodedFileNumber);
    if (typeInfo.takesFileNumber) text.number(fields.file);

    text.text(":");
    if (fields.element > kMaxElement) return fail(texts::kEncodedElement);
    // O and I numbers read as octal where the PLC has no decimal I/O addressing.
    const bool io = type == kOutput || type == kInput;
    const int radix = io && !variant_.outputsAndInputs ? 8 : 10;
    text.number(fields.element, radix, io ? 3 : 1);

    info.bitAddress = fields.bit <= kMaxBit ? 1 : 0;
    if (typeInfo.hasSubElements) {
        // For T, C and R the field is a code to look up, so 13 on a T file prints as ".DN".
        const SubElement* part = findSubElement(type, fields.bit);
        if (!part) return fail(texts::kEncodedSubElement);
        text.text(".");
        text.text(part->name);
    } else if (fields.bit <= kMaxBit) {
        // A word address carries kNoBit, 255, which is above kMaxBit, so its text ends at the
        // element, as in "N7:10".
        text.text("/");
        text.number(fields.bit, radix, io ? 2 : 1);
    }
    text.copyTo(out);
    return true;
}

}  // namespace kalvo::drivers::abdf1
