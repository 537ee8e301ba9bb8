// kalvoctl check as a program: exit status and stderr exactly.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures.h"

namespace kalvo {
namespace {

struct Outcome {
    // Stays -1 when the program did not finish, which matches none of the expected exit codes, so
    // the caller's check fails as well.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the staged kalvoctl to its end and collects its exit code and both output streams. With
// `yes` it passes --yes ahead of the command, which agrees to questions that would otherwise be
// refused.
Outcome check(const std::string& file, bool yes = false) {
    QProcess process;
    const std::string stage = KALVO_TEST_STAGE_DIR;
    QStringList arguments{"--install-dir", QString::fromStdString(stage)};
    if (yes) arguments << "--yes";
    arguments << "check" << QString::fromStdString(file);
    process.start(QString::fromStdString(stage + "/kalvoctl"), arguments);
    // Closes the child's standard input, so a read there meets end of file. The wait below has no
    // timeout, and a child waiting for an answer would hang the test.
    process.closeWriteChannel();
    // The exit code means something only after a normal exit, so a crash or a failed start is
    // reported here instead of being compared as a result.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "kalvoctl did not finish: " << process.errorString().toStdString();
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

// A refused file ends with this line; where a more specific error is known, that one is printed
// before it.
const std::string kZ002 = "Error Z002: You are trying to read from an invalid file\n";

TEST(KalvoctlCheckTest, GoodFilesOpen) {
    QTemporaryDir folder;
    for (const auto& name : test::goodFixtures()) {
        // The tag-name project must name a map file that is there.
        const std::string file = name == "tag_name_mode.kvx"
                                     ? test::writeTagNameProject(folder.path().toStdString())
                                     : test::fixturePath("good/" + name);
        const Outcome run = check(file);
        EXPECT_EQ(run.exitCode, 0) << name;
        EXPECT_EQ(run.err, "") << name;
        EXPECT_EQ(run.out, "") << name;
    }
}

TEST(KalvoctlCheckTest, RejectedFilesPrintExactlyTheirMessages) {
    // Pairs a fixture with its whole expected stderr. A file that does not exist gets the same
    // message as one with invalid content.
    const std::pair<const char*, std::string> cases[] = {
        {"bad/signature_trailing_blank.kvx", kZ002},
        {"bad/system_kind_2.kvx", kZ002},
        {"bad/port_entry_6.kvx", kZ002},
        {"bad/single_panel_two_panels.kvx", kZ002},
        {"bad/ports_1_0_4_0_0_three_panels.kvx", kZ002},
        {"bad/unknown_value_kind.kvx",
         "Error Z006: Unknown value type (7) encountered while loading project. Known values are "
         "0(BCD) and 1 (Binary)\n" +
             kZ002},
        {"bad/access_type_3.kvx",
         "Error T007: Unknown access type specified for PLC Address.\n" + kZ002},
        {"bad/plc_not_installed.kvx",
         "Error P007: PLC dll for this PLC (Manufacturer ID : 99, Model ID : 1)\nnot found in this "
         "system\n" +
             kZ002},
        {"bad/exported_configuration.kvx", kZ002},
        {"bad/huge_message_count.kvx", kZ002},
        {"bad/huge_attribute_count.kvx", kZ002},
        {"bad/no_such_file.kvx", kZ002},
    };
    for (const auto& [file, err] : cases) {
        const Outcome run = check(test::fixturePath(file));
        EXPECT_EQ(run.exitCode, 1) << file;
        EXPECT_EQ(run.err, err) << file;
        EXPECT_EQ(run.out, "") << file;
    }
}

TEST(KalvoctlCheckTest, ATagNameProjectWhoseMapFileIsMissing) {
    // Uses the fixture as stored, with its original map path, where GoodFilesOpen rewrites that
    // path first. The T004 error names the path exactly as the project file holds it.
    const Outcome run = check(test::fixturePath("good/tag_name_mode.kvx"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "Error T004: Unable to open tag map file : C:\\Kalvo\\Project\\plant.map\nPlease "
              "choose the map file\n" +
                  kZ002);
}

TEST(KalvoctlCheckTest, ATagNameProjectWhoseMapLacksATagOpensOnlyWhenTheUserAgrees) {
    QTemporaryDir folder;
    const std::string map = folder.filePath("short.map").toStdString();
    {
        // The inner block closes both streams, so short.map is complete on disk before kalvoctl
        // reads it.
        std::ofstream out(map, std::ios::binary);
        // plant.map without Line_2.
        std::ifstream in(test::fixturePath("good/plant.map"), std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            // The comma belongs to the prefix, so a tag such as Line_20 would be kept. Binary
            // getline leaves any carriage return in the line, so adding '\n' restores the original
            // line end.
            if (line.rfind("Line_2,", 0) != 0) out << line << '\n';
        }
    }
    const std::string project = test::writeTagNameProject(folder.path().toStdString(), map);
    const std::string question =
        "There are incompatiblities existing in the tag map file\n(" + map +
        ") associated with this project.\n\nContinue?\n\nYes will clear all unresolved tags from "
        "the project.\n";

    // Without --yes the question is answered No: exit status 1, with the question alone on stderr
    // and no Z002 after it.
    const Outcome refused = check(project);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, question);

    // With --yes the question is still printed, so only the exit status tells the two runs apart.
    const Outcome agreed = check(project, true);
    EXPECT_EQ(agreed.exitCode, 0);
    EXPECT_EQ(agreed.err, question);
}

TEST(KalvoctlCheckTest, CheckTakesExactlyOneFile) {
    QProcess process;
    const std::string stage = KALVO_TEST_STAGE_DIR;
    process.start(QString::fromStdString(stage + "/kalvoctl"), {"check"});
    ASSERT_TRUE(process.waitForFinished(-1));
    // Status 2 marks wrong usage and keeps it distinct from 1, a file that was refused.
    EXPECT_EQ(process.exitCode(), 2);
}

}  // namespace
}  // namespace kalvo
