// kalvoctl convert: the PLC change in batch, through the real plug-ins, with
// the projects on disk before and after.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "kalvoctl_run.h"

namespace kalvo {
namespace {

using test::kalvoctl;
using test::Outcome;
using test::staged;

// Project fixtures are read from the source tree and edited as copies in a temporary folder; only
// the map is handed to kalvoctl from here directly.
const std::string kFixtures = std::string(KALVO_TEST_SOURCE_DIR) + "/tests/model/fixtures/good/";
const std::string kRebuildFailed = "Unable to rebuild the address for the new PLC";
// The names as they stand on a line of their own in a saved project and in the questions on
// stderr. On the command line this PLC is 1:9 and the next one 1:8.
const std::string kOrvane = "Allen-Bradley SLC 500 DF1(Full Duplex) - Rev A";
const std::string kSurrat = "Allen-Bradley MicroLogix DF1(Full Duplex) - Rev A";

// Binary mode keeps the CR LF pairs that the tests search for. A missing file throws, so it cannot
// pass for an empty one in the checks that some text is absent.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::string& bytes) {
    // The unnamed stream is closed at the end of the statement, so the bytes are on disk before
    // kalvoctl starts.
    std::ofstream(path, std::ios::binary) << bytes;
}

// `bytes` with the first run of whole lines `from` replaced by `to`.
std::string replaceLines(std::string bytes, const std::string& from, const std::string& to) {
    // The line ends on both sides restrict the match to whole lines. The very first line of a file
    // can't match, having no CR LF before it.
    const std::string needle = "\r\n" + from + "\r\n";
    const auto at = bytes.find(needle);
    // Without the throw, a changed fixture would let a test run on an unedited project.
    if (at == std::string::npos) throw std::runtime_error("no lines " + from);
    // The match starts at the CR, so + 2 steps over CR LF to the text. For "N7:2\t" five
    // characters are exchanged and both line ends stay.
    bytes.replace(at + 2, from.size(), to);
    return bytes;
}

bool holds(const std::string& bytes, const std::string& part) {
    return bytes.find(part) != std::string::npos;
}

// GoogleTest builds a new fixture object for each test, so each has its own folder, removed with
// the object. Within one test, writing a name again replaces the file, which puts a converted
// project back to its start.
class KalvoctlConvert : public ::testing::Test {
  protected:
    // model1.kvx: an Orvane project whose line registers and data items hold
    // N7:0..N7:3, N7:10 and N7:11; N7:2 written long-hand.
    std::string orvaneProject() {
        // The long-hand spelling gives the conversion one address whose new form differs from the
        // old; the others come out as they went in.
        return write("orvane.kvx",
                     replaceLines(readBytes(kFixtures + "model1.kvx"), "N7:2\t", "N007:002\t"));
    }
    // The same on Surrat, its first line register on an output Orvane cannot
    // address.
    std::string surratProject() {
        std::string bytes = readBytes(kFixtures + "model1.kvx");
        // The two lines before it pin down which 9 is meant, since only the first match is
        // replaced and a line holding just 9 could stand earlier.
        bytes = replaceLines(bytes, "41\r\n1\r\n9", "41\r\n1\r\n8");
        return write("surrat.kvx", replaceLines(bytes, "N7:0\t", "O:005\t"));
    }
    std::string korvoProject() {
        // The fixture names its map by an absolute Windows path; the copy points to the map beside
        // the fixtures instead.
        return write("korvo.kvx", replaceLines(readBytes(kFixtures + "tag_name_mode.kvx"),
                                               "C:\\Kalvo\\Project\\plant.map", mapFile()));
    }
    std::string write(const std::string& name, const std::string& bytes) {
        const std::string path = folder_.filePath(QString::fromStdString(name)).toStdString();
        writeBytes(path, bytes);
        return path;
    }
    std::string path(const std::string& name) const {
        return folder_.filePath(QString::fromStdString(name)).toStdString();
    }
    static std::string mapFile() { return kFixtures + "plant.map"; }

    static Outcome convert(std::vector<std::string> args, bool yes = true) {
        // Both go in at the front, "--yes" last, so the call reads: --yes convert PROJECT --plc
        // 1:8. Passing false for `yes` leaves the question to its default answer.
        args.insert(args.begin(), "convert");
        if (yes) args.insert(args.begin(), "--yes");
        return kalvoctl(staged(args));
    }
    static void expectOpens(const std::string& project) {
        // The saved file is read back by a separate kalvoctl run, so a conversion that writes a
        // project it can't open again is noticed.
        const Outcome check = kalvoctl(staged({"check", project}));
        EXPECT_EQ(check.exitCode, 0) << check.err;
    }

  private:
    QTemporaryDir folder_;
};

TEST_F(KalvoctlConvert, OrvaneToSurratKeepsEveryAddressInTheNewFormAndLogsIt) {
    const std::string project = orvaneProject();
    const Outcome run = convert({project, "--plc", "1:8"});
    EXPECT_EQ(run.exitCode, 0);
    // Each row is old address, new address and remark, parted by tabs; a row without a remark
    // therefore ends in a tab. Only N007:002 changes its spelling.
    EXPECT_EQ(run.out,
              "N7:0\tN7:0\t\nN7:1\tN7:1\t\nN007:002\tN7:2\t\nN7:3\tN7:3\t\n"
              "N7:10\tN7:10\t\nN7:11\tN7:11\t\n");
    // --yes answers the question but doesn't silence it. It goes to stderr, which leaves stdout to
    // the log alone.
    EXPECT_EQ(run.err, kSurrat + " is compatible with\n" + kOrvane +
                           ".\nChanging the PLC will convert all the compatible addresses.\n\n"
                           "Change?\n");
    const std::string saved = readBytes(project);
    EXPECT_TRUE(holds(saved, "\r\n" + kSurrat + "\r\n")) << saved;
    EXPECT_TRUE(holds(saved, "\r\nN7:2\t\r\n"));
    EXPECT_FALSE(holds(saved, "N007:002"));
    expectOpens(project);
}

TEST_F(KalvoctlConvert, AnAddressTheNewPlcRejectsIsEmptiedAndLoggedWithItsRemark) {
    const std::string project = surratProject();
    const Outcome run = convert({project, "--plc", "1:9"});
    EXPECT_EQ(run.exitCode, 0);
    // The new address of an emptied one is logged as a single space. The + 1 keeps the line feed,
    // so the first row is compared to its very end.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), "O:005\t \t" + kRebuildFailed + "\n");
    EXPECT_TRUE(holds(run.out, "\nN7:10\tN7:10\t\n")) << run.out;
    // The plug-in's own reason goes to stderr, while the log row carries just the general remark.
    EXPECT_TRUE(holds(run.err, "Error T02_3:  Invalid Address (Types I and O are not supported "
                               "for SLC 500-Full Duplex).\n"))
        << run.err;
    const std::string saved = readBytes(project);
    EXPECT_FALSE(holds(saved, "O:005"));
    EXPECT_TRUE(holds(saved, "\r\n" + kOrvane + "\r\n"));
    expectOpens(project);
}

TEST_F(KalvoctlConvert, WithoutYesTheQuestionTakesItsDefaultAndNothingChanges) {
    // One PLC that is compatible and one that isn't, because each brings a different question and
    // both must default to no.
    for (const char* plc : {"1:8", "31:3"}) {
        // Written afresh in each pass, so the second PLC doesn't depend on what the first left
        // behind.
        const std::string project = orvaneProject();
        const std::string before = readBytes(project);
        const Outcome run = convert({project, "--plc", plc, "--out", path("out.kvx")}, false);
        EXPECT_EQ(run.exitCode, 1) << plc;
        EXPECT_EQ(run.out, "") << plc;
        EXPECT_TRUE(holds(run.err, "?\n")) << run.err;
        EXPECT_EQ(readBytes(project), before) << plc;
        EXPECT_FALSE(std::ifstream(path("out.kvx")).good()) << plc;
    }
}

// Tavlin and Korvo are never convertible: every address goes, no log.
TEST_F(KalvoctlConvert, ToOrFromTavlinOrKorvoClearsEveryAddressAndLogsNothing) {
    const std::string toTavlin = orvaneProject();
    Outcome run = convert({toTavlin, "--plc", "31:3"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "Error P006: Veltro  Modbus (Koyo addressing) - Rev B is not compatible with\n" +
                  kOrvane + ".\n\nDo you want to change the PLC anyway?\n");
    EXPECT_FALSE(holds(readBytes(toTavlin), "N7:"));
    expectOpens(toTavlin);

    const std::string fromTavlin = path("back.kvx");
    // The first run saved in place, so this one starts from a Tavlin project whose N7 addresses
    // are already gone.
    run = convert({toTavlin, "--plc", "1:9", "--out", fromTavlin});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(holds(readBytes(fromTavlin), "\r\n" + kOrvane + "\r\n"));

    // This writes the same orvane.kvx that toTavlin names; the Tavlin checks are finished by now.
    const std::string toKorvo = orvaneProject();
    run = convert({toKorvo, "--plc", "34:1", "--map", mapFile()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    const std::string korvo = readBytes(toKorvo);
    EXPECT_FALSE(holds(korvo, "N7:"));
    // Tag-name mode, with the map's full path.
    EXPECT_EQ(korvo.substr(korvo.size() - mapFile().size() - 5), "1\r\n" + mapFile() + "\r\n");
    expectOpens(toKorvo);

    const std::string fromKorvo = korvoProject();
    // Proves that there is a tag address to clear; otherwise the check for its absence below would
    // pass on any project.
    ASSERT_TRUE(holds(readBytes(fromKorvo), "D,5,3,0\tLine_1"));
    run = convert({fromKorvo, "--plc", "1:8"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    const std::string surrat = readBytes(fromKorvo);
    EXPECT_FALSE(holds(surrat, "D,5,"));
    // As these are the last bytes of the file, they also show that no map path follows the mode.
    EXPECT_EQ(surrat.substr(surrat.size() - 3), "0\r\n");  // tag-name mode off
    expectOpens(fromKorvo);
}

TEST_F(KalvoctlConvert, ToKorvoWithoutAMapIsAUsageErrorAndChangesNothing) {
    const std::string project = orvaneProject();
    const std::string before = readBytes(project);
    const Outcome run = convert({project, "--plc", "34:1"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(holds(run.err, "give --map FILE.map\nusage: kalvoctl [options] convert ")) << run.err;
    EXPECT_EQ(readBytes(project), before);
}

TEST_F(KalvoctlConvert, AProjectWithoutAddressesLogsNothing) {
    std::string bytes = readBytes(kFixtures + "model1.kvx");
    // The six addresses that the log of the Orvane to Surrat test lists.
    for (const char* address : {"N7:0", "N7:1", "N7:2", "N7:3", "N7:10", "N7:11"}) {
        // The tab stays, so the line remains in its place with an empty address and the lines
        // after it don't move.
        bytes = replaceLines(bytes, std::string(address) + "\t", "\t");
    }
    const std::string project = write("empty.kvx", bytes);
    const Outcome run = convert({project, "--plc", "1:8", "--log", path("log.txt")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    // With no rows to log, not even the file named by --log is created.
    EXPECT_FALSE(std::ifstream(path("log.txt")).good());
    EXPECT_TRUE(holds(readBytes(project), "\r\n" + kSurrat + "\r\n"));
}

TEST_F(KalvoctlConvert, LogAndOutGoToTheirFilesAndTheProjectStays) {
    const std::string project = surratProject();
    const std::string before = readBytes(project);
    const std::string out = path("orvane-copy.kvx");
    const Outcome run =
        convert({project, "--plc", "1:9", "--out", out, "--log", path("conversion.txt")});
    EXPECT_EQ(run.exitCode, 0);
    // --log moves the rows from stdout to the file, so nothing is left to print here.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(readBytes(project), before);
    EXPECT_TRUE(holds(readBytes(out), "\r\n" + kOrvane + "\r\n"));

    const std::string log = readBytes(path("conversion.txt"));
    const std::string firstLine = "Address conversion log file\nCreated on : ";
    // Only the fixed beginning is compared, because what follows "Created on : " depends on when
    // the test runs.
    EXPECT_EQ(log.substr(0, firstLine.size()), firstLine) << log;
    // In the file a row has one more tab after the remark than the same row has on stdout.
    EXPECT_TRUE(holds(log, "Old address\tNew address\t\tRemarks\n\n"
                           "O:005\t \t" + kRebuildFailed + "\t\n")) << log;
}

TEST_F(KalvoctlConvert, TheProjectsOwnPlcChangesNothing) {
    const std::string project = orvaneProject();
    const std::string before = readBytes(project);
    const Outcome run = convert({project, "--plc", "1:9"});
    EXPECT_EQ(run.exitCode, 0);
    // Joined so that one comparison shows both empty: neither a question nor a log for a PLC the
    // project already has.
    EXPECT_EQ(run.out + run.err, "");
    EXPECT_EQ(readBytes(project), before);
}

TEST_F(KalvoctlConvert, MistakesAreToldApart) {
    const std::string project = orvaneProject();
    const std::string before = readBytes(project);
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string errStart;
    };
    // Status 2 is for a command line that can't be used as given, 1 for a well-formed one whose
    // work fails. So "1-8" gives 2, but 7:7, which has the right form and no plug-in, gives 1.
    const Case cases[] = {
        {{project}, 2, "kalvoctl: --plc is required\n"},
        {{project, "--plc", "1-8"}, 2, "kalvoctl: --plc wants MFG:MODEL"},
        {{"--plc", "1:8"}, 2, "kalvoctl: give exactly one project file\n"},
        {{project, "--plc", "1:8", "--out="}, 2, "kalvoctl: --out needs a file name\n"},
        {{project, "--plc", "7:7"},
         1,
         "Error P007: PLC dll for this PLC (Manufacturer ID : 7, Model ID : 7)\nnot found in "
         "this system\n"},
        {{path("missing.kvx"), "--plc", "1:8"},
         1,
         "Error Z002: You are trying to read from an invalid file\n"},
    };
    for (const Case& c : cases) {
        const Outcome run = convert(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.errStart;
        // Only the start is compared, since more text may follow, as the usage line does after a
        // missing --map.
        EXPECT_EQ(run.err.substr(0, c.errStart.size()), c.errStart);
        EXPECT_EQ(run.out, "");
    }
    // All the cases share one project, so a single comparison at the end catches a write by any of
    // them.
    EXPECT_EQ(readBytes(project), before);
}

}  // namespace
}  // namespace kalvo
