#include "drivers/abdf1/address_printer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dexmor/dexmor.h"
#include "drivers/abdf1/abdf1_address.h"

namespace kalvo::drivers::abdf1 {
namespace {

// Appends formatted text, never past the buffer.
class TextBuilder {
  public:
    template <typename... Args>
    void append(const char* format, Args... args) {
        if (used_ >= sizeof text_ - 1) return;
        const int n = std::snprintf(text_ + used_, sizeof text_ - used_, format, args...);
        if (n > 0) used_ = std::min(sizeof text_ - 1, used_ + static_cast<std::size_t>(n));
    }
    void copyTo(char* out) const { std::memcpy(out, text_, used_ + 1); }

  private:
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

    if (variant_.stationPrefix && fields.station != kNoStation) {
        if (fields.station > kMaxStation) return fail(texts::kEncodedStation);
        text.append("%u-", unsigned{fields.station});
    }
    if (fields.type >= kFileTypeCount) return fail(texts::kEncodedFileType);
    const auto type = static_cast<FileType>(fields.type);
    const FileTypeInfo& typeInfo = fileTypeInfo(type);
    text.append("%c", typeInfo.letter);
    if (type == kFloat) return fail(texts::kFloatingPoint);

    if (!fileNumberAllowed(type, fields.file)) return fail(texts::kEncodedFileNumber);
    if (typeInfo.takesFileNumber) text.append("%u", unsigned{fields.file});

    text.append(":");
    if (fields.element > kMaxElement) return fail(texts::kEncodedElement);
    // O and I numbers read as octal where the PLC has no decimal I/O addressing.
    const bool io = type == kOutput || type == kInput;
    const bool octal = io && !variant_.outputsAndInputs;
    if (io) {
        text.append(octal ? "%03o" : "%03u", unsigned{fields.element});
    } else {
        text.append("%u", unsigned{fields.element});
    }

    info.bitAddress = fields.bit <= kMaxBit ? 1 : 0;
    if (typeInfo.hasSubElements) {
        const SubElement* part = findSubElement(type, fields.bit);
        if (!part) return fail(texts::kEncodedSubElement);
        text.append(".%s", part->name);
    } else if (fields.bit <= kMaxBit) {
        if (io) {
            text.append(octal ? "/%02o" : "/%02u", unsigned{fields.bit});
        } else {
            text.append("/%u", unsigned{fields.bit});
        }
    }
    text.copyTo(out);
    return true;
}

}  // namespace kalvo::drivers::abdf1
