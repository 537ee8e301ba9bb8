// Discovery of the installed drivers and the lookups by codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/install_paths.h"
#include "common/vy_exception.h"
#include "host_test_support.h"
#include "plchost/driver_catalog.h"
#include "plchost/driver_discovery.h"
#include "plchost/plugin_lookup.h"

namespace kalvo {
namespace {

using test::InstallFolder;

const std::string kSuffix = InstallPaths::pluginSuffix();
// Shared by the tests that expect Orvane; the displayed name has to match to the letter.
constexpr const char* kOrvaneName = "Allen-Bradley SLC 500 DF1(Full Duplex) - Rev A";

// Keeps catalog order and duplicates, so a comparison checks both sequence and count.
std::vector<std::string> names(const DriverCatalog& catalog) {
    std::vector<std::string> result;
    for (const auto& entry : catalog.entries()) result.push_back(entry.name);
    return result;
}

// The letters A to G in the file names fix the search order, so each surviving driver has a known
// position. Libraries without a usable name, a text file posing as a library and a plug-in under a
// foreign suffix all drop out, while one that merely lacks validation stays.
TEST(DriverDiscovery, LeavesOutWhatIsNoDriverAndKeepsFileNameOrder) {
    InstallFolder folder;
    folder.linkPlugin("Tavlin", "A-Tavlin" + kSuffix);
    folder.copyFile(PLCHOST_FIXTURE_DIR "/NoName" + kSuffix, "dll/B-NoName" + kSuffix);
    folder.copyFile(PLCHOST_FIXTURE_DIR "/EmptyName" + kSuffix, "dll/C-EmptyName" + kSuffix);
    folder.writeFile("dll/D-NotALibrary" + kSuffix, "plain text");
    folder.copyFile(PLCHOST_FIXTURE_DIR "/NoValidate" + kSuffix, "dll/E-NoValidate" + kSuffix);
    folder.linkPlugin("Orvane", "F-Orvane" + kSuffix);
    folder.linkPlugin("Korvo", "G-Korvo.txt");  // not a plug-in file name

    const DriverCatalog catalog = discoverDrivers(folder.pluginDir());

    EXPECT_EQ(names(catalog),
              (std::vector<std::string>{"Veltro  Modbus (Koyo addressing) - Rev B",
                                        "Fixture Without Validation", kOrvaneName}));
    // Fatal, since the next line indexes the third entry.
    ASSERT_EQ(catalog.entries().size(), 3u);
    EXPECT_EQ(catalog.entries()[2].path, folder.pluginDir() + "F-Orvane" + kSuffix);
    // Positions count only the drivers kept: F-Orvane is the sixth file made but sits at position
    // 2.
    EXPECT_EQ(catalog.position(31, 3), 0u);
    EXPECT_EQ(catalog.position(90, 3), 1u);
    EXPECT_EQ(catalog.position(1, 9), 2u);
    EXPECT_FALSE(catalog.position(90, 1));  // NoName's codes
    EXPECT_FALSE(catalog.position(90, 2));  // EmptyName's codes
}

// Two files with identical codes stay listed as two entries, but a lookup by codes can lead to
// only one. The catalog and the folder search settle this in opposite ways.
TEST(DriverDiscovery, TheLaterOfTwoPlugInsWithTheSameCodesOwnsTheKey) {
    InstallFolder folder;
    // Copies under two names, so that the folder holds two separate library files.
    folder.copyPlugin("Orvane", "First" + kSuffix);
    folder.copyPlugin("Orvane", "Second" + kSuffix);

    DriverDiscovery discovery(folder.pluginDir());
    const DriverCatalog& catalog = discovery.catalog();

    EXPECT_EQ(names(catalog), (std::vector<std::string>{kOrvaneName, kOrvaneName}));
    ASSERT_NE(catalog.find(1, 9), nullptr);
    // Second sorts after First, so its entry takes over the key 1:9.
    EXPECT_EQ(catalog.find(1, 9)->path, folder.pluginDir() + "Second" + kSuffix);

    // The folder search stops at the first match instead, and drops the suffix.
    const FoundPlugin found = findPluginByCodes(folder.pluginDir(), 1, 9);
    EXPECT_EQ(found.name, kOrvaneName);
    EXPECT_EQ(found.path, folder.pluginDir() + "First");
}

TEST(DriverDiscovery, AMissingFolderGivesAnEmptyCatalog) {
    DriverDiscovery discovery("/nonexistent/kalvo/dll/");
    EXPECT_TRUE(discovery.catalog().empty());
    EXPECT_FALSE(discovery.catalog().position(1, 9));
}

// The table is in file name order, because each row is compared with the catalog entry at the same
// index. A new staged driver needs its row at the right alphabetical place.
TEST(DriverDiscovery, FindsEveryStagedDriverWithItsCodes) {
    struct Expected {
        const char* file;
        const char* name;
        int mfg;
        int model;
    } const drivers[] = {
        {"Korvo", "Korvo  Modbus - Rev C", 34, 1},
        {"Orvane", kOrvaneName, 1, 9},
        {"Pellix", "Allen-Bradley SLC 500/MicroLogix DF1(Half Duplex) - Rev A", 1, 4},
        {"Surrat", "Allen-Bradley MicroLogix DF1(Full Duplex) - Rev A", 1, 8},
        {"Tavlin", "Veltro  Modbus (Koyo addressing) - Rev B", 31, 3},
    };
    DriverDiscovery discovery(InstallPaths::pluginDir());
    const DriverCatalog& catalog = discovery.catalog();
    // Fatal on a mismatch, so the loop below cannot index past the entries.
    ASSERT_EQ(catalog.entries().size(), std::size(drivers));
    for (std::size_t i = 0; i < std::size(drivers); ++i) {
        const DriverEntry& entry = catalog.entries()[i];
        EXPECT_EQ(entry.name, drivers[i].name);
        EXPECT_EQ(entry.path, InstallPaths::pluginDir() + drivers[i].file + kSuffix);
        EXPECT_EQ(catalog.position(drivers[i].mfg, drivers[i].model), i) << drivers[i].file;
    }
}

TEST(PlcByCodes, InstalledCodesGiveNameAndPathOthersTheP007Text) {
    DriverDiscovery discovery(InstallPaths::pluginDir());
    const DriverEntry& tavlin = requireInstalledPlc(discovery.catalog(), 31, 3);
    EXPECT_EQ(tavlin.name, "Veltro  Modbus (Koyo addressing) - Rev B");
    EXPECT_EQ(tavlin.path, InstallPaths::pluginDir() + "Tavlin" + kSuffix);

    struct {
        int mfg;
        int model;
        // Model 300 does not fit in a byte, where it would become 300 - 256 = 44; the text has to
        // show the number that was asked for.
        const char* text;
    } const missing[] = {
        {31, 2,
         "Error P007: PLC dll for this PLC (Manufacturer ID : 31, Model ID : 2)\nnot found in this "
         "system"},
        {1, 300,
         "Error P007: PLC dll for this PLC (Manufacturer ID : 1, Model ID : 300)\nnot found in "
         "this system"},
    };
    for (const auto& m : missing) {
        try {
            requireInstalledPlc(discovery.catalog(), m.mfg, m.model);
            // Reached only when the call returns normally; without it a missing exception would
            // pass unnoticed.
            ADD_FAILURE() << "no P007 for " << m.mfg << ":" << m.model;
        } catch (const TVyException& e) {
            EXPECT_EQ(e.text(), m.text);
        }
    }
}

// Without a folder argument the search runs in the installed plug-in folder. As in the two-copies
// test, the path comes back without its suffix.
TEST(PlcByCodes, FolderSearchFindsTheFirstMatchOrNothing) {
    const FoundPlugin surrat = findPluginByCodes(1, 8);
    EXPECT_EQ(surrat.name, "Allen-Bradley MicroLogix DF1(Full Duplex) - Rev A");
    EXPECT_EQ(surrat.path, InstallPaths::pluginDir() + "Surrat");

    // No match is reported by an empty name and path, not by an exception as in
    // requireInstalledPlc().
    const FoundPlugin none = findPluginByCodes(1, 99);
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(none.path, "");
}

}  // namespace
}  // namespace kalvo
