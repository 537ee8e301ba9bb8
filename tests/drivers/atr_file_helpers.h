/*
 * Reads and writes whole files as byte vectors and builds the expected image of an attribute file,
 * so tests can compare a file on disk with a literal block.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace kalvo::test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes readBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty file.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = file.readAll();
    return Bytes(data.begin(), data.end());
}

inline bool writeBytes(const QString& path, const Bytes& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

// Header (codes, 29 reserved zeros, block length low byte first) then the block.
inline Bytes attributeFile(std::uint8_t mfg, std::uint8_t model,
                           std::initializer_list<std::uint8_t> block) {
    Bytes bytes{mfg, model, 0};
    bytes.resize(32, 0);
    // The length counts itself: 8 block bytes give 10, stored as 10, 0 at offsets 32 and 33.
    const auto length = static_cast<std::uint16_t>(block.size() + 2);
    bytes.push_back(static_cast<std::uint8_t>(length & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(length >> 8));
    bytes.insert(bytes.end(), block.begin(), block.end());
    return bytes;
}

}  // namespace kalvo::test
