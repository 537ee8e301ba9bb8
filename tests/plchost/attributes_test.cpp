// Default attributes through a temporary file of their own, and the driver
// image path.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "common/install_paths.h"
#include "host_test_support.h"
#include "model/project_plc.h"
#include "plchost/plc_manager.h"

namespace kalvo {
namespace {

using test::hostUi;
using test::stagedPlugin;

// Returns the file's raw bytes; binary mode prevents any newline translation. A file that cannot
// be opened gives an empty vector, not an error. The braces select the vector's range constructor,
// as iterators do not convert to bytes.
std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Expected size of a driver's default attributes, and their first two bytes, which hold the
// manufacturer and model codes.
struct DefaultsCase {
    const char* driver;
    std::size_t size;
    std::uint8_t mfg, model;
};

class DefaultAttributes : public ::testing::TestWithParam<DefaultsCase> {};

// Sorted, because directory iteration has no specified order and two listings are compared. It
// does not descend: dll and driver appear only as names.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Makes the defaults twice, once into a file named by the test and once through the project, and
// expects the same bytes from both.
TEST_P(DefaultAttributes, AreTheBytesOfThePlugInsDefaultFileAndLeaveNoFileBehind) {
    const DefaultsCase& c = GetParam();
    TVyPlcManager2 plc(stagedPlugin(c.driver), hostUi());
    test::InstallFolder scratch;
    const std::string reference = scratch.path() + "/reference.atr";
    // Written before the listing is taken, so reference.atr belongs to both listings and does not
    // count as left behind.
    ASSERT_TRUE(plc.createDefaultAttributeFile(reference));
    test::InstallOverride install(scratch.path());
    const auto before = filesIn(scratch.path());

    TVyProjectPlc project;
    // Filler that has to be replaced: were the defaults appended, the size and the first bytes
    // would be wrong.
    project.attributes = {0xAA, 0xBB};
    ASSERT_TRUE(plc.defaultAttributes(project));

    EXPECT_EQ(project.attributes, fileBytes(reference));
    // Fatal, since the next lines read the first two bytes.
    ASSERT_EQ(project.attributes.size(), c.size);
    EXPECT_EQ(project.attributes[0], c.mfg);
    EXPECT_EQ(project.attributes[1], c.model);
    EXPECT_EQ(filesIn(scratch.path()), before);
}

// temp.atr belongs to the settings dialog, and another copy of the program
// may have one open at this moment: making defaults neither reads it nor
// overwrites it.
TEST(DefaultAttributesMaking, LeavesTheSettingsDialogsTempAtrAlone) {
    TVyPlcManager2 plc(stagedPlugin("Korvo"), hostUi());
    test::InstallFolder scratch;
    test::InstallOverride install(scratch.path());
    // Has to be asked for after the override, so that the path lies in the scratch folder.
    const std::string dialogs = InstallPaths::temporaryAttributeFile();
    {
        // Another driver's file is planted on purpose. Its first byte is 1 while Korvo's is 34, so
        // reading it by mistake could not go unnoticed.
        TVyPlcManager2 orvane(stagedPlugin("Orvane"), hostUi());
        ASSERT_TRUE(orvane.createDefaultAttributeFile(dialogs));
    }
    const auto othersBytes = fileBytes(dialogs);

    TVyProjectPlc project;
    ASSERT_TRUE(plc.defaultAttributes(project));

    ASSERT_GE(project.attributes.size(), 2u);
    EXPECT_EQ(project.attributes[0], 34);  // Korvo's, not the Orvane file's
    EXPECT_EQ(fileBytes(dialogs), othersBytes);
}

// Sizes differ even within one manufacturer: Pellix needs 47 bytes where Orvane and Surrat need
// 41. Tavlin and Korvo share 46 and are told apart by their codes.
INSTANTIATE_TEST_SUITE_P(EveryLayout, DefaultAttributes,
                         ::testing::Values(DefaultsCase{"Orvane", 41, 1, 9},
                                           DefaultsCase{"Pellix", 47, 1, 4},
                                           DefaultsCase{"Surrat", 41, 1, 8},
                                           DefaultsCase{"Tavlin", 46, 31, 3},
                                           DefaultsCase{"Korvo", 46, 34, 1}));

// The fixture library loads but cannot make defaults. The project must keep its old bytes, and no
// file may appear at the temporary path.
TEST(DefaultAttributesFailure, WithoutTheExportTheProjectKeepsItsBytes) {
    TVyPlcManager2 plc(PLCHOST_FIXTURE_DIR "/NoValidate", hostUi());
    ASSERT_TRUE(plc.isLoaded());
    TVyProjectPlc project;
    project.attributes = {1, 2, 3};
    EXPECT_FALSE(plc.defaultAttributes(project));
    EXPECT_EQ(project.attributes, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_FALSE(plc.createDefaultAttributeFile(InstallPaths::temporaryAttributeFile()));
    EXPECT_FALSE(std::filesystem::exists(InstallPaths::temporaryAttributeFile()));
}

TEST(DefaultAttributesFailure, AFolderWhereNoTemporaryFileCanBeMadeLeavesTheProjectAlone) {
    TVyPlcManager2 plc(stagedPlugin("Orvane"), hostUi());
    test::InstallFolder scratch;
    // The subfolder is never created, so the plug-in is sound and only the place for the temporary
    // file is missing.
    test::InstallOverride install(scratch.path() + "/gone");
    TVyProjectPlc project;
    project.attributes = {1, 2, 3};
    EXPECT_FALSE(plc.defaultAttributes(project));
    EXPECT_EQ(project.attributes, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(DriverImagePath, IsTheDriverFolderImageOfTheDetails) {
    TVyPlcManager2 orvane(stagedPlugin("Orvane"), hostUi());
    // A marker that tells a path written by the call from one left alone; the failing call further
    // down has to return it untouched.
    std::string path = "unchanged";
    ASSERT_TRUE(orvane.driverImagePath(path));
    EXPECT_EQ(path, InstallPaths::installDir() + "/driver/AB_SLC5_DF1_FD.plx");

    TVyPlcManager2 korvo(stagedPlugin("Korvo"), hostUi());
    // Reuses the string that still holds Orvane's path, so the call has to replace it and not add
    // to it.
    ASSERT_TRUE(korvo.driverImagePath(path));
    EXPECT_EQ(path, InstallPaths::installDir() + "/driver/KorvoModbus.plx");

    // No details, no image.
    TVyPlcManager2 missing("/nonexistent/Nothing", hostUi());
    path = "unchanged";
    EXPECT_FALSE(missing.driverImagePath(path));
    EXPECT_EQ(path, "unchanged");
    TVyPlcManager2 fixture(PLCHOST_FIXTURE_DIR "/NoValidate", hostUi());
    EXPECT_FALSE(fixture.driverImagePath(path));
}

TEST(PlugInIdentity, NameAndDetailsThroughTheManager) {
    TVyPlcManager2 tavlin(stagedPlugin("Tavlin"), hostUi());
    EXPECT_EQ(tavlin.driverName(), "Veltro  Modbus (Koyo addressing) - Rev B");
    const PLC_DETAILS details = tavlin.details();
    EXPECT_STREQ(details.displayName, "Veltro  Modbus (Koyo addressing) - Rev B");
    EXPECT_EQ(details.mfgCode, 31);
    EXPECT_EQ(details.modelCode, 3);
    // The same 6 that the host records as the encoded length of a Tavlin address.
    EXPECT_EQ(details.encodedAddressLength, 6);

    TVyPlcManager2 missing("/nonexistent/Nothing", hostUi());
    EXPECT_FALSE(missing.isLoaded());
    // Without a library the manager can still be asked: it answers with an empty name and zeroed
    // details, so callers must look at isLoaded() to tell that apart from a driver.
    EXPECT_EQ(missing.driverName(), "");
    EXPECT_EQ(missing.details().mfgCode, 0);
    EXPECT_STREQ(missing.details().displayName, "");
}

}  // namespace
}  // namespace kalvo
