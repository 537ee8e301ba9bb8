#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "../comm/sequence_projects.h"
#include "runtime/panel_runtime.h"
#include "runtime/run_program.h"
#include "runtime/virtual_plc.h"

namespace kalvo::test {

// One panel of a project on a staged plug-in, filled as the editors store
// it: PLC messages by number, local items numbered 256 down in tree order.
class PanelBuilder {
  public:
    PanelBuilder(TestProjects& projects, PANEL_TYPE model, const std::string& plc = "Orvane");

    TVyPanel& panel() { return *panel_; }
    TVyMessage& plcMessage(std::int32_t number, std::string text);
    TVyMessage& local(std::uint16_t level, std::string text, bool folder = false);
    // Data item 1 of `message` on `address`, read and write, no range.
    TVyReadWriteTag& item1(TVyMessage& message, const std::string& address,
                           std::int32_t kind = value_kind::BinaryWord);
    // The project, its first local message number set.
    std::unique_ptr<TVyProject> take();

  private:
    std::unique_ptr<TVyProject> project_;
    TVyPanel* panel_;
    std::int32_t nextLocal_ = 256;
    std::int32_t lastPlc_ = 0;
};

// A panel program running beside a virtual PLC.
class TestRun {
  public:
    TestRun(const TVyProject& project, UserInteraction& ui, std::optional<int> panelPort = {});

    bool started() const { return program_ != nullptr; }
    // A new panel and PLC on the same program, as at the start.
    void restart();
    const std::string& error() const { return error_; }
    const RunProgram& program() const { return *program_; }
    PanelRuntime& panel() { return *panel_; }
    VirtualPlc& plc() { return *plc_; }

    // The PLC side sets a value (a decimal reading or 0xHHHH) by any name
    // the program knows; fails the test for a name or value it refuses.
    void set(const std::string& name, const std::string& value);
    // What the PLC holds, as its reading.
    std::string value(const std::string& name);
    PointId point(const std::string& name);
    // Display line n (from 1), trailing blanks removed.
    std::string line(int n) const;
    // Presses and releases each key named ("UP UP ENTER 5 CLR").
    void keys(const std::string& names);

  private:
    std::shared_ptr<const RunProgram> program_;
    std::string error_;
    std::unique_ptr<VirtualPlc> plc_;
    std::unique_ptr<PanelRuntime> panel_;
};

// Keys by name; fails the test for an unknown one.
std::vector<PanelKey> keysNamed(const std::string& names);

// A private install folder holding copies of the staged driver images, and
// projects on the staged plug-ins.
class RuntimeTest : public ::testing::Test {
  protected:
    void SetUp() override;

    TestProjects& projects() { return *projects_; }
    ScriptedInteraction& ui() { return projects_->ui(); }
    PanelBuilder builder(PANEL_TYPE model, const std::string& plc = "Orvane") {
        return PanelBuilder(*projects_, model, plc);
    }

  private:
    QTemporaryDir installDir_;
    std::unique_ptr<TestProjects> projects_;
};

}  // namespace kalvo::test
