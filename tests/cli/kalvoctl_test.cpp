// kalvoctl as a program: exit status, stdout and stderr exactly.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "kalvoctl_run.h"

namespace kalvo {
namespace {

using test::kalvoctl;
using test::kStage;
using test::Outcome;
using test::staged;

TEST(KalvoctlPlcs, ListsEveryInstalledDriverWithCodesNameAndPath) {
    const Outcome run = kalvoctl(staged({"plcs"}));
    const std::string dll = kStage + "/dll/";
    EXPECT_EQ(run.exitCode, 0);
    // The columns are manufacturer ID, model ID, driver name and path, with a tab between them.
    // The rows follow the file names, Korvo to Tavlin, not the codes. The whole text is compared,
    // so a driver added to the staged dll folder needs its row here.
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
    // The folder is spelled out because staged() would put the real one in front. A folder that
    // does not exist is an empty list with exit 0, not an error.
    const Outcome run = kalvoctl(
        {"--install-dir", "/nonexistent/kalvo", "--baud", "9600", "--yes", "--quiet", "plcs"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

// The args are what follows the word "address"; the test adds the command and the install folder.
// A case with exit 0 has its text in out and an empty err, one with exit 1 the other way round.
struct AddressCase {
    std::vector<std::string> args;
    int exitCode;
    std::string out;
    std::string err;
};

// googletest prints a failing case's parameter with this operator; without it the struct would
// show up as raw bytes.
std::ostream& operator<<(std::ostream& out, const AddressCase& c) {
    for (const auto& arg : c.args) out << arg << ' ';
    return out;
}

class KalvoctlAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(KalvoctlAddress, PrintsTheStoredTextOrExactlyTheMessages) {
    const AddressCase& c = GetParam();
    std::vector<std::string> args{"address"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The order becomes install folder, command, case arguments: "--install-dir <stage> address
    // --plc 1:9 b3:4" for the first case.
    const Outcome run = kalvoctl(staged(args));
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
}

// The stored text can differ from the typed one: b3:4 comes back as B3:4, and V0 as V00000, filled
// up to five digits. V0 is refused without --access and accepted with --access 1, so the two must
// stay a pair. An empty address is accepted and prints a bare line end. 7:7 is well formed but has
// no driver, which makes it a failure (1) and not a usage error (2).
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

// The global options may follow the command's own arguments, as in git or
// cargo; after "--" they are arguments like any other.
struct GlobalsAfterCase {
    // The whole command line, command included. Nothing is put in front of it, so each case has to
    // name its install folder itself.
    std::vector<std::string> args;
    int exitCode;
    std::string out;
    std::string err;
};

std::ostream& operator<<(std::ostream& out, const GlobalsAfterCase& c) {
    for (const auto& arg : c.args) out << arg << ' ';
    return out;
}

class KalvoctlGlobalsAfter : public ::testing::TestWithParam<GlobalsAfterCase> {};

TEST_P(KalvoctlGlobalsAfter, TakeEffectAsIfGivenFirst) {
    const GlobalsAfterCase& c = GetParam();
    // No staged() here: with the stage folder already given in front, the cases that name it after
    // the command would pass even if that later option were ignored.
    const Outcome run = kalvoctl(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
}

// The stage folder would list five drivers, so an empty list shows that the other folder was used.
// In the last case exit 1 is the proof: read as an option, "--yes" would leave the command without
// an address text, and that is exit 2.
INSTANTIATE_TEST_SUITE_P(
    Examples, KalvoctlGlobalsAfter,
    ::testing::Values(
        // An install folder without plug-ins lists none: the option counted.
        GlobalsAfterCase{{"plcs", "--install-dir", "/nonexistent/kalvo"}, 0, "", ""},
        GlobalsAfterCase{
            {"plcs", "--quiet", "--install-dir=/nonexistent/kalvo", "--baud", "19200"}, 0, "", ""},
        // Given twice, the later one counts.
        GlobalsAfterCase{
            {"--install-dir", kStage, "plcs", "--install-dir", "/nonexistent/kalvo"}, 0, "", ""},
        GlobalsAfterCase{
            {"address", "--plc", "1:9", "b3:4", "--yes", "--baud=38400", "--install-dir", kStage},
            0,
            "B3:4\n",
            ""},
        GlobalsAfterCase{
            {"address", "--install-dir", kStage, "--plc", "1:9", "b3:4"}, 0, "B3:4\n", ""},
        // After "--" a global option's name is the address text.
        GlobalsAfterCase{{"address", "--plc", "1:9", "--install-dir", kStage, "--", "--yes"},
                         1,
                         "",
                         "Error T02_3:  Invalid Address (Invalid File type)\n"}));

// The parameter is the command line after the install folder. Two suites feed this test, Mistakes
// here and HelpMistakes at the end of the file.
class KalvoctlUsage : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(KalvoctlUsage, ExitsWithTwoAndAUsageText) {
    const Outcome run = kalvoctl(staged(GetParam()));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // Searched for instead of compared, because the reason and the usage line differ with the
    // mistake and the command.
    EXPECT_NE(run.err.find("usage: kalvoctl"), std::string::npos) << run.err;
}

// Several values lie just outside what the help offers: --type 4 where it says 0..3, --access 3
// where it says 0..2, and a baud rate of 1200 that is not in its list. "-N7:0" without "--" in
// front is taken for an option and ends with 2; KalvoctlAddress has the same text after "--",
// where it reaches the driver and ends with 1.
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
                      std::vector<std::string>{"address", "--plc"},
                      // A global option after the command is checked as before it.
                      std::vector<std::string>{"plcs", "--baud", "1200"},
                      std::vector<std::string>{"plcs", "--baud"},
                      std::vector<std::string>{"plcs", "--yes=no"}));

// Help is what was asked for: stdout and exit 0. "help" with a command name
// nobody knows is a mistake like any other.
struct HelpCase {
    std::vector<std::string> args;
    // Must equal the first line of stdout, without its line end. The text in alsoHolds may stand
    // anywhere; a "\n" at its start or end ties it to the start or end of a line.
    std::string firstLine;
    std::string alsoHolds;
};

std::ostream& operator<<(std::ostream& out, const HelpCase& c) {
    for (const auto& arg : c.args) out << arg << ' ';
    return out;
}

class KalvoctlHelp : public ::testing::TestWithParam<HelpCase> {};

TEST_P(KalvoctlHelp, PrintsTheUsageOnStdoutAndSucceeds) {
    const HelpCase& c = GetParam();
    // No install folder is passed, so help and version have to answer without being told one.
    const Outcome run = kalvoctl(c.args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // With no line end in the output, find() gives npos and substr() takes the whole text, so a
    // one-line answer compares just as well.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), c.firstLine);
    EXPECT_NE(run.out.find(c.alsoHolds), std::string::npos) << run.out;
}

const std::string kGeneralUsage =
    "usage: kalvoctl [--install-dir DIR] [--baud 2400|4800|9600|19200|38400] [--yes] "
    "[--quiet] COMMAND ...";

// Help asked for before the command is the general one, even with a command behind it ("--quiet
// --help plcs"). Asked for after the command it is that command's own, and it wins over a missing
// argument: "address --plc 1:9 --help" has no address text and still ends with 0.
INSTANTIATE_TEST_SUITE_P(
    Requests, KalvoctlHelp,
    ::testing::Values(
        HelpCase{{"--help"}, kGeneralUsage, "\n  verify PROJECT.kvx --port P"},
        HelpCase{{"-h"}, kGeneralUsage, "Exit status: 0 success, 1 failure, 2 usage error"},
        HelpCase{{"--quiet", "--help", "plcs"}, kGeneralUsage, "\n  help [COMMAND]\n"},
        HelpCase{{"help"}, kGeneralUsage, "\n  firmware FILE.hex --port P"},
        HelpCase{{"help", "write"},
                 "usage: kalvoctl [options] write PROJECT.kvx --port P [--port P2 ...] [--panel-port "
                 "N] [--trace FILE] [--log FILE.csv]",
                 "SIM for the simulated panel"},
        HelpCase{{"address", "--plc", "1:9", "--help"},
                 "usage: kalvoctl [options] address --plc MFG:MODEL [--type 0..3] [--access "
                 "0..2] TEXT",
                 "Put -- before a text that starts with a dash."},
        HelpCase{{"check", "-h"}, "usage: kalvoctl [options] check PROJECT.kvx", "File Open"},
        HelpCase{{"--version"}, "kalvoctl (Kalvo) 1.03", "1.03"}));

// Takes the command names from the general help itself, so a new command is covered as soon as it
// is listed there.
TEST(KalvoctlHelp, EveryListedCommandHasItsOwnHelp) {
    const Outcome list = kalvoctl({"--help"});
    const std::string header = "commands:\n";
    std::size_t at = list.out.find(header);
    ASSERT_NE(at, std::string::npos);
    at += header.size();
    int commands = 0;
    // Rows of the list are indented by two spaces; the first line that is not ends the list.
    while (list.out.compare(at, 2, "  ") == 0) {
        const std::size_t end = list.out.find('\n', at);
        // A command's further forms stand indented below its first.
        if (list.out.compare(at, 4, "    ") == 0) {
            at = end + 1;
            continue;
        }
        // The row "  help [COMMAND]" gives the usage "help [COMMAND]" and the name "help". The 2
        // taken from the length makes up for the indent skipped at the front.
        const std::string usage = list.out.substr(at + 2, end - at - 2);
        const std::string name = usage.substr(0, usage.find(' '));
        at = end + 1;
        if (name == "help") continue;
        const Outcome help = kalvoctl({"help", name});
        EXPECT_EQ(help.exitCode, 0) << name;
        // The row in the list and the first line of the command's own help must carry the same
        // usage text, so a change to one needs the same change to the other.
        EXPECT_EQ(help.out.substr(0, help.out.find('\n')), "usage: kalvoctl [options] " + usage);
        // A line or more on what it does, after an empty line.
        EXPECT_NE(help.out.find("\n\n"), std::string::npos) << name << " has no description";
        ++commands;
    }
    // Keeps the test from passing on a list that was hardly read. It is a lower bound, so added
    // commands do not break it; "help" itself is not counted.
    EXPECT_GE(commands, 9);
}

// A second set for the same test needs a prefix of its own. "help" takes at most one command name,
// and --help takes no value, just like --yes=no above.
INSTANTIATE_TEST_SUITE_P(HelpMistakes, KalvoctlUsage,
                         ::testing::Values(std::vector<std::string>{"help", "frobnicate"},
                                           std::vector<std::string>{"help", "write", "read"},
                                           std::vector<std::string>{"--help=yes"}));

}  // namespace
}  // namespace kalvo
