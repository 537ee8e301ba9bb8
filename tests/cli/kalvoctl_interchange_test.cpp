// kalvoctl messages, diff and show as a user runs them on the example
// projects: exit status, stdout and stderr, and the project file's bytes.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "kalvoctl_run.h"

namespace kalvo {
namespace {

namespace fs = std::filesystem;
using test::kalvoctl;
using test::kStage;
using test::Outcome;
using test::staged;

std::string bytesOf(const std::string& path) {
    // Binary mode leaves CR LF as stored, so two files are compared byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // ASSERT_NE can't be used in a function that returns a value. A missing `from` is therefore
    // recorded as a failure and the text comes back unchanged. Only the first occurrence is
    // replaced.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

struct ExamplePanel {
    const char* file;
    int port;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ExamplePanel. Without it a failing case would be shown as raw bytes.
void PrintTo(const ExamplePanel& c, std::ostream* out) {
    *out << c.file << " port " << c.port;
}

// Every example, every panel of the multi-panel one: all five models.
const ExamplePanel kExamplePanels[] = {
    {"vyduo-orvane.kvx", 1},         {"vyduol-pellix.kvx", 1},        {"vyduop-surrat.kvx", 1},
    {"vyquad-korvo.kvx", 1},         {"vysp-tavlin.kvx", 1},          {"multi-panel-orvane.kvx", 1},
    {"multi-panel-orvane.kvx", 2},   {"multi-panel-orvane.kvx", 3},
};

// Each test works on its own copy of the example and keeps the path of the staged one, which is
// never written and serves as the reference for the comparisons.
class ExampleRoundTrip : public ::testing::TestWithParam<ExamplePanel> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(work_.isValid());
        original_ = kStage + "/examples/" + GetParam().file;
        project_ = path("project.kvx");
        fs::copy_file(original_, project_);
    }
    std::string path(const std::string& name) const { return work_.filePath(name.c_str()).toStdString(); }
    std::string port() const { return std::to_string(GetParam().port); }

    QTemporaryDir work_;
    std::string original_;
    std::string project_;
};

TEST_P(ExampleRoundTrip, ExportThenImportGivesBackTheSameBytes) {
    const std::string csv = path("messages.csv");
    const Outcome out =
        kalvoctl(staged({"messages", "export", project_, "--panel-port", port(), "--out", csv}));
    ASSERT_EQ(out.exitCode, 0) << out.err;
    EXPECT_EQ(out.out, "");
    // The list already holds --panel-port, so the first pass is the plain import and only the
    // second adds an option, --replace. Both must recognise unchanged messages.
    for (const char* mode : {"--panel-port", "--replace"}) {
        std::vector<std::string> args{"messages", "import", project_, csv, "--panel-port", port()};
        if (std::string(mode) == "--replace") args.push_back(mode);
        const Outcome in = kalvoctl(staged(args));
        EXPECT_EQ(in.exitCode, 0) << in.err;
        EXPECT_EQ(in.err, "The messages are the same as in the project.\n");
        // Compared with the staged example and not with the previous pass, so small changes can't
        // add up unseen.
        EXPECT_EQ(bytesOf(project_), bytesOf(original_)) << mode;
    }
}

TEST_P(ExampleRoundTrip, AnEditedCellChangesOneLineOfTheProjectsText) {
    const Outcome exported = kalvoctl(staged({"messages", "export", project_, "--panel-port", port()}));
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    // The first message's text starts with another letter.
    const std::size_t rowStart = exported.out.find("\r\n") + 2;
    // The text is the fourth cell: the innermost find gives the first comma of the row, the
    // outermost the third. In a row "1,a,b,Text" the commas are at 1, 3 and 5 and the text starts
    // at 6. This needs three leading cells without commas of their own and a text that isn't
    // quoted.
    const std::size_t textStart = exported.out.find(',', exported.out.find(',', exported.out.find(',', rowStart) + 1) + 1) + 1;
    std::string edited = exported.out;
    // Y stands in where the text already starts with X, so the cell really changes.
    const char letter = edited[textStart] == 'X' ? 'Y' : 'X';
    edited[textStart] = letter;
    const std::string csv = path("edited.csv");
    write(csv, edited);

    // Taken before the import, which saves over the project.
    const Outcome before = kalvoctl(staged({"show", project_}));
    ASSERT_EQ(before.exitCode, 0) << before.err;
    const Outcome in = kalvoctl(staged({"messages", "import", project_, csv, "--panel-port", port()}));
    ASSERT_EQ(in.exitCode, 0) << in.err;
    const Outcome after = kalvoctl(staged({"show", project_}));
    std::istringstream a(before.out), b(after.out);
    std::vector<std::string> changed;
    // Lines are compared by position. A line inserted in the middle would shift those after it and
    // count them too, so a count of 1 also shows that nothing moved.
    for (std::string x, y; std::getline(b, y);) {
        if (!std::getline(a, x) || x != y) changed.push_back(y);
    }
    ASSERT_EQ(changed.size(), 1u) << after.out;
    EXPECT_NE(changed.front().find(std::string("\"") + letter), std::string::npos) << changed.front();
    EXPECT_NE(changed.front().find("panel " + port() + ": message "), std::string::npos);

    // Verify's comparison names the same change.
    const Outcome diff = kalvoctl(staged({"diff", original_, project_}));
    // Status 3 means that the projects differ; 0 would mean equal and 1 that the comparison
    // failed.
    EXPECT_EQ(diff.exitCode, 3) << diff.err;
    EXPECT_NE(diff.out.find(": text: PC \""), std::string::npos) << diff.out;
}

INSTANTIATE_TEST_SUITE_P(EveryExampleAndModel, ExampleRoundTrip, ::testing::ValuesIn(kExamplePanels),
                         [](const auto& info) {
                             // GoogleTest wants test names unique and made of letters, digits and
                             // underscores. The port keeps the three entries of the multi-panel
                             // example apart: port 2 becomes multi_panel_orvane_2.
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.')) + "_" + std::to_string(info.param.port);
                             // std::isalnum is undefined for negative values, which a plain char
                             // may hold, hence the cast.
                             for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

class KalvoctlInterchange : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(work_.isValid()); }
    std::string path(const std::string& name) const { return work_.filePath(name.c_str()).toStdString(); }
    std::string example(const char* name) {
        const std::string copy = path(name);
        // Without overwrite_existing, copy_file throws if the target is there; with it, asking
        // again for an example restores the copy.
        fs::copy_file(kStage + "/examples/" + name, copy, fs::copy_options::overwrite_existing);
        return copy;
    }
    QTemporaryDir work_;
};

TEST_F(KalvoctlInterchange, AnImportWithProblemsListsThemAllAndChangesNothing) {
    const std::string project = example("vyduo-orvane.kvx");
    const std::string before = bytesOf(project);
    const Outcome exported = kalvoctl(staged({"messages", "export", project}));
    // The three bytes are the UTF-8 form of U+20AC, the euro sign. This and the wrong address
    // below sit in different rows, so the test sees whether the import goes on after the first
    // problem.
    std::string csv = replaced(exported.out, "Pump 1 running", "Pump \xE2\x82\xAC running");
    csv = replaced(csv, "N7:10", "N8:10");
    write(path("bad.csv"), csv);
    const Outcome in = kalvoctl(staged({"messages", "import", project, path("bad.csv"), "--out", path("out.kvx")}));
    EXPECT_EQ(in.exitCode, 1);
    EXPECT_EQ(in.out, "");
    EXPECT_EQ(in.err,
              "line 3, Text: the panel cannot show \"\xE2\x82\xAC\" (U+20AC)\n"
              "line 5, Item 1 Address: the PLC does not take \"N8:10\": Error T02_3:  Invalid "
              "Address (Invalid file number)\n");
    EXPECT_EQ(bytesOf(project), before);
    EXPECT_FALSE(fs::exists(path("out.kvx")));

    write(path("empty.csv"), "");
    const Outcome empty = kalvoctl(staged({"messages", "import", project, path("empty.csv")}));
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.err, path("empty.csv") + " is empty: a message spreadsheet starts with a header row\n");
}

TEST_F(KalvoctlInterchange, AnImportSavesInPlaceOrToOut) {
    const std::string project = example("vyduo-orvane.kvx");
    const std::string before = bytesOf(project);
    const Outcome exported = kalvoctl(staged({"messages", "export", project}));
    write(path("m.csv"), replaced(exported.out, "HIGH LEVEL ALARM", "LEVEL ALARM"));
    const Outcome toOut = kalvoctl(staged({"messages", "import", project, path("m.csv"), "--out", path("out.kvx")}));
    EXPECT_EQ(toOut.exitCode, 0) << toOut.err;
    // The count covers all the messages in the spreadsheet, not just the one whose text was
    // edited.
    EXPECT_EQ(toOut.err, "10 messages imported.\n");
    EXPECT_EQ(bytesOf(project), before);
    // The line ends matter: without them the old text, HIGH LEVEL ALARM, would match as well.
    EXPECT_NE(bytesOf(path("out.kvx")).find("\r\nLEVEL ALARM\r\n"), std::string::npos);
    const Outcome inPlace = kalvoctl(staged({"messages", "import", project, path("m.csv")}));
    EXPECT_EQ(inPlace.exitCode, 0) << inPlace.err;
    // The project was still untouched after the run with --out, so both imports start from the
    // same bytes and must save the same result.
    EXPECT_EQ(bytesOf(project), bytesOf(path("out.kvx")));
}

TEST_F(KalvoctlInterchange, DiffExitsZeroThreeOrOne) {
    const std::string a = example("vyduo-orvane.kvx");
    const Outcome same = kalvoctl(staged({"diff", a, a}));
    EXPECT_EQ(same.exitCode, 0);
    EXPECT_EQ(same.out, "");
    const Outcome other = kalvoctl(staged({"diff", a, example("vyduop-surrat.kvx")}));
    EXPECT_EQ(other.exitCode, 3);
    EXPECT_NE(other.out.find("panel: model: PC VyDuo, panel VyDuoP\n"), std::string::npos) << other.out;
    const Outcome missing = kalvoctl(staged({"diff", a, path("none.kvx")}));
    // A project that can't be read gives 1 and not 3, so a script can tell a failure from a
    // difference.
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "Error Z002: You are trying to read from an invalid file\n");
}

TEST_F(KalvoctlInterchange, ShowIsTheSameForTheSameProject) {
    const std::string a = example("vysp-tavlin.kvx");
    const Outcome first = kalvoctl(staged({"show", a}));
    EXPECT_EQ(first.exitCode, 0) << first.err;
    // Two runs must print the same text, or the comparison through git below would show changes
    // that nobody made.
    EXPECT_EQ(kalvoctl(staged({"show", a})).out, first.out);
    for (const char* line : {"PLC setting Default PLC Slave No. (1-247): 1\n", "panel 1: model: VySP\n",
                             "panel 1: message 2: PLC \"Cut length mm\"; item 1 V2002 (Binary 32, "
                             "Read/Write, 0 to 99999999, 1 decimal places)\n"}) {
        EXPECT_NE(first.out.find(line), std::string::npos) << line << first.out;
    }
}

// What the README tells: git diff shows a project's change as its text.
TEST_F(KalvoctlInterchange, GitDiffShowsTheChangedLineThroughTheTextconvDriver) {
    const QString repo = work_.filePath("repo");
    ASSERT_TRUE(QDir().mkpath(repo));
    // Runs one git command in the repository, waits for its end without a time limit, checks its
    // status and returns its stdout.
    auto git = [&repo](const QStringList& args) {
        QProcess process;
        process.setWorkingDirectory(repo);
        // The identity is passed ahead of the subcommand, so the commit works on a machine where
        // git has no user set up.
        process.start("git", QStringList{"-c", "user.name=Test", "-c", "user.email=test@example.invalid"} + args);
        process.waitForFinished(-1);
        EXPECT_EQ(process.exitCode(), 0) << args.join(' ').toStdString() << ": "
                                         << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput().toStdString();
    };
    git({"init", "-q"});
    const std::string project = (repo + "/plant.kvx").toStdString();
    fs::copy_file(kStage + "/examples/vyduo-orvane.kvx", project);
    // The attribute only names the driver; the configuration below gives it its command. Git
    // appends the name of the file to convert, which is why that command ends in "show".
    write((repo + "/.gitattributes").toStdString(), "*.kvx diff=kalvo\n");
    git({"config", "diff.kalvo.textconv",
         QString::fromStdString(kStage + "/kalvoctl --install-dir " + kStage + " show")});
    git({"add", "."});
    git({"commit", "-q", "-m", "first"});
    // The edit is left unstaged, as a plain git diff compares the working tree with the index.
    write(project, replaced(bytesOf(project), "\r\nPump 2 running\r\n", "\r\nPump 2 stopped\r\n"));
    const std::string diff = git({"diff"});
    // The expected lines are those that show prints. The raw project line has no "panel 1: message
    // 3", so the text can't match unless the driver ran.
    EXPECT_NE(diff.find("-panel 1: message 3: PLC \"Pump 2 running\"\n"
                        "+panel 1: message 3: PLC \"Pump 2 stopped\"\n"),
              std::string::npos)
        << diff;
}

}  // namespace
}  // namespace kalvo
