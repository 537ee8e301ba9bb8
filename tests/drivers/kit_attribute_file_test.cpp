// Attribute file reading and writing through a table-driven layout.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "atr_file_helpers.h"
#include "drivers/kit/attribute_file.h"
#include "test_plugin_definition.h"

namespace kalvo::test {
namespace {

using drivers::AttributeFile;
using drivers::AttributeSet;

// An 8-byte block makes a file of 42 bytes: 32 of header, 2 of length, then the block.
const Bytes kDefaults = attributeFile(42, 7, {3, 3, 1, 0x11, 2, 30, 0, 0});

class KitAttributeFile : public ::testing::Test {
  protected:
    KitAttributeFile() : file_(testPlugin().identity, testPlugin().attributes) {}
    QTemporaryDir dir_;
    // Must follow dir_, since members are initialised in declaration order and the path is taken
    // from it.
    QString path_ = dir_.filePath("test.atr");
    AttributeFile file_;
};

TEST_F(KitAttributeFile, DefaultsCarryTheOwnHeaderAndLittleEndianBlockLength) {
    const AttributeSet set = file_.defaults();
    EXPECT_EQ(Bytes(set.begin(), set.end()), kDefaults);
    ASSERT_TRUE(file_.writeDefaults(path_));
    EXPECT_EQ(readBytes(path_), kDefaults);
    EXPECT_EQ(kDefaults[32], 10);
    EXPECT_EQ(kDefaults[33], 0);
}

TEST_F(KitAttributeFile, ReadDecodesEachKindAndIgnoresTheFileHeader) {
    // Foreign header; baud 9 and parity 7 out of range; code 5 above its limit;
    // number and kept bytes as they are; interface 2 and RTS 1 in range.
    Bytes bytes = attributeFile(99, 98, {9, 5, 200, 0x99, 7, 0, 2, 1});
    // Puts a non-zero value in the reserved area, to show that it neither stops the read nor
    // reaches the set.
    bytes[5] = 0x55;
    ASSERT_TRUE(writeBytes(path_, bytes));
    AttributeSet set;
    ASSERT_EQ(file_.read(path_, set), AttributeFile::ReadResult::Read);
    // Baud 9 falls back to 3, code 5 to 0 and parity 7 to 0; the header is the plug-in's own 42,
    // 7, not the 99, 98 in the file.
    EXPECT_EQ(Bytes(set.begin(), set.end()), attributeFile(42, 7, {3, 0, 200, 0x99, 0, 0, 2, 1}));

    ASSERT_TRUE(file_.write(path_, set));
    EXPECT_EQ(readBytes(path_), attributeFile(42, 7, {3, 0, 200, 0x99, 0, 0, 2, 1}));
}

TEST_F(KitAttributeFile, SmallCodeAtItsLimitIsKept) {
    ASSERT_TRUE(writeBytes(path_, attributeFile(42, 7, {0, 3, 0, 0, 0, 0, 0, 0})));
    AttributeSet set;
    ASSERT_EQ(file_.read(path_, set), AttributeFile::ReadResult::Read);
    EXPECT_EQ(set[kRegistersAt], 3);
}

TEST_F(KitAttributeFile, ReadTakesExactlyTheLayoutLength) {
    Bytes longer = attributeFile(42, 7, {4, 1, 5, 0, 1, 9, 1, 0});
    // Three surplus bytes are ignored, not refused.
    longer.insert(longer.end(), {1, 2, 3});
    ASSERT_TRUE(writeBytes(path_, longer));
    AttributeSet set;
    EXPECT_EQ(file_.read(path_, set), AttributeFile::ReadResult::Read);
    EXPECT_EQ(set.size(), kTestFileLength);
    EXPECT_EQ(set[kTimeoutAt], 9);

    Bytes shorter = longer;
    shorter.resize(kTestFileLength - 1);
    ASSERT_TRUE(writeBytes(path_, shorter));
    EXPECT_EQ(file_.read(path_, set), AttributeFile::ReadResult::Failed);
    // set still held the longer file's values, so the failed read must have put the defaults in.
    EXPECT_EQ(Bytes(set.begin(), set.end()), kDefaults) << "a failed read leaves the defaults";

    // No file and an empty path are told apart from a short file, which gives Failed.
    EXPECT_EQ(file_.read(dir_.filePath("none.atr"), set), AttributeFile::ReadResult::CannotOpen);
    EXPECT_EQ(file_.read(QString(), set), AttributeFile::ReadResult::CannotOpen);
}

TEST_F(KitAttributeFile, MatchesComparesOnlyTheTwoCodeBytes) {
    EXPECT_FALSE(file_.matches(path_));
    // Two bytes are enough for a match, though read would fail on so short a file.
    ASSERT_TRUE(writeBytes(path_, {42, 7}));
    EXPECT_TRUE(file_.matches(path_));
    ASSERT_TRUE(writeBytes(path_, {42}));
    EXPECT_FALSE(file_.matches(path_));
    ASSERT_TRUE(writeBytes(path_, {42, 8, 0}));
    EXPECT_FALSE(file_.matches(path_));
    // An empty file exists but cannot match, as it has no code bytes.
    ASSERT_TRUE(writeBytes(path_, {}));
    EXPECT_FALSE(file_.matches(path_));
    EXPECT_TRUE(file_.exists(path_));
}

TEST_F(KitAttributeFile, WriteFailsForAFolderThatDoesNotExist) {
    EXPECT_FALSE(file_.writeDefaults(dir_.filePath("no/such/folder.atr")));
    EXPECT_FALSE(file_.writeDefaults(QString()));
}

}  // namespace
}  // namespace kalvo::test
