// Who the Korvo plug-in says it is, and its attribute file on disk.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

#include "atr_file_helpers.h"
#include "loaded_plugin.h"

namespace kalvo::test {
namespace {

// Slave 1, 9600, even, one stop bit, no RS 485/RTS/CTS, 64 registers, 64 coils,
// 3 s timeout, no poll time, RTU.
const Bytes kKorvoDefaults = attributeFile(34, 1, {1, 3, 2, 0, 0, 0, 0, 3, 3, 30, 0, 0});

// Calls the exports directly and opens no dialog, so it needs neither a driver nor a message
// capture.
class KorvoIdentity : public ::testing::Test {
  protected:
    void SetUp() override {
        plugin_ = std::make_unique<LoadedPlugin>("Korvo");
        ASSERT_TRUE(plugin_->isLoaded()) << plugin_->errorString().toStdString();
        ASSERT_TRUE(dir_.isValid());
    }
    // Returns a string by value. Callers keep it in a local, or use c_str() within the same
    // expression, so the pointer stays valid during the call.
    std::string path(const char* name) const { return dir_.filePath(name).toStdString(); }

    std::unique_ptr<LoadedPlugin> plugin_;
    QTemporaryDir dir_;
};

TEST_F(KorvoIdentity, NameAndCodes) {
    // The data exports are pointers into the loaded library and null when a symbol is missing, so
    // each is checked before it is read.
    ASSERT_NE(plugin_->name, nullptr);
    EXPECT_STREQ(plugin_->name, "Korvo  Modbus - Rev C");
    ASSERT_NE(plugin_->mfgCode, nullptr);
    ASSERT_NE(plugin_->modelCode, nullptr);
    ASSERT_NE(plugin_->protocolCode, nullptr);
    EXPECT_EQ(*plugin_->mfgCode, 34);
    EXPECT_EQ(*plugin_->modelCode, 1);
    EXPECT_EQ(*plugin_->protocolCode, 0);
    EXPECT_NE(plugin_->launchKalvo, nullptr);
}

TEST_F(KorvoIdentity, DetailsRecord) {
    ASSERT_NE(plugin_->details, nullptr);
    PLC_DETAILS details;
    // A non-zero fill makes the zero and empty expectations count: protocolCode 0, flag2 0 and the
    // empty modelName pass only if the plug-in wrote them.
    std::memset(&details, 0xEE, sizeof details);
    details.modelName[0] = 'x';
    plugin_->details(&details);
    EXPECT_STREQ(details.displayName, "Korvo  Modbus - Rev C");
    EXPECT_STREQ(details.driverImageName, "KorvoModbus");
    EXPECT_EQ(details.mfgCode, 34);
    EXPECT_EQ(details.modelCode, 1);
    EXPECT_EQ(details.protocolCode, 0);
    EXPECT_STREQ(details.mfgName, "Korvo");
    EXPECT_STREQ(details.modelName, "");
    EXPECT_STREQ(details.protocolName, "Modbus");
    EXPECT_STREQ(details.helpFileName, "Korvo.hlp");
    EXPECT_EQ(details.addressHelpContext, 0x30005);
    EXPECT_EQ(details.dialogHelpContext, 0x30000);
    EXPECT_EQ(details.encodedAddressLength, 5);
    EXPECT_EQ(details.sizeValue2, 4);
    EXPECT_EQ(details.sizeValue3, 2);
    EXPECT_EQ(details.sizeValue4, 1);
    EXPECT_EQ(details.sizeValue5, 1);
    EXPECT_EQ(details.flag1, 1);
    EXPECT_EQ(details.flag2, 0);
    EXPECT_EQ(details.flag3, 0);
}

TEST_F(KorvoIdentity, DefaultAttributeFileByteForByte) {
    const std::string file = path("plc.atr");
    // Starts from a longer file. The plug-in has to truncate it, or 54 of the 100 old bytes would
    // remain after the 46 new ones.
    ASSERT_TRUE(writeBytes(QString::fromStdString(file), Bytes(100, 0x77)));
    ASSERT_TRUE(plugin_->atrCreateDefault(file.c_str()));
    const Bytes written = readBytes(QString::fromStdString(file));
    EXPECT_EQ(written.size(), 46u);
    EXPECT_EQ(written, kKorvoDefaults);
    EXPECT_TRUE(plugin_->atrExists(file.c_str()));
    EXPECT_TRUE(plugin_->atrMatches(file.c_str()));
}

// The first two bytes decide: 34 and 1 match whatever follows, even in a file of three bytes. A
// file too short to hold both codes exists but does not match.
TEST_F(KorvoIdentity, OnlyFilesWithKorvoCodesMatch) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool matches;
    };
    const Case cases[] = {
        {"korvo-protocol-ignored.atr", {34, 1, 9}, true},
        {"tavlin.atr", attributeFile(31, 3, {1, 3, 2, 0, 0, 0, 0, 3, 3, 30, 0, 0}), false},
        {"other-model.atr", {34, 2, 0}, false},
        {"one-byte.atr", {34}, false},
        {"empty.atr", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = path(c.name);
        ASSERT_TRUE(writeBytes(QString::fromStdString(file), c.bytes));
        EXPECT_TRUE(plugin_->atrExists(file.c_str()));
        // The export returns an integer, so it is reduced to a bool before the comparison.
        EXPECT_EQ(plugin_->atrMatches(file.c_str()) != 0, c.matches);
    }
    EXPECT_FALSE(plugin_->atrExists(path("missing.atr").c_str()));
    // A missing file is answered with false, like one with other codes.
    EXPECT_FALSE(plugin_->atrMatches(path("missing.atr").c_str()));
}

}  // namespace
}  // namespace kalvo::test
