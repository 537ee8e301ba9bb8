/*
 * Reads Intel HEX text through TVyExec and compares both the verdict and the image bytes. Small
 * helpers compose record lines with correct checksums, and the table joins them into whole files,
 * some spoilt in a single respect. A second fixture lets objcopy convert a binary, so that the
 * reader is also measured against output these helpers did not make. The start address passed to
 * TVyExec is the address of image byte 0, and a refused file must leave the image empty.
 */
#include "comm/hex/hex_image.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fstream>
#include <random>
#include <sstream>

namespace kalvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One record line with a correct checksum, no line end.
std::string record(std::uint8_t type, std::uint16_t address, const Bytes& data) {
    // The checksum covers the count, both address bytes, the type and the data. For one byte 7 at
    // address 0 the sum is 1 + 7 = 8, the checksum 0x100 - 8 = 0xF8 and the line ":0100000007F8".
    unsigned sum = data.size() + (address >> 8) + (address & 0xFF) + type;
    // The longest text written here is the 9-character record head plus its terminator, as long as
    // the data stays within the 255 bytes a count can express.
    char text[16];
    std::snprintf(text, sizeof text, ":%02X%04X%02X", static_cast<unsigned>(data.size()), address,
                  type);
    std::string line = text;
    for (std::uint8_t b : data) {
        std::snprintf(text, sizeof text, "%02X", b);
        line += text;
        sum += b;
    }
    std::snprintf(text, sizeof text, "%02X", (0u - sum) & 0xFF);
    return line + text;
}

std::string data(std::uint16_t address, const Bytes& bytes) {
    return record(0, address, bytes);
}

const std::string kEnd = ":00000001FF";

Bytes sequence(std::size_t count, std::uint8_t first) {
    Bytes bytes(count);
    // Values wrap after 0xFF.
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(first + i);
    return bytes;
}

Bytes join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::string lines(std::initializer_list<std::string> records, const char* end = "\n") {
    // Each record gets the line end, the last one too; a case that needs an unfinished last line
    // appends it by hand.
    std::string text;
    for (const std::string& r : records) text += r + end;
    return text;
}

std::string withWrongChecksum(std::string line) {
    // Swaps the last digit for a different one that is still valid hex, so the line fails on its
    // checksum and not on its syntax. The line must not be empty.
    line.back() = line.back() == '0' ? '1' : '0';
    return line;
}

struct HexCase {
    const char* name;
    std::string file;
    std::uint32_t start;
    bool valid;
    Bytes image;
};

// ctest lists a case by its name, not its bytes.
void PrintTo(const HexCase& c, std::ostream* out) {
    *out << c.name;
}

class HexImageTest : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexImageTest, ReadsTheImageOrRefusesTheFile) {
    const HexCase& c = GetParam();
    std::istringstream file(c.file);
    TVyExec exec(file, c.start);
    EXPECT_EQ(exec.valid(), c.valid);
    // Compared for refused files too: bytes read before the fault must not stay in the image.
    EXPECT_EQ(exec.image(), c.image);
}

const std::uint32_t kDriver = TVyExec::kDriverImageStart;
const std::uint32_t kFirmware = TVyExec::kFirmwareStart;

// Gaps are filled with 0xFF: a record ending at 0x800F and the next at 0x8020 leave 16 fill bytes.
// An extended address record appends its own two data bytes and ends the image as valid, without
// an end record and without reading what follows. Records must not go back: after 0x8000 to
// 0x800F, one at 0x800F overlaps by a byte and refuses the file. One carriage return belongs to
// the line end, a second one does not.
INSTANTIATE_TEST_SUITE_P(
    Files, HexImageTest,
    ::testing::Values(
        HexCase{"EndRecordOnly", lines({kEnd}), kDriver, true, {}},
        HexCase{"HoleBetweenRecordsIsFilled",
                lines({data(0x8000, sequence(16, 0)), data(0x8020, sequence(16, 0x40)), kEnd}),
                kDriver, true, join({sequence(16, 0), Bytes(16, 0xFF), sequence(16, 0x40)})},
        HexCase{"HoleBeforeTheFirstRecordIsFilled", lines({data(0x8010, sequence(16, 1)), kEnd}),
                kDriver, true, join({Bytes(16, 0xFF), sequence(16, 1)})},
        HexCase{"ExtendedLinearAddressEndsTheImage",
                lines({data(0x0000, {1, 2}), record(4, 0, {0x00, 0x01}), data(0x0002, {3})}),
                kFirmware,
                true,
                {1, 2, 0x00, 0x01}},
        HexCase{"ExtendedSegmentAddressEndsTheImage",
                lines({data(0x0000, {1, 2}), record(2, 0, {0x10, 0x00})}),
                kFirmware,
                true,
                {1, 2, 0x10, 0x00}},
        HexCase{"NothingAfterTheEndRecordIsRead",
                lines({data(0, {7}), kEnd, "garbage"}),
                kFirmware,
                true,
                {7}},
        HexCase{"CarriageReturnBelongsToTheLineEnd",
                lines({data(0x8000, {1, 2, 3}), kEnd}, "\r\n"),
                kDriver,
                true,
                {1, 2, 3}},
        HexCase{"LastLineWithoutLineEnd", lines({data(0, {9})}) + kEnd, kFirmware, true, {9}},
        HexCase{"LowerCaseDigits",
                ":0300000001ab0f42\n:00000001ff\n",
                kFirmware,
                true,
                {0x01, 0xAB, 0x0F}},
        HexCase{"WellKnownRecord",
                ":0B0010006164647265737320676170A7\n" + kEnd,
                0x0010,
                true,
                {'a', 'd', 'd', 'r', 'e', 's', 's', ' ', 'g', 'a', 'p'}},
        HexCase{"WrongChecksumAnywhere",
                lines({data(0x8000, {1}), withWrongChecksum(data(0x8001, {2})), kEnd}),
                kDriver,
                false,
                {}},
        HexCase{"WrongChecksumInTheEndRecord",
                lines({data(0, {1}), ":00000001FE"}),
                kFirmware,
                false,
                {}},
        HexCase{"TrailingBlanks", lines({data(0, {1}) + "  ", kEnd}), kFirmware, false, {}},
        HexCase{
            "TwoCarriageReturns", lines({data(0, {1}) + "\r", kEnd}, "\r\n"), kFirmware, false, {}},
        HexCase{"MissingColon", lines({data(0, {1}).substr(1), kEnd}), kFirmware, false, {}},
        HexCase{"NoEndRecord", lines({data(0x8000, {1, 2})}), kDriver, false, {}},
        HexCase{"EmptyFile", "", kDriver, false, {}},
        HexCase{"BlankLineBeforeTheEnd", lines({data(0, {1}), "", kEnd}), kFirmware, false, {}},
        HexCase{"ShorterThanItsCount", lines({":10000000FF", kEnd}), kFirmware, false, {}},
        HexCase{"RecordGoingBackwards",
                lines({data(0x8010, {1, 2}), data(0x8000, {3, 4}), kEnd}),
                kDriver,
                false,
                {}},
        HexCase{"OverlappingRecords",
                lines({data(0x8000, sequence(16, 0)), data(0x800F, {0xAA}), kEnd}),
                kDriver,
                false,
                {}},
        HexCase{"RecordBelowTheStartAddress", lines({data(0x0000, {1}), kEnd}), kDriver, false, {}},
        HexCase{"PastTheTopOfTheAddressSpace",
                lines({data(0xFFF0, sequence(32, 0)), data(0x0000, {1}), kEnd}),
                0xFFF0,
                false,
                {}},
        HexCase{"OverlongLine", lines({":" + std::string(5000, '0'), kEnd}), kFirmware, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HexImage, StreamFailureIsRaisedToTheCaller) {
    class FailingBuffer : public std::streambuf {
      protected:
        // Throws on the first attempt to fetch a character, so the failure comes from the device
        // and not from the text. The caller must get ReadError, not an object that merely says the
        // file is invalid.
        int_type underflow() override { throw std::ios_base::failure("device gone"); }
    } buffer;
    std::istream file(&buffer);
    EXPECT_THROW(TVyExec(file, kFirmware), TVyExec::ReadError);
}

// A binary through the standard tool and back.
class HexImageObjcopy : public ::testing::Test {
  protected:
    void SetUp() override {
        objcopy_ = QStandardPaths::findExecutable("objcopy");
        // A skip in SetUp also keeps the test body from running, so a machine without the tool
        // does not fail.
        if (objcopy_.isEmpty()) GTEST_SKIP() << "objcopy is not installed";
        ASSERT_TRUE(dir_.isValid());
        // The fixed seed gives the same bytes on each run, so a failure can be repeated.
        std::mt19937 random(20240611);
        // The odd size leaves a short last record: with objcopy's 16 data bytes a line, 30001 is
        // 1875 full records and one byte.
        binary_.resize(30001);
        for (auto& b : binary_) b = static_cast<std::uint8_t>(random());
        std::ofstream out(dir_.filePath("image.bin").toStdString(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(binary_.data()),
                  static_cast<std::streamsize>(binary_.size()));
    }

    struct Read {
        bool valid;
        Bytes image;
    };

    // Runs objcopy with the extra arguments and reads its output back.
    Read convert(const QStringList& extra, std::uint32_t start) {
        QStringList arguments{"-I", "binary", "-O", "ihex"};
        arguments << extra << dir_.filePath("image.bin") << dir_.filePath("image.hex");
        QProcess process;
        process.start(objcopy_, arguments);
        // EXPECT is used because ASSERT needs a function returning void; the file is read even if
        // the tool failed.
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        // Opened as binary so that the reader sees the line ends just as objcopy wrote them.
        std::ifstream file(dir_.filePath("image.hex").toStdString(), std::ios::binary);
        TVyExec exec(file, start);
        return {exec.valid(), exec.image()};
    }

    QString objcopy_;
    QTemporaryDir dir_;
    Bytes binary_;
};

TEST_F(HexImageObjcopy, FirmwareImageReadsBackExactly) {
    const Read read = convert({}, kFirmware);
    EXPECT_TRUE(read.valid);
    EXPECT_EQ(read.image, binary_);
}

TEST_F(HexImageObjcopy, DriverImageReadsBackExactly) {
    // Grows the data to 32512 bytes, the added ones zero. From 0x8000 it ends at 0xFEFF, within 16
    // bits, so objcopy needs no extended address record, which would end the image early.
    binary_.resize(0x7F00);
    // convert reads the file and not binary_, so the file has to be written again after the
    // resize. The temporary stream closes at the end of this statement, before objcopy starts.
    std::ofstream(dir_.filePath("image.bin").toStdString(), std::ios::binary)
        .write(reinterpret_cast<const char*>(binary_.data()),
               static_cast<std::streamsize>(binary_.size()));
    // objcopy places raw binary input in a section named .data at address 0; the shift moves it to
    // where a driver image starts.
    const Read read = convert({"--change-section-address", ".data+0x8000"}, kDriver);
    EXPECT_TRUE(read.valid);
    EXPECT_EQ(read.image, binary_);
}

}  // namespace
}  // namespace kalvo
