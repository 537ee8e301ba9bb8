// Identity, details and attribute files of the DF1 plug-ins.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstring>
#include <string>

#include "atr_file_helpers.h"
#include "loaded_plugin.h"
#include "message_capture.h"

namespace kalvo::test {
namespace {

// Checks, for each of the three plug-ins, the exported identity, the details structure and the
// functions that create, find and match attribute files. One table row holds the expected values
// of a plug-in, and each test runs once per row with its own LoadedPlugin and temporary folder.
// The manufacturer and model codes tie the parts together: they are exported, repeated in the
// details and written as the first two bytes of the file, where matching looks for them.
struct IdentityCase {
    const char* plugin;
    const char* displayName;
    std::uint8_t model;
    const char* modelName;
    const char* protocolName;
    const char* driverImage;
    std::int32_t addressHelp;
    std::int32_t dialogHelp;
    bool exportsLaunchKalvo;
    Bytes defaults;
};

// Models 9 and 8 share one set of default values and differ just in the model byte, while Pellix
// has its own, longer layout.
const IdentityCase kIdentities[] = {
    {"Orvane", "Allen-Bradley SLC 500 DF1(Full Duplex) - Rev A", 9, "SLC 500", "DF1(Full Duplex)",
     "AB_SLC5_DF1_FD", 0x30045, 0x30040, true, attributeFile(1, 9, {4, 2, 0, 0, 0, 30, 0})},
    {"Pellix", "Allen-Bradley SLC 500/MicroLogix DF1(Half Duplex) - Rev A", 4, "SLC 500/MicroLogix",
     "DF1(Half Duplex)", "AB_Slc5_Df1", 0x30015, 0x30010, true,
     attributeFile(1, 4, {0, 1, 1, 4, 0, 0, 1, 0, 0, 0, 0, 30, 0})},
    {"Surrat", "Allen-Bradley MicroLogix DF1(Full Duplex) - Rev A", 8, "MicroLogix",
     "DF1(Full Duplex)", "AB_ML_SLC5_DF1", 0x30035, 0x30030, false,
     attributeFile(1, 8, {4, 2, 0, 0, 0, 30, 0})},
};

class Abdf1Plugin : public ::testing::TestWithParam<IdentityCase> {
  protected:
    void SetUp() override {
        plugin_ = std::make_unique<LoadedPlugin>(GetParam().plugin);
        ASSERT_TRUE(plugin_->isLoaded()) << plugin_->errorString().toStdString();
        ASSERT_TRUE(dir_.isValid());
    }
    std::string path(const char* name) const { return dir_.filePath(name).toStdString(); }

    std::unique_ptr<LoadedPlugin> plugin_;
    QTemporaryDir dir_;
};

TEST_P(Abdf1Plugin, ExportsItsIdentity) {
    const IdentityCase& c = GetParam();
    ASSERT_NE(plugin_->name, nullptr);
    EXPECT_STREQ(plugin_->name, c.displayName);
    EXPECT_EQ(*plugin_->mfgCode, 1);
    EXPECT_EQ(*plugin_->modelCode, c.model);
    EXPECT_EQ(*plugin_->protocolCode, 0);
    // These four share one signature, so a single loop covers them.
    for (AtrPathFn fn :
         {plugin_->atrExists, plugin_->atrMatches, plugin_->atrCreateDefault, plugin_->launch}) {
        EXPECT_NE(fn, nullptr);
    }
    EXPECT_NE(plugin_->details, nullptr);
    EXPECT_NE(plugin_->validateSilent, nullptr);
    EXPECT_NE(plugin_->rebuildSilent, nullptr);
    // Compared as a yes or no, so an unexpected export from Surrat fails just as a missing one
    // from the others does.
    EXPECT_EQ(plugin_->launchKalvo != nullptr, c.exportsLaunchKalvo);
}

TEST_P(Abdf1Plugin, FillsEveryDetail) {
    const IdentityCase& c = GetParam();
    // Zeroed first, so a field the plug-in leaves out shows up as empty or 0 and not as a stray
    // value.
    PLC_DETAILS details{};
    plugin_->details(&details);
    EXPECT_STREQ(details.displayName, c.displayName);
    EXPECT_STREQ(details.driverImageName, c.driverImage);
    EXPECT_EQ(details.mfgCode, 1);
    EXPECT_EQ(details.modelCode, c.model);
    EXPECT_EQ(details.protocolCode, 0);
    EXPECT_STREQ(details.mfgName, "Allen-Bradley");
    EXPECT_STREQ(details.modelName, c.modelName);
    EXPECT_STREQ(details.protocolName, c.protocolName);
    EXPECT_STREQ(details.helpFileName, "abPlcs.hlp");
    EXPECT_EQ(details.addressHelpContext, c.addressHelp);
    EXPECT_EQ(details.dialogHelpContext, c.dialogHelp);
    EXPECT_EQ(details.encodedAddressLength, 7);
    EXPECT_EQ(details.sizeValue2, 6);
    EXPECT_EQ(details.sizeValue3, 4);
    EXPECT_EQ(details.sizeValue4, 2);
    EXPECT_EQ(details.sizeValue5, 1);
    EXPECT_EQ(details.flag1, 1);
    EXPECT_EQ(details.flag2, 1);
    EXPECT_EQ(details.flag3, 1);
}

TEST_P(Abdf1Plugin, WritesDefaultAttributesByteForByte) {
    const std::string file = path("plc.atr");
    ASSERT_TRUE(plugin_->atrCreateDefault(file.c_str()));
    EXPECT_EQ(readBytes(QString::fromStdString(file)), GetParam().defaults);
    // An existing longer file is truncated to the layout's length.
    ASSERT_TRUE(writeBytes(QString::fromStdString(file), Bytes(100, 0x77)));
    ASSERT_TRUE(plugin_->atrCreateDefault(file.c_str()));
    EXPECT_EQ(readBytes(QString::fromStdString(file)), GetParam().defaults);
}

// There are two kinds of failure: an empty or null path gives a message each time, while a file
// that can't be created just makes the call return false, so callers have to check the result.
TEST_P(Abdf1Plugin, CreateRefusesEmptyAndUnwritablePaths) {
    MessageCapture capture;
    EXPECT_FALSE(plugin_->atrCreateDefault(""));
    EXPECT_FALSE(plugin_->atrCreateDefault(nullptr));
    ASSERT_EQ(capture.messages.size(), 2u);
    EXPECT_EQ(capture.messages[0].text,
              "Error M03_7:  Unable to save PLC attributes file (*.atr).");
    capture.clear();
    EXPECT_FALSE(plugin_->atrCreateDefault(path("missing/plc.atr").c_str()));
    EXPECT_TRUE(capture.messages.empty()) << "an uncreatable file fails without a message";
}

TEST_P(Abdf1Plugin, ExistsAndMatchesLookAtTheFileItself) {
    const QString file = QString::fromStdString(path("plc.atr"));
    const std::string name = file.toStdString();
    EXPECT_FALSE(plugin_->atrExists(name.c_str()));
    EXPECT_FALSE(plugin_->atrMatches(name.c_str()));
    EXPECT_FALSE(plugin_->atrExists(""));

    // Two bytes are too few to hold the settings but enough to match, so a match doesn't promise a
    // readable file.
    ASSERT_TRUE(writeBytes(file, {1, GetParam().model}));
    EXPECT_TRUE(plugin_->atrExists(name.c_str()));
    EXPECT_TRUE(plugin_->atrMatches(name.c_str())) << "only bytes 0 and 1 are compared";

    ASSERT_TRUE(writeBytes(file, {1}));
    EXPECT_TRUE(plugin_->atrExists(name.c_str()));
    EXPECT_FALSE(plugin_->atrMatches(name.c_str())) << "a file shorter than two bytes";

    // Gives 4 for Orvane and 9 for the other two, so it is never the plug-in's own model.
    const std::uint8_t otherModel = GetParam().model == 9 ? 4 : 9;
    ASSERT_TRUE(writeBytes(file, attributeFile(1, otherModel, {4, 2, 0, 0, 0, 30, 0})));
    EXPECT_FALSE(plugin_->atrMatches(name.c_str()));
    // The model is right here but the manufacturer is 31 in place of 1: both bytes have to agree.
    ASSERT_TRUE(writeBytes(file, attributeFile(31, GetParam().model, {4, 2, 0, 0, 0, 30, 0})));
    EXPECT_FALSE(plugin_->atrMatches(name.c_str()));
}

// Names each test after its plug-in. GoogleTest needs these names to be unique, so a second row
// for the same plug-in would call for a different generator.
INSTANTIATE_TEST_SUITE_P(Plugins, Abdf1Plugin, ::testing::ValuesIn(kIdentities),
                         [](const auto& info) { return std::string(info.param.plugin); });

}  // namespace
}  // namespace kalvo::test
