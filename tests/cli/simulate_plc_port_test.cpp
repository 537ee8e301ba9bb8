// kalvoctl simulate --plc-port end to end: the panel program beside a Modbus
// RTU server nobody here wrote (pymodbus, tests/runtime/modbus/
// modbus_server.py) on the other end of a pseudo-terminal pair, for a Tavlin
// and a Korvo project: scripts, the interactive screen, faults, refusals.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "../runtime/modbus/modbus_peer.h"
#include "kalvoctl_run.h"
#include "plc_times.h"
#include "terminal_session.h"

namespace kalvo::test {
namespace {

// A pump press on Tavlin (VyDuo): line registers V2020 and V2021, message 2
// "Pressure #### bar" on V2000 (0 to 5000), message 3 "Oil temp ### C" on the
// input register V1, the local "Stroke ### mm" on V2001, LED word V2010,
// button word V2011 (F2 alternates).
const std::string kTavlin = KALVO_TEST_SOURCE_DIR "/tests/cli/fixtures/press-tavlin.kvx";
// The water treatment on Korvo (VyQuad), named by its tags.
const std::string kKorvo = kStage + "/examples/vyquad-korvo.kvx";

// Short enough that a fault shows, and heals, within a test's patience.
constexpr int kTimeoutTenths = 3;
constexpr int kPollTenths = 1;

// One value in the server's tables, by pymodbus's table name and the
// address on the wire.
struct Wire {
    const char* table;
    int address;
    int value;
};

// The pseudo-terminal line with the server on one end, and the project with
// short PLC times.
class RealPlc {
  public:
    explicit RealPlc(const std::string& project)
        : project_(withPlcTimes(project, folder_.path().toStdString(), kTimeoutTenths,
                                kPollTenths)) {}

    ModbusPeer& peer() { return peer_; }
    void set(const std::vector<Wire>& wires) {
        for (const Wire& wire : wires) peer_.set(wire.table, wire.address, {wire.value});
    }
    std::vector<std::string> simulate(std::vector<std::string> more = {}) const {
        std::vector<std::string> args =
            staged({"simulate", project_, "--plc-port", peer_.panelEnd()});
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    bool ready() const { return !project_.empty() && !peer_.panelEnd().empty(); }

  private:
    QTemporaryDir folder_;
    std::string project_;
    ModbusPeer peer_;
};

struct ScriptRun {
    const std::string* project;
    std::vector<Wire> before;  // the server's tables as the run starts
    const char* script;
    const char* out;
    std::vector<Wire> after;  // what the server's tables hold once it ended
};

TEST(SimulatePlcPort, TheDisplayShowsTheServersValuesAndKeysAndEnteredValuesReachIt) {
    const ScriptRun runs[] = {
        {&kTavlin,
         {{"hr", 1040, 2}, {"hr", 1041, 3}, {"hr", 1024, 250}, {"ir", 1, 61}},
         "expect line 1 \"Pressure  250 bar\"\n"
         "expect line 2 \"Oil temp  61 C\"\n"
         "key ENTER UP UP ENTER\n"
         "expect value V2000 252\n"
         "key F2\n"
         "expect led 2 on\n"
         "expect value V2011 2\n"
         "set V2021 1\n"
         "expect line 2 \"Press ready\"\n",
         "ok 1: line 1 \"Pressure  250 bar\"\n"
         "ok 2: line 2 \"Oil temp  61 C\"\n"
         "ok 4: value V2000 252\n"
         "ok 6: led 2 on\n"
         "ok 7: value V2011 2\n"
         "ok 9: line 2 \"Press ready\"\n",
         {{"hr", 1024, 252}, {"hr", 1033, 2}, {"hr", 1041, 1}}},
        // All line registers 0: the local menu. The PLC keeps a bit of its
        // own in the button word, which a key press leaves standing.
        {&kKorvo,
         {{"hr", 20, 42}, {"hr", 12, 350}, {"hr", 2, 0x4000}},
         "expect line 1 \"Dosing set  42ml\"\n"
         "key ENTER UP ENTER\n"
         "expect value Dosing_Setpoint 43\n"
         "key F4\n"
         "expect value Buttons 0x4008\n"
         "set Line_1 2\n"
         "expect line 1 \"Inlet flow  350 l/s\"\n"
         "expect line 4 \"\"\n"
         "key F5\n",  // the run ends: the write goes out all the same
         "ok 1: line 1 \"Dosing set  42ml\"\n"
         "ok 3: value Dosing_Setpoint 43\n"
         "ok 5: value Buttons 0x4008\n"
         "ok 7: line 1 \"Inlet flow  350 l/s\"\n"
         "ok 8: line 4 \"\"\n",
         {{"hr", 20, 43}, {"hr", 2, 0x4018}, {"hr", 3, 2}}},
    };
    for (const ScriptRun& run : runs) {
        SCOPED_TRACE(*run.project);
        RealPlc plc(*run.project);
        ASSERT_TRUE(plc.ready());
        plc.peer().startServer();
        plc.set(run.before);
        const Outcome outcome = kalvoctl(plc.simulate(), run.script);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_EQ(outcome.err, "");
        EXPECT_EQ(outcome.out, run.out);
        for (const Wire& wire : run.after) {
            EXPECT_EQ(plc.peer().get(wire.table, wire.address), std::vector<int>{wire.value})
                << wire.table << " " << wire.address;
        }
    }
}

struct Live {
    const std::string* project;
    std::vector<Wire> first;
    const char* firstShown;
    std::vector<Wire> changed;  // the PLC changes on its own while the screen is up
    const char* changedShown;
    std::vector<Wire> restarted;  // set in the restarted server (all 0 before)
    const char* restartedShown;
    int lastLine;
};

TEST(SimulatePlcPort, TheScreenFollowsThePlcShowsItNotRespondingAndRecovers) {
    const Live cases[] = {
        {&kTavlin,
         {{"hr", 1040, 2}, {"hr", 1024, 250}},
         "Pressure  250 bar",
         {{"ir", 1, 61}, {"hr", 1040, 3}},
         "Oil temp  61 C",
         {{"hr", 1040, 1}},
         "Press ready",
         2},
        {&kKorvo,
         {{"hr", 3, 2}, {"hr", 12, 350}},
         "Inlet flow  350 l/s",
         {{"hr", 13, 87}, {"hr", 3, 3}},
         "Tank level  87 %",
         {{"hr", 3, 1}},
         "Water treatment",
         4},
    };
    for (const Live& live : cases) {
        SCOPED_TRACE(*live.project);
        RealPlc plc(*live.project);
        ASSERT_TRUE(plc.ready());
        plc.peer().startServer();
        plc.set(live.first);
        TerminalSession screen;
        ASSERT_TRUE(screen.start(plc.simulate()));
        EXPECT_TRUE(screen.waitFor(live.firstShown));
        plc.set(live.changed);
        EXPECT_TRUE(screen.waitFor(live.changedShown));

        plc.peer().stopServer();
        EXPECT_TRUE(screen.waitFor("PLC not responding"));
        plc.peer().startServer();
        plc.set(live.restarted);
        EXPECT_TRUE(screen.waitFor(live.restartedShown));
        // The fault has left the last line.
        const std::string blank = "line " + std::to_string(live.lastLine) + " \"\"";
        screen.type(":expect " + blank + "\r");
        EXPECT_TRUE(screen.waitFor("ok 1: " + blank));
        screen.type("q");
        EXPECT_EQ(screen.finish(), 0);
    }
}

enum class Server { None, Up, Refusing };

struct Failure {
    Server server;
    const char* script;
    int exitCode;
    const char* out;
    const char* err;
};

TEST(SimulatePlcPort, APlcThatDoesNotAnswerOrRefusesFailsTheScriptAtItsLine) {
    const Failure cases[] = {
        {Server::None, "expect value V2000 0\n", 1, "",
         "line 1: expected value V2000 0, the PLC gave no value (PLC not responding)\n"},
        {Server::Refusing, "expect value V2000 0\n", 1, "",
         "line 1: expected value V2000 0, the PLC gave no value (Illegal data address)\n"},
        // The PLC's inputs are its own.
        {Server::Up, "set V1 5\nexpect line 1 \"never looked at\"\n", 1, "",
         "line 1: the PLC takes no value at V1\n"},
        // The display's last line says so, and the script may expect it.
        {Server::None, "expect line 2 \"PLC not responding\"\n", 0,
         "ok 1: line 2 \"PLC not responding\"\n", ""},
        {Server::Refusing, "expect line 2 \"Illegal data address\"\n", 0,
         "ok 1: line 2 \"Illegal data address\"\n", ""},
    };
    for (const Failure& c : cases) {
        SCOPED_TRACE(c.script);
        RealPlc plc(kTavlin);
        ASSERT_TRUE(plc.ready());
        if (c.server != Server::None) plc.peer().startServer();
        if (c.server == Server::Refusing) plc.peer().refuse("hr", true);
        const Outcome outcome = kalvoctl(plc.simulate(), c.script);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, c.err);
    }
}

struct Refusal {
    std::vector<std::string> args;
    const char* script;
    int exitCode;
    const char* err;  // empty: only that it shows the usage
};

TEST(SimulatePlcPort, AProjectOrPortThatCannotReachAPlcIsRefused) {
    const std::string examples = kStage + "/examples/";
    const Refusal cases[] = {
        {staged({"simulate", examples + "vyduo-orvane.kvx", "--plc-port", "/dev/no-such-port"}),
         "show\n", 1,
         "Test Run on a real PLC speaks Modbus RTU; this project's PLC is Allen-Bradley SLC 500 "
         "DF1(Full Duplex) - Rev A.\n"},
        {staged({"simulate", examples + "vysp-tavlin.kvx", "--plc-port", "/dev/no-such-port"}),
         "show\n", 1, "Error C003: Error opening port\n"},
        // The script is checked whole before the PLC is looked for.
        {staged({"simulate", examples + "vysp-tavlin.kvx", "--plc-port", "/dev/no-such-port"}),
         "show\nfrobnicate\n", 2, "line 2: unknown command \"frobnicate\"\n"},
        {staged({"simulate", examples + "vysp-tavlin.kvx", "--plc-port", "SIM"}), "show\n", 2, ""},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.args[3] + " " + c.args.back());
        const Outcome outcome = kalvoctl(c.args, c.script);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_EQ(outcome.out, "");
        if (*c.err) {
            EXPECT_EQ(outcome.err, c.err);
        } else {
            EXPECT_NE(outcome.err.find("SIM is the simulated panel"), std::string::npos)
                << outcome.err;
            EXPECT_NE(outcome.err.find("usage: kalvoctl [options] simulate PROJECT.kvx"),
                      std::string::npos);
        }
    }
}

}  // namespace
}  // namespace kalvo::test
