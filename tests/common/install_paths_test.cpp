/*
 * Checks where the program looks for its install folder and the paths built on it. The folder
 * comes from the override, then from the machine store, then from the program's own folder.
 */
#include "common/install_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/settings_store.h"
#include "config_dir_fixture.h"

namespace kalvo {
namespace {

class InstallPathsTest : public ConfigDirTest {
  protected:
    // The override is static and would reach into later tests, so it is cleared before the base
    // class restores the environment.
    void TearDown() override {
        InstallPaths::setOverride("");
        ConfigDirTest::TearDown();
    }
};

// Trailing slashes are cut off, however many there are, since the paths below add their own.
TEST_F(InstallPathsTest, OverrideWinsOverTheMachineStore) {
    MachineSettings().setText("Install Dir", "/opt/registered");
    InstallPaths::setOverride("/opt/kalvo//");
    EXPECT_EQ(InstallPaths::installDir(), "/opt/kalvo");
    InstallPaths::setOverride("");
    EXPECT_EQ(InstallPaths::installDir(), "/opt/registered");
}

// An entry that is absent and one that is blank both lead to the program's folder. equivalent()
// compares the folders themselves, so links and spelling do not matter.
TEST_F(InstallPathsTest, FallsBackToTheProgramsFolder) {
    EXPECT_TRUE(std::filesystem::equivalent(InstallPaths::installDir(), KALVO_TEST_BINARY_DIR));
    MachineSettings().setText("Install Dir", "");
    EXPECT_TRUE(std::filesystem::equivalent(InstallPaths::installDir(), KALVO_TEST_BINARY_DIR));
}

// Only the plugin folder ends in a slash; code that appends to the others has to add one.
TEST_F(InstallPathsTest, FoldersAndFilesBelowTheInstallFolder) {
    InstallPaths::setOverride("/opt/kalvo");
    const std::string suffix = InstallPaths::pluginSuffix();
    EXPECT_EQ(InstallPaths::pluginDir(), "/opt/kalvo/dll/");
    EXPECT_EQ(InstallPaths::temporaryAttributeFile(), "/opt/kalvo/temp.atr");
    EXPECT_EQ(InstallPaths::driverImagePath("AB_DF1"), "/opt/kalvo/driver/AB_DF1.plx");
    EXPECT_EQ(InstallPaths::projectDir(), "/opt/kalvo/Project");
    EXPECT_EQ(InstallPaths::firmwareDir(), "/opt/kalvo/Firmware");
    EXPECT_EQ(InstallPaths::dexmorLibraryPath(),
              "/opt/kalvo/" + InstallPaths::dexmorLibraryFileName());
#if defined(_WIN32)
    EXPECT_EQ(suffix, ".dll");
    EXPECT_EQ(InstallPaths::dexmorLibraryFileName(), "Dexmor.dll");
#elif !defined(__APPLE__)
    EXPECT_EQ(suffix, ".so");
    EXPECT_EQ(InstallPaths::dexmorLibraryFileName(), "libDexmor.so");
#endif
}

}  // namespace
}  // namespace kalvo
