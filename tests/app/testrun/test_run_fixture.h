#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <string>

#include "app/frame/main_frame.h"
#include "app/testrun/plc_table_model.h"
#include "app/testrun/test_run_panel.h"
#include "app/testrun/test_run_session.h"
#include "app/testrun/test_run_window.h"
#include "app_test_support.h"
#include "model/panel_catalog.h"

namespace kalvo::test {

// The project the window cases run, on the Orvane plug-in with an address of
// its own for every part:
//   line registers N7:1 N7:2 (N7:3 N7:4 on VyQuad), LED word N7:10, button
//   word N7:11, annunciator word N7:12 (VyDuoP);
//   LED 1 By Button, 2 By Button & Flash, 3 and 4 By PLC, 5 By Button;
//   F1 Momentary, F2 Alternate, F3 Panel Set & PLC Release, F4 F5 Momentary;
//   PLC message 1 "Speed \xFF\xFF\xFF\xFF rpm" (N7:20, 0 to 5000),
//   PLC message 2 "Level \xFF\xFF\xFF %" (N7:21, read only),
//   local "Setpoint \xFF\xFF\xFF\xFF" (N7:22) and local "About".
void saveKeysProject(const std::string& path, PANEL_TYPE model);

// The real program with one project open (File > Open), and its Test Run.
class TestRunWindowTest : public AppTest {
  protected:
    void TearDown() override;

    // Opens `path` and runs Panel > Test Run on it.
    app::TestRunWindow& openTestRun(const std::string& path);
    // The project saved by saveKeysProject, opened and test-run.
    app::TestRunWindow& openKeysProject(PANEL_TYPE model = panel_model::VyDuo);

    app::CMainFrame& frame() { return *(*app_)->mainFrame(); }
    QAction* menuEntry(const QString& menu, const QString& entry);
    app::TestRunSession& session() { return window_->session(); }
    app::TestRunPanel& panel() { return window_->panel(); }
    app::PlcTableModel& table() { return window_->tableModel(); }

    // The point an address names (fails the test when there is none).
    PointId point(const std::string& address);
    // What the PLC table shows in a point's value cell.
    QString value(const std::string& address);
    // Display line n (from 1), trailing blanks removed.
    std::string line(int n);
    // Types `text` into the value cell of `address` in the PLC table and
    // presses Enter, as a keyboard user does: the cell is current, typing
    // opens its editor.
    void typeValue(const std::string& address, const QString& text);

    ScriptedInteraction ui_;
    std::unique_ptr<RunningApp> app_;
    QPointer<app::TestRunWindow> window_;
};

}  // namespace kalvo::test
