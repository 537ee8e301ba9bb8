// The Test Run window beside a real PLC: the "PLC:" choice puts a pymodbus
// RTU server (tests/runtime/modbus/modbus_server.py) on the other end of a
// pseudo-terminal pair in the virtual PLC's place; the display and the
// table show the server's values, the table's edits reach it, a stopped
// server shows as a fault, and a PLC that cannot be used is refused.
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "../../cli/plc_times.h"
#include "../../runtime/modbus/modbus_peer.h"
#include "app/document/child_frame.h"
#include "app/document/kalvo_doc.h"
#include "app/testrun/plc_choice.h"
#include "model/project.h"
#include "screen_grab.h"
#include "sequence_projects.h"
#include "test_run_fixture.h"

namespace kalvo::test {
namespace {

using app::PlcTableModel;

// A pump press on Tavlin (VyDuo): line registers V2020 (hr 1040) and V2021
// (hr 1041), message 1 "Press ready", message 2 "Pressure #### bar" on V2000
// (hr 1024), message 3 "Oil temp ### C" on the input register V1 (ir 1), LED
// word V2010 (hr 1032), button word V2011 (hr 1033).
const std::string kTavlin = KALVO_TEST_SOURCE_DIR "/tests/cli/fixtures/press-tavlin.kvx";

// Short enough that a fault shows, and heals, within a test's patience.
constexpr int kTimeoutTenths = 3;
constexpr int kPollTenths = 1;
constexpr int kPatienceMs = 15000;

class TestRunRealPlc : public TestRunWindowTest {
  protected:
    // The press project with short PLC times, the server running with the
    // press's values, the window open beside the virtual PLC.
    void openPress() {
        const std::string project =
            withPlcTimes(kTavlin, folder_.path().toStdString(), kTimeoutTenths, kPollTenths);
        ASSERT_FALSE(project.empty());
        ASSERT_FALSE(peer_.panelEnd().empty());
        peer_.startServer();
        peer_.set("hr", 1040, {2});
        peer_.set("hr", 1041, {3});
        peer_.set("hr", 1024, {250});
        peer_.set("ir", 1, {61});
        openTestRun(project);
    }
    bool shows(const std::string& line1, const std::string& line2) {
        return waitUntil([&] { return line(1) == line1 && line(2) == line2; }, kPatienceMs);
    }
    bool serverHolds(int address, int value) {
        return waitUntil([&] { return peer_.get("hr", address) == std::vector<int>{value}; },
                         kPatienceMs);
    }
    QString status() const { return window_->plcStatus().text(); }

    QTemporaryDir folder_;
    ModbusPeer peer_;
};

TEST_F(TestRunRealPlc, TheServersValuesShowAndTheTablesEditsReachIt) {
    openPress();
    // A value of the virtual PLC, to see it stay there.
    typeValue("V2000", "77");
    ASSERT_EQ(value("V2000"), "77");

    window_->choosePlc(peer_.panelEnd());
    EXPECT_EQ(window_->plcChoice().choice(), peer_.panelEnd());
    EXPECT_EQ(status(), QString::fromStdString("PLC: " + peer_.panelEnd()));
    ASSERT_TRUE(shows("Pressure  250 bar", "Oil temp  61 C")) << line(1) << " / " << line(2);
    EXPECT_EQ(value("V2000"), "250");
    EXPECT_EQ(value("V1"), "61");
    EXPECT_EQ(window_->faultStatus().text(), "");
    // Nothing of the virtual PLC went to the real one.
    EXPECT_EQ(peer_.get("hr", 1024), std::vector<int>{250});

    // A typed value and a clicked bit are written to the PLC.
    typeValue("V2021", "1");
    EXPECT_TRUE(serverHolds(1041, 1));
    EXPECT_TRUE(shows("Pressure  250 bar", "Press ready")) << line(2);
    ASSERT_TRUE(
        table().setData(table().bitIndex(point("V2010"), 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(serverHolds(1032, 1));
    // The button word is not polled; a clicked bit leaves the PLC's own bits
    // in it standing.
    peer_.set("hr", 1033, {0x4000});
    ASSERT_TRUE(
        table().setData(table().bitIndex(point("V2011"), 1), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(serverHolds(1033, 0x4002));
    // An input register takes no value.
    EXPECT_FALSE(table().flags(table().pointIndex(point("V1"), PlcTableModel::Value)) &
                 Qt::ItemIsEditable);
    EXPECT_TRUE(table().flags(table().pointIndex(point("V2000"), PlcTableModel::Value)) &
                Qt::ItemIsEditable);

    // A change of the project restarts the run on the same PLC.
    app::CKalvoDoc& document = frame().activeProject()->document();
    peer_.set("hr", 1024, {300});
    assignAddress(document.project()->currentPanel()->buttonsLeds().ledWord(), "V2012");
    ASSERT_TRUE(document.save());
    ASSERT_TRUE(waitUntil([&] { return line(1) == "Pressure  300 bar"; }, kPatienceMs)) << line(1);
    EXPECT_EQ(window_->plcChoice().choice(), peer_.panelEnd());

    // Back to the virtual PLC: its own values again.
    window_->choosePlc(std::nullopt);
    EXPECT_EQ(status(), "PLC: Virtual PLC");
    EXPECT_EQ(window_->plcChoice().currentText(), "Virtual PLC");
    EXPECT_EQ(value("V2000"), "77");
    EXPECT_EQ(value("V1"), "0");
    EXPECT_EQ(ui_.texts(), std::vector<std::string>{}) << shownTexts(ui_);
}

TEST_F(TestRunRealPlc, AStoppedServerShowsPlcNotRespondingUntilItAnswersAgain) {
    openPress();
    window_->choosePlc(peer_.panelEnd());
    ASSERT_TRUE(shows("Pressure  250 bar", "Oil temp  61 C"));

    peer_.stopServer();
    EXPECT_TRUE(waitUntil([&] { return window_->faultStatus().text() == "PLC not responding"; },
                          kPatienceMs));
    EXPECT_TRUE(waitUntil([&] { return line(2) == "PLC not responding"; }, kPatienceMs)) << line(2);
    // The run goes on beside the real PLC.
    EXPECT_EQ(window_->plcChoice().choice(), peer_.panelEnd());
    grabScreen(window_, "test-run-real-plc-fault");

    peer_.startServer();
    peer_.set("hr", 1040, {2});
    peer_.set("hr", 1041, {3});
    peer_.set("hr", 1024, {260});
    EXPECT_TRUE(shows("Pressure  260 bar", "Oil temp   0 C")) << line(1) << " / " << line(2);
    EXPECT_EQ(window_->faultStatus().text(), "");
}

// A PLC that cannot be used is refused with its reason through the message
// seam; the run stays beside the virtual PLC with its values.
TEST_F(TestRunRealPlc, APlcThatCannotBeUsedIsRefusedAndTheRunStaysVirtual) {
    const struct {
        const char* what;
        bool allenBradley;
        const char* port;  // empty: a device that does not exist
        std::string refusal;
    } cases[] = {
        {"Allen-Bradley DF1 project", true, "COM1",
         "Test Run on a real PLC speaks Modbus RTU; this project's PLC is Allen-Bradley SLC "
         "500 DF1(Full Duplex) - Rev A."},
        {"port that does not open", false, "", "Error C003: Error opening port"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui_.clear();
        if (c.allenBradley) {
            openKeysProject();
        } else {
            openPress();
        }
        typeValue(c.allenBradley ? "N7:20" : "V2000", "42");
        const std::string port = *c.port ? c.port : workPath("no-such-port");

        window_->choosePlc(port);
        ASSERT_TRUE(waitUntil([&] { return !ui_.texts().empty(); }, 5000));
        EXPECT_EQ(ui_.texts(), std::vector<std::string>{c.refusal});
        EXPECT_TRUE(session().running());
        EXPECT_EQ(window_->plcChoice().choice(), std::nullopt);
        EXPECT_EQ(window_->plcChoice().currentText(), "Virtual PLC");
        EXPECT_EQ(status(), "PLC: Virtual PLC");
        EXPECT_EQ(value(c.allenBradley ? "N7:20" : "V2000"), "42");
        frame().activeProject()->close();
        ASSERT_TRUE(waitUntil([&] { return window_.isNull(); }, 5000));
        if (!c.allenBradley) peer_.stopServer();
    }
}

// The choice offers what the Port menu does, less the simulated panel, and
// the keyboard reaches it by its label.
TEST_F(TestRunRealPlc, TheChoiceOffersTheSerialPortsButNotTheSimulatedPanel) {
    openKeysProject();
    app::PlcChoice& choice = window_->plcChoice();
    choice.refresh();
    QStringList entries;
    for (int i = 0; i < choice.count(); ++i) entries << choice.itemText(i);
    ASSERT_GE(entries.size(), 5);
    EXPECT_EQ(entries.mid(0, 5), (QStringList{"Virtual PLC", "COM1", "COM2", "COM3", "COM4"}));
    EXPECT_FALSE(entries.contains("SIM")) << entries.join(", ").toStdString();

    QLabel* label = nullptr;
    for (QLabel* candidate : window_->findChildren<QLabel*>()) {
        if (candidate->buddy() == &choice) label = candidate;
    }
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "&PLC:");
    window_->table().setFocus();
    QTest::keyClick(window_, Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(choice.hasFocus());
}

}  // namespace
}  // namespace kalvo::test
