#include <gtest/gtest.h>

#include <QLibrary>

#include "dexmor/dexmor.h"

namespace {

struct Pair {
    unsigned char mfgA, modelA, mfgB, modelB;
    bool convertible;
};

const Pair kPairs[] = {
    // Manufacturer 1: one family of four models, and model 6 alone.
    {1, 9, 1, 4, true},
    {1, 4, 1, 8, true},
    {1, 8, 1, 9, true},
    {1, 1, 1, 9, true},
    {1, 9, 1, 9, true},
    {1, 6, 1, 6, true},
    {1, 6, 1, 9, false},
    {1, 9, 1, 6, false},
    {1, 2, 1, 2, false},
    // Manufacturer 31: models 1 and 2 into each other only.
    {31, 1, 31, 2, true},
    {31, 2, 31, 1, true},
    {31, 1, 31, 1, false},
    {31, 3, 31, 3, false},
    {31, 1, 31, 3, false},
    // Different manufacturers, or any other manufacturer.
    {1, 9, 31, 9, false},
    {31, 1, 1, 1, false},
    {34, 1, 34, 1, false},
    {0, 0, 0, 0, false},
};

TEST(Compatibility, FollowsTheFamilies) {
    const CDexmor dexmor;
    for (const auto& p : kPairs) {
        EXPECT_EQ(dexmor.IsPLCConvertible(p.mfgA, p.modelA, p.mfgB, p.modelB), p.convertible)
            << int(p.mfgA) << ":" << int(p.modelA) << " -> " << int(p.mfgB) << ":" << int(p.modelB);
    }
}

// The host loads the library by name for this one function.
TEST(Compatibility, ExportedFunctionFoundByNameInTheStagedLibrary) {
    QLibrary library(QStringLiteral(KALVO_TEST_STAGE_DIR "/Dexmor"));
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    auto isConvertible =
        reinterpret_cast<IsConvertiblePLCFn>(library.resolve(DEXMOR_SYM_IS_CONVERTIBLE));
    ASSERT_NE(isConvertible, nullptr);
    EXPECT_NE(library.resolve(DEXMOR_SYM_SET_MESSAGE_HANDLER), nullptr);
    for (const auto& p : kPairs) {
        EXPECT_EQ(isConvertible(p.mfgA, p.modelA, p.mfgB, p.modelB), p.convertible);
    }
}

}  // namespace
