// The real-PLC memory of a test run against a Modbus RTU server nobody here
// wrote (pymodbus) over a pseudo-terminal pair, with the point tables test
// runs of the Tavlin and Korvo example projects have.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "drivers/kit/layout_c.h"
#include "modbus_peer.h"
#include "model/project.h"
#include "plugin_encodings.h"
#include "runtime/modbus/modbus_plc_memory.h"
#include "runtime/run_program.h"
#include "staged_projects.h"

namespace kalvo {
namespace {

using namespace std::chrono_literals;
using test::eventually;
namespace layout = drivers::layout_c;

// Built on the first call and kept until the process ends, so the tests share one object and the
// projects are staged for it once.
test::StagedProjects& stagedProjects() {
    static test::StagedProjects projects;
    return projects;
}

// A PointId is an index into `points`, as allOf() and the tests that append points rely on.
// Inserting or reordering entries would therefore change which point an id names.
struct Example {
    std::shared_ptr<TVyProject> project;
    std::vector<PlcPoint> points;

    TVyProjectPlc& plc() { return project->plc(); }
    PointId point(const std::string& name) const { return test::pointNamed(points, name); }
};

// When the project does not open, or gives no program, `points` stays empty. plc() dereferences
// `project`, so it may be called only after a successful open.
Example example(const std::string& name) {
    Example result{stagedProjects().open(name), {}};
    if (result.project) {
        if (const auto program = stagedProjects().program(*result.project)) {
            result.points = program->points();
        }
    }
    return result;
}

// Each test gets its own line and server, so registers start at 0 and nothing carries over between
// tests. The memory under test is a local of the test body and is destroyed before `peer_`, so the
// port is let go while the line still exists.
class RealPlcMemory : public ::testing::Test {
  protected:
    void SetUp() override {
        peer_ = std::make_unique<test::ModbusPeer>();
        // An empty name means that the line script gave no ends. A fatal failure in SetUp keeps
        // the test body from running without a port.
        ASSERT_FALSE(peer_->panelEnd().empty());
        peer_->startServer();
    }

    test::ModbusPeer& peer() { return *peer_; }

    // The project's own settings but for a short time-out and poll time, so
    // that faults show and heal within a test's patience.
    static void setTimes(TVyProjectPlc& plc, std::uint8_t timeoutTenths, std::uint8_t pollTenths) {
        // The length check guards the two indexed writes below. It leaves only this helper when it
        // fails, and the test body goes on. Both times are in tenths of a second: 5 and 1 give a
        // 0.5 s time-out and a 0.1 s poll time.
        ASSERT_EQ(plc.attributes.size(), layout::kFileLength);
        plc.attributes[layout::kTimeout] = timeoutTenths;
        plc.attributes[layout::kPollTime] = pollTenths;
    }

    std::unique_ptr<ModbusPlcMemory> open(const std::vector<PlcPoint>& points,
                                          const TVyProjectPlc& plc) {
        ModbusPlcMemory::Opening opening = ModbusPlcMemory::open(points, plc, peer_->panelEnd());
        // ASSERT cannot be used in a function that returns a value, so a failed open is only
        // recorded here with its message. Callers have to check the returned pointer with
        // ASSERT_TRUE before using it.
        EXPECT_TRUE(opening.memory) << opening.error;
        return std::move(opening.memory);
    }

    // read() gives nullopt for a point that has no value yet, and nullopt equals no number.
    // Waiting for 0 therefore waits for a real answer of 0, not merely for the start state.
    static bool holds(const PlcMemory& memory, PointId point, std::uint32_t value) {
        return eventually([&] { return memory.read(point) == value; });
    }
    // Compares the whole text; an empty `fault` waits for the fault to clear.
    static bool shows(const PlcMemory& memory, const std::string& fault) {
        return eventually([&] { return memory.fault() == fault; });
    }

  private:
    std::unique_ptr<test::ModbusPeer> peer_;
};

// Ids are positions, so five points give 0, 1, 2, 3 and 4.
std::vector<PointId> allOf(const std::vector<PlcPoint>& points) {
    std::vector<PointId> all;
    for (PointId id = 0; id < points.size(); ++id) all.push_back(id);
    return all;
}

// `address` counts from 0, while a Tavlin V address is octal: V2100 is 2 * 512 + 64 = 1088.
// `registers` are in wire order, lowest address first, and `value` is the word the memory should
// make of them.
struct Reading {
    const char* name;  // address text or tag name
    int address;       // holding register on the wire
    std::vector<int> registers;
    std::uint32_t value;
};

TEST_F(RealPlcMemory, TheServersRegistersArriveAtTheTavlinPoints) {
    Example vysp = example("vysp-tavlin.kvx");
    ASSERT_EQ(vysp.points.size(), 5U);
    setTimes(vysp.plc(), 5, 1);
    const Reading readings[] = {
        {"V2000", 1024, {1500}, 1500},                  // binary 16
        {"V2002", 1026, {0x5678, 0x1234}, 0x12345678},  // binary 32, low word first
        {"V2004", 1028, {0x5678, 0x1234}, 0x12345678},  // BCD 32: the code as it stands
        {"V2010", 1032, {0xFFFF, 0x0001}, 0x0001FFFF},  // read only
        {"V2100", 1088, {3}, 3},                        // the selection register
    };
    // The server is filled before the memory opens, so the first poll can already bring the final
    // values.
    for (const Reading& r : readings) peer().set("hr", r.address, r.registers);
    auto memory = open(vysp.points, vysp.plc());
    ASSERT_TRUE(memory);
    memory->setWanted(allOf(vysp.points));
    // V2010 shows the joining of two registers: 0xFFFF at 1032 gives bits 0 to 15 and 0x0001 at
    // 1033 gives bits 16 to 31, which makes 0x0001FFFF.
    for (const Reading& r : readings) {
        EXPECT_TRUE(holds(*memory, vysp.point(r.name), r.value)) << r.name;
    }
    EXPECT_EQ(memory->fault(), "");
}

// The tags listed here take one register each, so `value` equals the register. All twelve points
// are polled, but only the seven listed ones are compared.
TEST_F(RealPlcMemory, TheServersRegistersArriveAtTheKorvoTags) {
    Example water = example("vyquad-korvo.kvx");
    ASSERT_EQ(water.points.size(), 12U);
    setTimes(water.plc(), 5, 1);
    const Reading readings[] = {
        {"Leds", 1, {0x001F}, 0x001F},
        {"Buttons", 2, {0x0100}, 0x0100},
        {"Line_1", 3, {1}, 1},
        {"Line_4", 6, {4}, 4},
        {"Inlet_Flow", 12, {1234}, 1234},
        {"Dosing_Pump", 16, {77}, 77},
        {"Dosing_Setpoint", 20, {250}, 250},
    };
    for (const Reading& r : readings) peer().set("hr", r.address, r.registers);
    auto memory = open(water.points, water.plc());
    ASSERT_TRUE(memory);
    memory->setWanted(allOf(water.points));
    for (const Reading& r : readings) {
        EXPECT_TRUE(holds(*memory, water.point(r.name), r.value)) << r.name;
    }
}

TEST_F(RealPlcMemory, OnlyTheWantedPointsArePolled) {
    Example vysp = example("vysp-tavlin.kvx");
    setTimes(vysp.plc(), 5, 1);
    // Both registers hold non-zero values, so a value that arrives cannot be mistaken for the
    // server's initial 0.
    peer().set("hr", 1024, {7});
    peer().set("hr", 1088, {9});
    auto memory = open(vysp.points, vysp.plc());
    ASSERT_TRUE(memory);
    memory->setWanted({vysp.point("V2000")});
    ASSERT_TRUE(holds(*memory, vysp.point("V2000"), 7));
    // A later poll brings the change; the unwanted register never came.
    peer().set("hr", 1024, {8});
    // Seeing 8 proves that polling went on after the first answer. Only then does the missing
    // V2100 below mean that it is not asked for, rather than that its turn had not come.
    ASSERT_TRUE(holds(*memory, vysp.point("V2000"), 8));
    EXPECT_EQ(memory->read(vysp.point("V2100")), std::nullopt);
    // Wanted from now on, it comes too.
    memory->setWanted({vysp.point("V2100")});
    EXPECT_TRUE(holds(*memory, vysp.point("V2100"), 9));
}

TEST_F(RealPlcMemory, WhatThePanelWritesArrivesInTheServersTables) {
    Example vysp = example("vysp-tavlin.kvx");
    setTimes(vysp.plc(), 5, 1);
    auto memory = open(vysp.points, vysp.plc());
    ASSERT_TRUE(memory);
    memory->setWanted(allOf(vysp.points));
    // Waits for a first answer, so the writes below start on a line that is known to work.
    ASSERT_TRUE(holds(*memory, vysp.point("V2000"), 0));

    memory->write(vysp.point("V2000"), 2750);
    memory->write(vysp.point("V2002"), 0x0BADF00D);
    // The server's own table is asked, because the memory's value alone would not prove that the
    // write crossed the line.
    EXPECT_TRUE(eventually([&] { return peer().get("hr", 1024) == std::vector<int>{2750}; }));
    // Low word first: the lower register takes bits 0 to 15.
    EXPECT_TRUE(eventually([&] {
        return peer().get("hr", 1026, 2) == std::vector<int>{0xF00D, 0x0BAD};
    }));
    EXPECT_TRUE(holds(*memory, vysp.point("V2002"), 0x0BADF00D));
    EXPECT_EQ(memory->fault(), "");
}

// A button word is merged bit by bit: only the bits that differ from what the panel last saw are
// changed in the PLC's current word. On release the panel goes from 0x8001 to 0x8000, so bit 0 is
// cleared in 0xC001 and 0xC000 remains. Writing the whole word would leave 0x8000 and lose bit 14,
// which the PLC had set.
TEST_F(RealPlcMemory, AButtonWordKeepsThePlcsOwnBits) {
    Example water = example("vyquad-korvo.kvx");
    // One poll at the start and none for the rest of the test: the panel
    // writes from what it saw then, while the PLC changes its word meanwhile.
    setTimes(water.plc(), 5, 255);
    const PointId buttons = water.point("Buttons");
    const PointId setpoint = water.point("Dosing_Setpoint");
    peer().set("hr", 2, {0x8000});
    // Starts with every bit set, so a write that only added bits would leave 0xFFFF instead of 5.
    peer().set("hr", 20, {0xFFFF});
    auto memory = open(water.points, water.plc());
    ASSERT_TRUE(memory);
    memory->setWanted({buttons, setpoint});
    // The panel must have seen 0x8000 first, since its later writes are judged against the word it
    // last saw.
    ASSERT_TRUE(holds(*memory, buttons, 0x8000));

    memory->write(buttons, 0x8001);  // F1 pressed
    // The press has to be on the server before the PLC's own change is made below; otherwise the
    // two could overlap and the expected 0xC000 would no longer follow.
    ASSERT_TRUE(eventually([&] { return peer().get("hr", 2) == std::vector<int>{0x8001}; }));
    peer().set("hr", 2, {0xC001});   // the PLC sets a bit of its own
    memory->write(buttons, 0x8000);  // F1 released, from the word the panel last saw
    EXPECT_TRUE(eventually([&] { return peer().get("hr", 2) == std::vector<int>{0xC000}; }));
    // The merged word becomes the memory's value too, including bit 14, which the panel never
    // wrote.
    EXPECT_TRUE(holds(*memory, buttons, 0xC000));

    // Any other word is the panel's whole.
    memory->write(setpoint, 5);
    EXPECT_TRUE(eventually([&] { return peer().get("hr", 20) == std::vector<int>{5}; }));
}

TEST_F(RealPlcMemory, CoilsAndInputsAreBits) {
    Example water = example("vyquad-korvo.kvx");
    setTimes(water.plc(), 5, 1);
    // The extra points go at the end of a copy, so the project's own ids keep their meaning. After
    // its twelve points, the coil gets id 12 and the input id 13.
    std::vector<PlcPoint> points = water.points;
    points.push_back(test::pointEncodedBy("Korvo", "0-O5"));  // coil 6
    points.push_back(test::pointEncodedBy("Korvo", "0-I7"));  // discrete input 8
    const PointId coil = points.size() - 2;
    const PointId input = points.size() - 1;
    // Wire addresses count from 0, so discrete input 8 is set at address 7, and coil 6 is looked
    // up at address 5 below.
    peer().set("di", 7, {1});
    auto memory = open(points, water.plc());
    ASSERT_TRUE(memory);
    memory->setWanted({coil, input});
    ASSERT_TRUE(holds(*memory, coil, 0));
    EXPECT_TRUE(holds(*memory, input, 1));

    memory->write(coil, 1);
    EXPECT_TRUE(eventually([&] { return peer().get("co", 5) == std::vector<int>{1}; }));
    // The PLC clears the coil that the panel has just set; a poll must bring that 0 back over the
    // panel's own 1.
    peer().set("co", 5, {0});
    EXPECT_TRUE(holds(*memory, coil, 0));
    // An input takes no write: it stays what the PLC says.
    memory->write(input, 0);
    // Read at once, without eventually(): the refused 0 must not show even until the next poll.
    EXPECT_EQ(memory->read(input), 1U);
    EXPECT_EQ(peer().get("di", 7), std::vector<int>{1});
}

TEST_F(RealPlcMemory, AWordOfDiscreteInputsIsSixteenInputs) {
    Example vysp = example("vysp-tavlin.kvx");
    setTimes(vysp.plc(), 5, 1);
    const std::vector<PlcPoint> points{test::pointEncodedBy("Tavlin", "V40001")};
    // V40001 is the second word of inputs, so its bits start at address 16. Inputs 16, 18 and 31
    // are on, which are bits 0, 2 and 15: 1 + 4 + 0x8000 = 0x8005.
    std::vector<int> inputs(16, 0);
    inputs[0] = inputs[2] = inputs[15] = 1;
    peer().set("di", 16, inputs);
    auto memory = open(points, vysp.plc());
    ASSERT_TRUE(memory);
    memory->setWanted({0});
    EXPECT_TRUE(holds(*memory, 0, 0x8005));
}

// The same register holds 11 on slave 1 and 22 on slave 2, so the value tells which slave was
// asked. Plain V2000 goes to the project's slave 2, while "1-V2000" names its own unit and must
// ignore that setting.
TEST_F(RealPlcMemory, TheProjectsSlaveAndLineSettingsAreUsed) {
    Example vysp = example("vysp-tavlin.kvx");
    setTimes(vysp.plc(), 5, 1);
    vysp.plc().attributes[layout::kSlaveNumber] = 2;
    vysp.plc().attributes[layout::kBaud] = BAUD_19200;
    vysp.plc().attributes[layout::kStop] = STOP_TWO;
    std::vector<PlcPoint> points = vysp.points;
    points.push_back(test::pointEncodedBy("Tavlin", "1-V2000"));
    const PointId unitOne = points.size() - 1;
    peer().set("hr", 1024, {11}, 1);
    peer().set("hr", 1024, {22}, 2);
    auto memory = open(points, vysp.plc());
    ASSERT_TRUE(memory);
    // Speed comes first, then stop bits. They are asked for right after open() returns, so the
    // port has to be set up by then.
    EXPECT_EQ(peer().panelEndSettings(), std::make_pair(19200, 2));
    memory->setWanted({vysp.point("V2000"), unitOne});
    EXPECT_TRUE(holds(*memory, vysp.point("V2000"), 22));
    EXPECT_TRUE(holds(*memory, unitOne, 11));
}

TEST_F(RealPlcMemory, AStoppedServerIsNotRespondingAndARestartedOneRecovers) {
    Example vysp = example("vysp-tavlin.kvx");
    setTimes(vysp.plc(), 3, 1);
    const PointId speed = vysp.point("V2000");
    peer().set("hr", 1024, {100});
    auto memory = open(vysp.points, vysp.plc());
    ASSERT_TRUE(memory);
    memory->setWanted(allOf(vysp.points));
    // A good value must be in before the server stops, or there would be nothing to keep while the
    // PLC is away.
    ASSERT_TRUE(holds(*memory, speed, 100));

    peer().stopServer();
    ASSERT_TRUE(shows(*memory, "PLC not responding"));
    // The last values stay while the PLC is away; a write meets no one.
    EXPECT_EQ(memory->read(speed), 100U);
    memory->write(speed, 5);
    // Gone over the line before the PLC is back, or it would land after the
    // restart and overwrite what the server is given next.
    memory->awaitWrites();

    peer().startServer();
    // startServer() returns after the script's ready line, so the command is answered. The new
    // server starts with zeros and a poll may catch one before this; holds() simply waits on until
    // 200 arrives.
    peer().set("hr", 1024, {200});
    EXPECT_TRUE(holds(*memory, speed, 200));
    EXPECT_TRUE(shows(*memory, ""));
}

TEST_F(RealPlcMemory, AnExceptionShowsItsName) {
    Example water = example("vyquad-korvo.kvx");
    setTimes(water.plc(), 5, 1);
    auto memory = open(water.points, water.plc());
    ASSERT_TRUE(memory);
    memory->setWanted(allOf(water.points));
    ASSERT_TRUE(holds(*memory, water.point("Inlet_Flow"), 0));
    // Taken after the first good reading. No register changes before the refusal, yet the
    // generation must be higher once the fault shows, so whoever watches the number learns of a
    // change in the fault alone.
    const std::uint64_t before = memory->generation();

    peer().refuse("hr", true);
    ASSERT_TRUE(shows(*memory, "Illegal data address"));
    EXPECT_GT(memory->generation(), before);
    // A write meets the same refusal.
    peer().set("hr", 12, {3});
    peer().refuse("hr", false);
    EXPECT_TRUE(shows(*memory, ""));
    EXPECT_TRUE(holds(*memory, water.point("Inlet_Flow"), 3));
}

TEST_F(RealPlcMemory, GarbageOnTheLineIsNotRespondingUntilItStops) {
    Example water = example("vyquad-korvo.kvx");
    setTimes(water.plc(), 3, 1);
    auto memory = open(water.points, water.plc());
    ASSERT_TRUE(memory);
    memory->setWanted(allOf(water.points));
    ASSERT_TRUE(holds(*memory, water.point("Line_1"), 0));

    peer().garbage(true);
    ASSERT_TRUE(shows(*memory, "PLC not responding"));
    // Set while the line still carries garbage, so 42 can arrive only through an exchange that
    // works again. The server itself keeps running throughout.
    peer().set("hr", 3, {42});
    peer().garbage(false);
    EXPECT_TRUE(holds(*memory, water.point("Line_1"), 42));
    EXPECT_TRUE(shows(*memory, ""));
}

// setWanted() is never called here, so the values can come only from the explicit reads.
// readFromPlc() waits for the answer and returns it, which is why no eventually() is needed.
TEST_F(RealPlcMemory, AReadFromThePlcAsksAfterTheWritesBeforeIt) {
    Example vysp = example("vysp-tavlin.kvx");
    setTimes(vysp.plc(), 5, 1);
    const PointId speed = vysp.point("V2000");
    const PointId selection = vysp.point("V2100");
    peer().set("hr", 1088, {9});
    auto memory = open(vysp.points, vysp.plc());
    ASSERT_TRUE(memory);

    // Nothing is wanted, so nothing is polled: the read asks for it alone,
    // and its answer is the memory's value too.
    EXPECT_EQ(memory->read(selection), std::nullopt);
    EXPECT_EQ(memory->readFromPlc(selection).raw, 9U);
    EXPECT_EQ(memory->read(selection), 9U);
    // A write queued before the read is on the PLC when the read is made.
    memory->write(speed, 2750);
    const ModbusPlcMemory::Answer answer = memory->readFromPlc(speed);
    EXPECT_EQ(answer.raw, 2750U);
    EXPECT_EQ(answer.fault, "");
    // The read was made after the queued write, so the server must hold 2750 by now and can be
    // asked directly.
    EXPECT_EQ(peer().get("hr", 1024), std::vector<int>{2750});
}

// With nothing wanted, the faults come from the explicit reads themselves. A refusing PLC answers
// with an exception, while a stopped one says nothing until the 0.3 s time-out; the two give
// different texts, and neither gives a value.
TEST_F(RealPlcMemory, AReadFromASilentOrRefusingPlcGivesItsFault) {
    Example vysp = example("vysp-tavlin.kvx");
    setTimes(vysp.plc(), 3, 255);
    const PointId speed = vysp.point("V2000");
    auto memory = open(vysp.points, vysp.plc());
    ASSERT_TRUE(memory);

    peer().refuse("hr", true);
    ModbusPlcMemory::Answer answer = memory->readFromPlc(speed);
    EXPECT_EQ(answer.raw, std::nullopt);
    EXPECT_EQ(answer.fault, "Illegal data address");
    // The fault of a single read is also the memory's fault, just as its value would be the
    // memory's value.
    EXPECT_EQ(memory->fault(), "Illegal data address");

    peer().stopServer();
    answer = memory->readFromPlc(speed);
    EXPECT_EQ(answer.raw, std::nullopt);
    EXPECT_EQ(answer.fault, "PLC not responding");
}

TEST_F(RealPlcMemory, AWaitForAPollOrTheWritesEndsWithThemDone) {
    Example vysp = example("vysp-tavlin.kvx");
    setTimes(vysp.plc(), 3, 1);
    const PointId speed = vysp.point("V2000");
    const PointId length = vysp.point("V2002");
    peer().set("hr", 1024, {7});
    auto memory = open(vysp.points, vysp.plc());
    ASSERT_TRUE(memory);
    memory->setWanted({speed});
    ASSERT_TRUE(holds(*memory, speed, 7));

    // No second look needed: the poll waited for began after the change.
    peer().set("hr", 1024, {8});
    memory->awaitPoll();
    EXPECT_EQ(memory->read(speed), 8U);
    memory->write(length, 0x00020001);
    // After this wait the server is compared without eventually(). 0x00020001 goes out low word
    // first, so register 1026 holds 1 and 1027 holds 2.
    memory->awaitWrites();
    EXPECT_EQ(peer().get("hr", 1026, 2), (std::vector<int>{1, 2}));

    peer().stopServer();
    // The wait must also end when the poll fails; the time-out counts as that poll's end and
    // leaves its fault behind.
    memory->awaitPoll();
    EXPECT_EQ(memory->fault(), "PLC not responding");
}

struct WordWrite {
    bool wholeWord;  // setWord, else the panel's write
    int held;        // what the PLC holds after it
};

// Both rounds send 0x0001 while the PLC holds 0x8000. The panel's write only adds its bit, giving
// 0x8001; setWord() puts the whole word in place, leaving 0x0001.
TEST_F(RealPlcMemory, TheScriptsWordReplacesTheButtonWordThePanelsBitsGoInto) {
    Example water = example("vyquad-korvo.kvx");
    setTimes(water.plc(), 5, 255);
    const PointId buttons = water.point("Buttons");
    const WordWrite writes[] = {{false, 0x8001}, {true, 0x0001}};
    for (const WordWrite& w : writes) {
        SCOPED_TRACE(w.wholeWord);
        // Put back in each round, because the round before has changed the word. The memory is
        // made anew as well and is gone at the end of the loop body, before the port is opened
        // again.
        peer().set("hr", 2, {0x8000});
        auto memory = open(water.points, water.plc());
        ASSERT_TRUE(memory);
        if (w.wholeWord) {
            memory->setWord(buttons, 0x0001);
        } else {
            memory->write(buttons, 0x0001);
        }
        // The read follows the queued write, so it returns the word as the PLC holds it
        // afterwards.
        EXPECT_EQ(memory->readFromPlc(buttons).raw, static_cast<std::uint32_t>(w.held));
    }
}

// `project` supplies the PLC settings and `plugin` encodes the address, so the two must belong to
// the same kind of PLC.
struct TakesWrites {
    const char* project;  // whose plug-in encodes the address
    const char* plugin;
    const char* address;
    bool takes;
};

TEST_F(RealPlcMemory, OnlyRegistersAndCoilsTakeWrites) {
    const TakesWrites cases[] = {
        {"vysp-tavlin.kvx", "Tavlin", "V2000", true},    // holding register
        {"vysp-tavlin.kvx", "Tavlin", "V1", false},      // input register
        {"vysp-tavlin.kvx", "Tavlin", "V40001", false},  // discrete inputs
        {"vyquad-korvo.kvx", "Korvo", "0-C12", true},    // holding register
        {"vyquad-korvo.kvx", "Korvo", "0-O5", true},     // coil
        {"vyquad-korvo.kvx", "Korvo", "0-I7", false},    // discrete input
    };
    for (const TakesWrites& c : cases) {
        SCOPED_TRACE(c.address);
        Example project = example(c.project);
        // The list holds one point, so its id is 0.
        auto memory = open({test::pointEncodedBy(c.plugin, c.address)}, project.plc());
        ASSERT_TRUE(memory);
        EXPECT_EQ(memory->takesWrites(0), c.takes);
    }
}

TEST_F(RealPlcMemory, StoppingDoesNotWaitOutTheTimeOut) {
    Example vysp = example("vysp-tavlin.kvx");
    setTimes(vysp.plc(), 255, 1);  // 25.5 s
    // Stopped before the memory opens, so no request can be answered.
    peer().stopServer();
    auto memory = open(vysp.points, vysp.plc());
    ASSERT_TRUE(memory);
    memory->setWanted(allOf(vysp.points));
    // A request is out and its answer will not come.
    ASSERT_TRUE(eventually([&] { return peer().lineBytes().first > 0; }));
    const auto start = std::chrono::steady_clock::now();
    memory.reset();
    // The limit is half of the 25.5 s time-out: wide enough for a slow machine, yet out of reach
    // if the destructor sat out the request.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 12750ms) << "waited for the time-out";
}

TEST_F(RealPlcMemory, APortThatWillNotOpenGivesTheTransfersMessage) {
    Example vysp = example("vysp-tavlin.kvx");
    const ModbusPlcMemory::Opening opening =
        ModbusPlcMemory::open(vysp.points, vysp.plc(), "/dev/no-such-port");
    EXPECT_FALSE(opening.memory);
    EXPECT_EQ(opening.error, "Error C003: Error opening port");
}

TEST_F(RealPlcMemory, ADf1ProjectGetsNoRealPlc) {
    Example pump = example("vyduo-orvane.kvx");
    // The port given is a working one, so the refusal can only come from the project's kind of
    // PLC.
    const ModbusPlcMemory::Opening opening =
        ModbusPlcMemory::open(pump.points, pump.plc(), peer().panelEnd());
    EXPECT_FALSE(opening.memory);
    EXPECT_EQ(opening.error,
              "Test Run on a real PLC speaks Modbus RTU; this project's PLC is Allen-Bradley SLC "
              "500 DF1(Full Duplex) - Rev A.");
}

}  // namespace
}  // namespace kalvo
