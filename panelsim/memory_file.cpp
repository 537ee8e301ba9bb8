/*
 * Saves a simulated panel's kept state as lines of space-separated fields and reads it back.
 * save() writes the header, identity, firmware, byte items and messages; load() demands the header
 * first, then takes the other lines in whatever order they come, through readLine(). One bad line
 * or a missing identity rejects the whole file, while other absent items keep their default
 * values. kByteItems serves both directions, so a plain byte item added there is both written and
 * read.
 */
#include "memory_file.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <cctype>

namespace kalvo::sim_memory_file {
namespace {

constexpr const char* kMagic = "kalvo-panelsim-memory 1";
// Stands for no bytes. readLine() gets its fields with empty parts skipped, so an empty hex text
// would vanish and leave the line one field short.
constexpr const char* kEmptyBytes = "-";

using Bytes = std::vector<std::uint8_t>;

// The items of a memory file, each with the bytes it keeps.
struct ByteItem {
    const char* name;
    // A pointer to member, so one table entry names both the field save() reads and the one
    // readLine() fills.
    Bytes TVySimMemory::*field;
};
constexpr ByteItem kByteItems[] = {
    {"sysattr", &TVySimMemory::systemAttributes},
    {"map", &TVySimMemory::mapData},
    {"driver", &TVySimMemory::driverImage},
    {"plcattr", &TVySimMemory::plcAttributes},
};

QByteArray hexOf(const Bytes& bytes) {
    if (bytes.empty()) return kEmptyBytes;
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()))
        .toHex();
}

std::optional<Bytes> bytesOf(const QString& text) {
    if (text == kEmptyBytes) return Bytes{};
    const QByteArray hex = text.toLatin1();
    // Two digits make a byte: "0aff" gives 2 bytes, "0af" is refused.
    if (hex.size() % 2 != 0) return std::nullopt;
    // QByteArray::fromHex() skips characters that are not hex digits, so they have to be refused
    // before it runs.
    for (char c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
    const QByteArray raw = QByteArray::fromHex(hex);
    return Bytes(raw.begin(), raw.end());
}

std::optional<int> numberOf(const QString& text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high) return std::nullopt;
    return value;
}

QByteArray identityLine(const TVyStatusIdFields& id) {
    // The two char fields go through uint8_t, so a value above 127 is written as 128 to 255 even
    // where char is signed, which keeps it in the range readIdentity() accepts. 'A' is written as
    // 65.
    return QString("identity %1 %2 %3 %4 %5 %6 %7\n")
        .arg(id.model)
        .arg(static_cast<int>(static_cast<std::uint8_t>(id.firmwareMajor)))
        .arg(id.firmwareMinor)
        .arg(id.memoryKb)
        .arg(id.plcMfgCode)
        .arg(id.plcModelCode)
        .arg(static_cast<int>(static_cast<std::uint8_t>(id.plcRevision)))
        .toLatin1();
}

bool readIdentity(const QStringList& fields, TVyStatusIdFields& id) {
    if (fields.size() != 8) return false;
    // Collected first and assigned after, so a bad number leaves id untouched.
    int values[7];
    for (int i = 0; i < 7; ++i) {
        const std::optional<int> value = numberOf(fields[i + 1], 0, 255);
        if (!value) return false;
        values[i] = *value;
    }
    id.model = values[0];
    id.firmwareMajor = static_cast<char>(values[1]);
    id.firmwareMinor = static_cast<std::uint8_t>(values[2]);
    id.memoryKb = static_cast<std::uint8_t>(values[3]);
    id.plcMfgCode = static_cast<std::uint8_t>(values[4]);
    id.plcModelCode = static_cast<std::uint8_t>(values[5]);
    id.plcRevision = static_cast<char>(values[6]);
    return true;
}

// One line into `panel`; false for a line no memory file has.
bool readLine(const QStringList& fields, TVySimKeptPanel& panel, bool& identitySeen) {
    const QString& name = fields.value(0);
    if (name == "identity") {
        identitySeen = readIdentity(fields, panel.identity);
        return identitySeen;
    }
    if (name == "firmware" && fields.size() == 3) {
        const std::optional<int> intact = numberOf(fields[1], 0, 1);
        std::optional<Bytes> image = bytesOf(fields[2]);
        if (!intact || !image) return false;
        panel.firmware = {std::move(*image), *intact == 1};
        return true;
    }
    if (name == "message" && fields.size() == 3) {
        const std::optional<int> number = numberOf(fields[1], TVySimMemory::kFirstMessageNumber,
                                                   TVySimMemory::kLastMessageNumber);
        std::optional<Bytes> stored = bytesOf(fields[2]);
        // A stored message must have bytes, so "message 12 -" is refused.
        if (!number || !stored || stored->empty()) return false;
        panel.memory.messages[*number] = std::move(*stored);
        return true;
    }
    for (const ByteItem& item : kByteItems) {
        // A known name with the wrong number of fields matches nothing and ends at the final
        // false.
        if (name != item.name || fields.size() != 2) continue;
        std::optional<Bytes> bytes = bytesOf(fields[1]);
        if (!bytes) return false;
        panel.memory.*item.field = std::move(*bytes);
        return true;
    }
    return false;
}

}  // namespace

std::optional<TVySimKeptPanel> load(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // trimmed() drops the line end, so a CR LF file passes too.
    if (file.readLine().trimmed() != kMagic) return std::nullopt;
    TVySimKeptPanel panel;
    bool identitySeen = false;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (line.isEmpty()) continue;
        if (!readLine(line.split(' ', Qt::SkipEmptyParts), panel, identitySeen)) {
            return std::nullopt;
        }
    }
    if (!identitySeen) return std::nullopt;
    return panel;
}

bool save(const std::string& path, const TVySimKeptPanel& panel) {
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray text = QByteArray(kMagic) + "\n";
    text += identityLine(panel.identity);
    text += "firmware " + QByteArray::number(panel.firmware.intact ? 1 : 0) + " " +
            hexOf(panel.firmware.image) + "\n";
    for (const ByteItem& item : kByteItems) {
        text += QByteArray(item.name) + " " + hexOf(panel.memory.*item.field) + "\n";
    }
    for (const auto& [number, stored] : panel.memory.messages) {
        text += "message " + QByteArray::number(number) + " " + hexOf(stored) + "\n";
    }
    file.write(text);
    // QSaveFile writes to a temporary file and only commit() puts it in place, so a failure leaves
    // the old file. commit() also fails after a write error, so write() needs no test of its own.
    return file.commit();
}

}  // namespace kalvo::sim_memory_file
