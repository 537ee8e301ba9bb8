/*
 * Converts between attribute files on disk and in-memory images of a fixed length. Every image
 * begins as defaults(), a stamped header plus the default of each layout entry. read() then
 * replaces the entry bytes with decoded file bytes, and write() stamps the header once more on a
 * copy before saving.
 */
#include "drivers/kit/attribute_file.h"

#include <QFile>
#include <algorithm>

#include "dexmor/dexmor.h"
#include "plcapi/plcapi.h"

namespace kalvo::drivers {

// Counts from the length field itself to the end of the file, so the field's own bytes are
// included.
std::uint16_t AttributeLayout::blockLength() const {
    return static_cast<std::uint16_t>(fileLength - PLC_ATR_LENGTH_OFFSET);
}

AttributeFile::AttributeFile(const PluginIdentity& identity, const AttributeLayout& layout)
    : identity_(identity), layout_(layout) {}

void AttributeFile::stampHeader(AttributeSet& set) const {
    set.resize(layout_.fileLength, 0);
    // Clears the whole header first; the codes and the length are written into it afterwards and
    // would be lost in the other order.
    std::fill(set.begin(), set.begin() + PLC_ATR_BLOCK_OFFSET, std::uint8_t{0});
    set[0] = identity_.mfgCode;
    set[1] = identity_.modelCode;
    set[2] = identity_.protocolCode;
    const std::uint16_t length = layout_.blockLength();
    // Low byte first: a length of 0x010E is stored as 0E 01.
    set[PLC_ATR_LENGTH_OFFSET] = static_cast<std::uint8_t>(length & 0xFF);
    set[PLC_ATR_LENGTH_OFFSET + 1] = static_cast<std::uint8_t>(length >> 8);
}

AttributeSet AttributeFile::defaults() const {
    AttributeSet set(layout_.fileLength, 0);
    stampHeader(set);
    for (const AttributeEntry& entry : layout_.entries) set[entry.offset] = entry.defaultValue;
    return set;
}

bool AttributeFile::exists(const QString& path) const {
    QFile file(path);
    // Opening is the test, so a file that is present but not readable counts as absent.
    return !path.isEmpty() && file.open(QIODevice::ReadOnly);
}

bool AttributeFile::matches(const QString& path) const {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(3);
    // Two bytes are enough, as the protocol code in the third is not compared.
    return head.size() >= 2 && static_cast<std::uint8_t>(head[0]) == identity_.mfgCode &&
           static_cast<std::uint8_t>(head[1]) == identity_.modelCode;
}

std::uint8_t AttributeFile::decode(const AttributeEntry& entry, std::uint8_t byte) const {
    switch (entry.kind) {
        case AttributeKind::SmallCode:
            // With limit 3, byte 3 stays 3 and byte 4 becomes 0, which may differ from the entry's
            // default.
            return byte > entry.limit ? 0 : byte;
        case AttributeKind::Number:
        case AttributeKind::Kept:
            return byte;
        case AttributeKind::Enumeration:
            break;
    }
    // Converting to the enum and back leaves a byte that stands for a known setting.
    const CDexmor dexmor;
    switch (entry.enumeration) {
        case AttributeEnum::Baud:
            return dexmor.ConvertBaudrateEnumtoUnsignedChar(
                dexmor.ConvertUnsignedChartoBaudEnum(byte));
        case AttributeEnum::Parity:
            return dexmor.ConvertParityEnumtoUnsignedChar(
                dexmor.ConvertUnsignedChartoParityEnum(byte));
        case AttributeEnum::Stop:
            return dexmor.ConvertStopEnumtoUnsignedChar(dexmor.ConvertUnsignedChartoStopEnum(byte));
        case AttributeEnum::Data:
            return dexmor.ConvertDataEnumtoUnsignedChar(dexmor.ConvertUnsignedChartoDataEnum(byte));
        case AttributeEnum::Checksum:
            return dexmor.ConvertChecksumEnumtoUnsignedChar(
                dexmor.ConvertUnsignedChartoChecksumEnum(byte));
        case AttributeEnum::Interface:
            return dexmor.ConvertRS232EnumtoUnsignedChar(
                dexmor.ConvertUnsignedChartoRS232Enum(byte));
        case AttributeEnum::ControlRts:
            return dexmor.ConvertControlRTSEnumtoUnsignedChar(
                dexmor.ConvertUnsignedChartoControlRTSEnum(byte));
        case AttributeEnum::RequireCts:
            return dexmor.ConvertRequireCTSEnumtoUnsignedChar(
                dexmor.ConvertUnsignedChartoRequireCTSEnum(byte));
    }
    return 0;
}

AttributeFile::ReadResult AttributeFile::read(const QString& path, AttributeSet& set) const {
    set = defaults();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return ReadResult::CannotOpen;
    const QByteArray bytes = file.read(static_cast<qint64>(layout_.fileLength));
    // A shorter file fails as a whole, before any byte is taken over; bytes beyond the layout's
    // length are ignored.
    if (bytes.size() != static_cast<qsizetype>(layout_.fileLength)) return ReadResult::Failed;
    for (const AttributeEntry& entry : layout_.entries) {
        // Only entry bytes come from the file. The header and bytes without an entry keep their
        // values from defaults(), and the file's codes are not compared here; matches() does that.
        set[entry.offset] = decode(entry, static_cast<std::uint8_t>(bytes[entry.offset]));
    }
    return ReadResult::Read;
}

bool AttributeFile::write(const QString& path, const AttributeSet& set) const {
    // The copy leaves the caller's set unchanged, and stamping also brings it to the layout's
    // length.
    AttributeSet image = set;
    stampHeader(image);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const auto written =
        file.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
    // The flush makes errors that surface only when buffered data reaches the file count as
    // failure.
    return written == static_cast<qint64>(image.size()) && file.flush();
}

}  // namespace kalvo::drivers
