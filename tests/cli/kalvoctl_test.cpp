// kalvoctl as a program: exit status, stdout and stderr exactly.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string kStage = KALVO_TEST_STAGE_DIR;

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

Outcome kalvoctl(const std::vector<std::string>& args) {
    QProcess process;
    QStringList arguments;
    for (const auto& arg : args) arguments << QString::fromStdString(arg);
    process.start(QString::fromStdString(kStage + "/kalvoctl"), arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "kalvoctl did not finish normally: "
                      << process.errorString().toStdString();
        return {-1, {}, {}};
    }
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

std::vector<std::string> staged(std::vector<std::string> args) {
    args.insert(args.begin(), {"--install-dir", kStage});
    return args;
}

TEST(KalvoctlPlcs, ListsEveryInstalledDriverWithCodesNameAndPath) {
    const Outcome run = kalvoctl(staged({"plcs"}));
    const std::string dll = kStage + "/dll/";
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "34\t1\tKorvo  Modbus - Rev C\t" + dll +
                           "Korvo.so\n"
                           "1\t9\tAllen-Bradley SLC 500 DF1(Full Duplex) - Rev A\t" +
                           dll +
                           "Orvane.so\n"
                           "1\t4\tAllen-Bradley SLC 500/MicroLogix DF1(Half Duplex) - Rev A\t" +
                           dll +
                           "Pellix.so\n"
                           "1\t8\tAllen-Bradley MicroLogix DF1(Full Duplex) - Rev A\t" +
                           dll +
                           "Surrat.so\n"
                           "31\t3\tVeltro  Modbus (Koyo addressing) - Rev B\t" +
                           dll + "Tavlin.so\n");
    EXPECT_EQ(run.err, "");
}

TEST(KalvoctlPlcs, AnInstallFolderWithoutPlugInsListsNothing) {
    const Outcome run = kalvoctl(
        {"--install-dir", "/nonexistent/kalvo", "--baud", "9600", "--yes", "--quiet", "plcs"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

struct AddressCase {
    std::vector<std::string> args;
    int exitCode;
    std::string out;
    std::string err;
};

std::ostream& operator<<(std::ostream& out, const AddressCase& c) {
    for (const auto& arg : c.args) out << arg << ' ';
    return out;
}

class KalvoctlAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(KalvoctlAddress, PrintsTheStoredTextOrExactlyTheMessages) {
    const AddressCase& c = GetParam();
    std::vector<std::string> args{"address"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome run = kalvoctl(staged(args));
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, KalvoctlAddress,
    ::testing::Values(
        AddressCase{{"--plc", "1:9", "b3:4"}, 0, "B3:4\n", ""},
        AddressCase{{"--plc", "1:9", "b3:4/2"},
                    1,
                    "",
                    "Error Z007: Discrete addresses are not allowed here.\n"},
        AddressCase{{"--plc", "1:9", "N8:0"},
                    1,
                    "",
                    "Error T02_3:  Invalid Address (Invalid file number)\n"},
        AddressCase{{"b3:4", "--plc", "1:9", "--type", "0"}, 0, "B3:4\n", ""},
        AddressCase{{"--plc", "31:3", "V0"}, 1, "", "Error T002: Invalid Access Type\n"},
        AddressCase{{"--plc", "31:3", "--access", "1", "V0"}, 0, "V00000\n", ""},
        AddressCase{{"--plc", "31:3", "--access=1", "v2000"}, 0, "V02000\n", ""},
        AddressCase{{"--plc", "34:1", "x,5,12,y"}, 0, "0-C12\n", ""},
        // "--" lets a text start with a dash.
        AddressCase{{"--plc", "1:4", "--", "-N7:0"},
                    1,
                    "",
                    "Error T02_3:  Invalid Address (Invalid Slave Address).\n"},
        AddressCase{{"--plc", "1:9", ""}, 0, "\n", ""},
        AddressCase{{"--plc", "7:7", "N7:0"},
                    1,
                    "",
                    "Error P007: PLC dll for this PLC (Manufacturer ID : 7, Model ID : 7)\nnot "
                    "found in this system\n"}));

class KalvoctlUsage : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(KalvoctlUsage, ExitsWithTwoAndAUsageText) {
    const Outcome run = kalvoctl(staged(GetParam()));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("usage: kalvoctl"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, KalvoctlUsage,
    ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"frobnicate"},
                      std::vector<std::string>{"--frobnicate", "plcs"},
                      std::vector<std::string>{"--baud", "1200", "plcs"},
                      std::vector<std::string>{"--baud"}, std::vector<std::string>{"plcs", "extra"},
                      std::vector<std::string>{"address", "N7:0"},
                      std::vector<std::string>{"address", "--plc", "1:9"},
                      std::vector<std::string>{"address", "--plc", "1:9", "N7:0", "N7:1"},
                      std::vector<std::string>{"address", "--plc", "1-9", "N7:0"},
                      std::vector<std::string>{"address", "--plc", "1:256", "N7:0"},
                      std::vector<std::string>{"address", "--plc", "1:9", "--type", "4", "N7:0"},
                      std::vector<std::string>{"address", "--plc", "1:9", "--access", "3", "N7:0"},
                      std::vector<std::string>{"address", "--plc", "1:9", "-N7:0"},
                      std::vector<std::string>{"address", "--plc"}));

}  // namespace
