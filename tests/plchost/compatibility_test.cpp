// Dexmor's conversion rule as the host asks it, and what happens without Dexmor.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/install_paths.h"
#include "host_test_support.h"
#include "plchost/dexmor_compatibility.h"

namespace kalvo {
namespace {

using test::hostUi;

// Two PLCs by manufacturer and model code, and whether addresses may be converted from the first
// to the second.
struct PairCase {
    int mfgA, modelA, mfgB, modelB;
    bool convertible;
};

TEST(DexmorCompatibility, AnswersTheRuleForInstalledAndOtherPairs) {
    // Sharing a manufacturer is not enough: 1:9 to 1:4 converts, 1:6 to 1:9 does not. A PLC paired
    // with itself, such as 34:1, also answers no.
    const PairCase cases[] = {
        {1, 9, 1, 4, true},    {1, 9, 1, 8, true},    {1, 8, 1, 4, true},   {1, 6, 1, 9, false},
        {31, 1, 31, 1, false}, {31, 3, 34, 1, false}, {1, 9, 31, 3, false}, {34, 1, 34, 1, false},
    };
    hostUi().clear();
    for (const auto& c : cases) {
        EXPECT_EQ(isConvertibleThroughDexmor(hostUi(), c.mfgA, c.modelA, c.mfgB, c.modelB),
                  c.convertible)
            << c.mfgA << ":" << c.modelA << " -> " << c.mfgB << ":" << c.modelB;
    }
    // A plain no is an answer, not an error, so it shows no message.
    EXPECT_TRUE(hostUi().texts().empty());
}

TEST(DexmorCompatibility, WithoutDexmorShowsP002AndSaysNo) {
    test::InstallFolder empty;
    // The InstallFolder constructor links Dexmor into the new folder, so the link has to be taken
    // out again to get a folder without it.
    std::filesystem::remove(empty.path() + "/" + InstallPaths::dexmorLibraryFileName());
    hostUi().clear();
    {
        // The inner block ends the override right after the call, which puts the process folder
        // back.
        test::InstallOverride elsewhere(empty.path());
        EXPECT_FALSE(isConvertibleThroughDexmor(hostUi(), 1, 9, 1, 4));
    }
    // Fatal, because the next check reads the first message.
    ASSERT_EQ(hostUi().texts(), std::vector<std::string>{"Error P002: Unable to load library : " +
                                                         InstallPaths::dexmorLibraryFileName()});
    EXPECT_EQ(hostUi().messages().front().icon, MessageIcon::Stop);
}

}  // namespace
}  // namespace kalvo
