// kalvoctl report and addresses as a user runs them: the files they write,
// what they print, and that a failure leaves an existing file alone.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "pdf_probe.h"

namespace kalvo::test {
namespace {

const std::string kStage = KALVO_TEST_STAGE_DIR;
const std::string kFixtures = std::string(KALVO_TEST_SOURCE_DIR) + "/tests/model/fixtures";

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

// Unlike the kalvoctl() in kalvoctl_run.h, this one puts the install folder in front itself, so
// callers pass just the command and its arguments.
Outcome kalvoctl(std::vector<std::string> args) {
    args.insert(args.begin(), {"--install-dir", kStage});
    QProcess process;
    QStringList arguments;
    for (const auto& arg : args) arguments << QString::fromStdString(arg);
    process.start(QString::fromStdString(kStage + "/kalvoctl"), arguments);
    // Ends the child's stdin at once, so a read from it meets the end of file instead of holding
    // up the wait below, which has no time limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "kalvoctl did not finish normally";
        // The -1 differs from the exit codes the tests expect (0, 1 and 2), so the caller's own
        // check fails as well.
        return {-1, {}, {}};
    }
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

std::string good(const std::string& name) {
    return kFixtures + "/good/" + name + ".kvx";
}

// A file that cannot be opened gives an empty string. Latin-1 makes one character of each byte, so
// comparing two results compares the files byte for byte.
QString readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// googletest builds a new fixture for each test, so every test starts with an empty folder of its
// own, and QTemporaryDir deletes it afterwards.
class KalvoctlPrinting : public ::testing::Test {
  protected:
    std::string out(const std::string& name) const {
        return folder_.filePath(QString::fromStdString(name)).toStdString();
    }
    // Hidden files are included so that a temporary file with a leading dot is noticed too.
    // Folders are not listed.
    QStringList folderEntries() const {
        return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir folder_;
};

TEST_F(KalvoctlPrinting, ReportWritesTheDocumentationAsPdf) {
    const Outcome run = kalvoctl({"report", good("model1"), "--pdf", out("model1.pdf")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    const PdfProbe pdf(out("model1.pdf"));
    EXPECT_EQ(pdf.pageCount(), 2);
    const QString text = QString::fromStdString(pdf.layoutText());
    // The layout text fills the gap between label and value with spaces, and how many depends on
    // the layout, hence \s+.
    EXPECT_TRUE(text.contains(QRegularExpression("FileName :\\s+model1\\.kvx")));
    EXPECT_TRUE(text.contains(QRegularExpression("PanelType :\\s+VyDuo\\n")));
    EXPECT_TRUE(text.contains(QRegularExpression("\\[001\\] ")));
    // The PDF is the single file in the folder: no temporary file stays behind after a success
    // either.
    EXPECT_EQ(folderEntries(), QStringList{"model1.pdf"});
}

TEST_F(KalvoctlPrinting, ReportOptionsTurnThePagesAndPrintEveryPanel) {
    // The run without options is the yardstick: the page count of the second run is compared with
    // it instead of with a fixed number. ASSERT stops the test here, as there would be no PDF to
    // probe.
    ASSERT_EQ(kalvoctl({"report", good("multi_panel"), "--pdf", out("first.pdf")}).exitCode, 0);
    ASSERT_EQ(kalvoctl({"report", good("multi_panel"), "--pdf", out("all.pdf"), "--all-panels",
                        "--landscape", "--mono"})
                  .exitCode,
              0);
    const PdfProbe first(out("first.pdf"));
    const PdfProbe all(out("all.pdf"));
    EXPECT_GT(all.pageCount(), first.pageCount());
    const auto page = all.words(1);
    // Wider than high, which is what --landscape asks for.
    EXPECT_GT(page.width, page.height);
    const QString text = QString::fromStdString(all.layoutText());
    EXPECT_LT(text.indexOf("Port 1, VyDuo"), text.indexOf("Port 3, VyQuad"));
}

TEST_F(KalvoctlPrinting, AFailedReportLeavesTheOldFileAndNoTemporaryFile) {
    QFile old(QString::fromStdString(out("report.pdf")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old report");
    // Closing writes the buffered text out, so the old report is on disk before kalvoctl runs.
    old.close();

    // The project itself is at fault here: it holds an access type the reader rejects, so the run
    // fails before there is a report to save. Both messages are expected, the cause first.
    const Outcome run =
        kalvoctl({"report", kFixtures + "/bad/access_type_3.kvx", "--pdf", out("report.pdf")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "Error T007: Unknown access type specified for PLC Address.\n"
              "Error Z002: You are trying to read from an invalid file\n");
    EXPECT_EQ(readAll(QString::fromStdString(out("report.pdf"))), "old report");
    // Hidden files count in this list, so a half-written temporary file would show up beside the
    // old report.
    EXPECT_EQ(folderEntries(), QStringList{"report.pdf"});
}

TEST_F(KalvoctlPrinting, APdfNamedLikeTheProjectIsRefusedAndTheProjectKept) {
    const std::string project = out("plant.kvx");
    // Works on a copy in the test's folder, so that a kalvoctl which does overwrite its project
    // cannot spoil the fixture for other tests.
    ASSERT_TRUE(
        QFile::copy(QString::fromStdString(good("model1")), QString::fromStdString(project)));
    const QString before = readAll(QString::fromStdString(project));
    for (const char* command : {"report", "addresses"}) {
        const Outcome run = kalvoctl({command, project, "--pdf", project});
        EXPECT_EQ(run.exitCode, 2) << command;
        // Compares the first line of stderr, up to its line end; what follows it is left open.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
                  "kalvoctl: the PDF file would replace the project file: " + project);
    }
    // Read once after both commands; a change made by either of them would show here.
    EXPECT_EQ(readAll(QString::fromStdString(project)), before);
}

TEST_F(KalvoctlPrinting, AnUnwritableTargetIsReported) {
    // The subfolder "missing" is not created, so the file cannot be opened for writing. The
    // command line itself is right, which makes this exit 1 and not 2.
    const std::string target = out("missing/report.pdf");
    const Outcome run = kalvoctl({"report", good("model1"), "--pdf", target});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Unable to save the PDF file " + target + " (No such file or directory)\n");
    EXPECT_TRUE(folderEntries().isEmpty());
}

struct UsageCase {
    std::vector<std::string> args;
    std::string reason;
};

TEST(KalvoctlPrintingUsage, WrongCallsExitWithTheUsage) {
    const std::string project = good("model1");
    // The two port cases fail for different reasons: 6 is refused as a value whatever the project,
    // while 2 is a possible port on which this project has no panel. Both are usage errors and end
    // with 2.
    for (const UsageCase& c : {
             UsageCase{{"report", project}, "kalvoctl: --pdf is required"},
             UsageCase{{"report", "--pdf", "x.pdf"}, "kalvoctl: give exactly one project file"},
             UsageCase{{"report", project, "--pdf", "x.pdf", "--colour"},
                       "kalvoctl: unknown option --colour"},
             UsageCase{{"addresses", project, "--panel-port", "6"},
                       "kalvoctl: bad value for --panel-port: 6"},
             UsageCase{{"addresses", good("multi_panel"), "--panel-port", "2"},
                       "kalvoctl: the project has no panel on port 2"},
         }) {
        const Outcome run = kalvoctl(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.reason;
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.reason);
        EXPECT_EQ(run.out, "");
    }
}

TEST(KalvoctlAddresses, ListsTheViewsRowsAsTabSeparatedTextWithoutThePassword) {
    const Outcome run = kalvoctl({"addresses", good("model3_passwords")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // The local password is shown as stars, while the register that holds the PLC's password is an
    // ordinary address and is shown. In the item rows the last column says which of the two
    // passwords guards the item.
    EXPECT_EQ(run.out,
              "Line one\tN7:2\n"
              "Line two\tN7:3\n"
              "Bit Write (Buttons)\tN7:1\n"
              "Bit Read (LED's)\tN7:0\n"
              "Bit Read (Annunciator Lights)\tN7:40\n"
              "Local password:\t*****\n"
              "PLC Password Register:\tN7:41\n"
              "ITEM No.\tAddress\tUsed in Message #\tFunction\tAccess Type\tPassword\n"
              "1\tN7:30\t1\tData 1\tR/W\tLOCAL\n"
              "2\tN7:31\t2\tData 1\tR/W\tPLC\n");
}

TEST(KalvoctlAddresses, ThePanelPortPicksThePanelOfAMultiPanelProject) {
    const Outcome run = kalvoctl({"addresses", good("multi_panel"), "--panel-port", "3"});
    EXPECT_EQ(run.exitCode, 0);
    // Port 3 holds the VyQuad, hence four display lines where the listing above has two. This
    // panel's listing has no rows for annunciator lights or passwords. The item has no password,
    // so its row ends with the tab before the empty last column.
    EXPECT_EQ(run.out,
              "Line one\tN7:62\n"
              "Line two\tN7:63\n"
              "Line three\tN7:64\n"
              "Line four\tN7:65\n"
              "Bit Write (Buttons)\tN7:61\n"
              "Bit Read (LED's)\tN7:60\n"
              "ITEM No.\tAddress\tUsed in Message #\tFunction\tAccess Type\tPassword\n"
              "1\tN7:50\t1\tData 1\tR/W\t\n");
}

TEST_F(KalvoctlPrinting, AddressesPrintsTheThreeBlocksAsPdf) {
    const Outcome run =
        kalvoctl({"addresses", good("model3_passwords"), "--pdf", out("addresses.pdf")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    const QString text = QString::fromStdString(PdfProbe(out("addresses.pdf")).layoutText());
    // The order matters: each text is looked for behind the one before it. "Password" therefore
    // has to be found after "Access Type", as a column heading, and cannot be met by "Local
    // Password :" further up.
    const QStringList inOrder = {"Project Name :",
                                 "model3_passwords.kvx",
                                 "Project PLC(s)/Controller(s) :",
                                 "Line 1 :",
                                 "Line 2 :",
                                 "Bit Write(Button's) :",
                                 "Bit Read(LED's) :",
                                 "Bit Read (Annunciator Lights) :",
                                 "PLC Register :",
                                 "Local Password :",
                                 "*****",
                                 "Item",
                                 "Used in Message #",
                                 "Access Type",
                                 "Password",
                                 "N7:30"};
    qsizetype at = 0;
    for (const QString& expected : inOrder) {
        const qsizetype found = text.indexOf(expected, at);
        // Has to be an ASSERT: with the -1 of a failed search the next start would be wrong, and
        // the failures after it would mislead.
        ASSERT_GE(found, 0) << expected.toStdString() << " in\n" << text.toStdString();
        at = found + expected.size();
    }
    // 12345 is the fixture's local password. The stars checked above do not rule out that it also
    // stands elsewhere in the PDF, so the whole text is searched.
    EXPECT_FALSE(text.contains("12345")) << "the local password in the clear";
}

}  // namespace
}  // namespace kalvo::test
