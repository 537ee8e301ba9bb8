#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/scripted_interaction.h"
#include "model/panel_catalog.h"
#include "model/project.h"
#include "plchost/driver_catalog.h"
#include "plchost/model_plc_services.h"

namespace kalvo::test {

// One of the five staged plug-ins, with word addresses it takes.
struct TestPlc {
    const char* plugin;
    std::uint8_t mfgCode;
    std::uint8_t modelCode;
    std::vector<std::string> addresses;
};
const std::vector<TestPlc>& testPlcs();
const TestPlc& testPlc(const std::string& plugin);

inline const PANEL_TYPE kAllModels[] = {panel_model::VyDuo, panel_model::VyDuoL,
                                        panel_model::VyDuoP, panel_model::VyQuad,
                                        panel_model::VySP};

// Projects on the real staged plug-ins. Every address is validated by the
// project's plug-in, as the editors would.
class TestProjects {
  public:
    // `installDir` receives the plug-ins' temporary attribute file; the
    // plug-ins themselves come from the staged dll/ folder.
    explicit TestProjects(const std::string& installDir);
    ~TestProjects();

    const DriverCatalog& catalog() const { return catalog_; }
    PlcServices& services() { return services_; }
    ScriptedInteraction& ui() { return ui_; }

    // An empty single-panel project with `plc` chosen and its default
    // attributes, as a new project gets them.
    std::unique_ptr<TVyProject> emptyProject(const TestPlc& plc);
    // A single-panel project of `model` using most of what a panel can hold:
    // PLC messages with gaps between their numbers and data items of every
    // kind, local messages in a folder, LED, button, line-register and
    // (model 3) annunciator and password addresses, or set-point values.
    std::unique_ptr<TVyProject> typicalProject(PANEL_TYPE model, const TestPlc& plc);
    // The largest panel: `messages` messages (256 at most), each with data
    // items, and 300 addresses in all.
    std::unique_ptr<TVyProject> maximalProject(PANEL_TYPE model, const TestPlc& plc,
                                               int messages = kMaxMessagesPerPanel);
    // A scratch project to read into.
    std::unique_ptr<TVyProject> scratchProject();

  private:
    DriverCatalog catalog_;
    ScriptedInteraction ui_;
    ModelPlcServices services_;
};

// A message numbered `number` added to `panel`, a PLC message or a local one.
TVyMessage& addMessage(TVyPanel& panel, std::int32_t number, std::string text, bool plc);

// `tag` takes `text`; fails the test when the plug-in refuses it.
void assignAddress(TVyTag& tag, const std::string& text, std::int32_t valueKind = 1);

// The staged install folder and its folders.
std::string stageDir();

}  // namespace kalvo::test
