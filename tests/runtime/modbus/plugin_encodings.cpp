/*
 * Loads the named plug-in anew for each request and asks it directly for an address encoding or a
 * default attribute file. Failed expectations are recorded without stopping the test, so callers
 * can still receive an empty result.
 */
#include "plugin_encodings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>

#include "loaded_plugin.h"

namespace kalvo::test {

std::vector<std::uint8_t> encodedBy(const QString& plugin, const std::string& text) {
    LoadedPlugin loaded(plugin);
    EXPECT_TRUE(loaded.isLoaded()) << loaded.errorString().toStdString();
    if (!loaded.isLoaded()) return {};
    PLC_DETAILS details{};
    loaded.details(&details);
    OwnedAddressInfo address;
    if (!loaded.validateText(text, address.info, true)) return {};
    const std::uint8_t* block = address.info.encodedAddress;
    // Copies the block while `address` still exists; the length comes from the plug-in's details.
    return {block, block + details.encodedAddressLength};
}

PlcPoint pointEncodedBy(const QString& plugin, const std::string& text, std::int32_t valueKind) {
    PlcPoint point{text, {}, encodedBy(plugin, text), valueKind, {}};
    EXPECT_FALSE(point.encoded.empty()) << plugin.toStdString() << " refuses " << text;
    return point;
}

std::vector<std::uint8_t> defaultAttributes(const QString& plugin) {
    LoadedPlugin loaded(plugin);
    QTemporaryDir folder;
    const std::string path = folder.filePath("default.atr").toStdString();
    // The null check keeps an absent entry point from being called; with no file written, the
    // stream yields an empty vector.
    EXPECT_TRUE(loaded.atrCreateDefault && loaded.atrCreateDefault(path.c_str()))
        << plugin.toStdString();
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace kalvo::test
