#pragma once

// What the editor tests share: the staged plug-ins reached through the real
// driver host, every message going to one scripted interaction, and projects
// to edit (address form on an installed PLC, or a Korvo project in tag-name
// mode with its map file).

#include <memory>
#include <string>

#include "common/scripted_interaction.h"
#include "model/panel_catalog.h"

namespace kalvo {
class PlcServices;
class TVyProject;
}  // namespace kalvo

namespace kalvo::test {

class EditorWorld {
  public:
    // The one world of a test program, made on first use (it points the
    // install folder at the staged one and routes the plug-ins' messages).
    static EditorWorld& get();

    ScriptedInteraction& ui();
    PlcServices& services();

    // A project on the staged plug-in `driver` ("Orvane", "Tavlin", "Korvo"
    // ...) with one panel of `model` on port 1, selected.
    std::shared_ptr<TVyProject> newProject(const std::string& driver, PANEL_TYPE model);

    // A Korvo project in tag-name mode with one panel of `model`, its maps
    // read from `mapFile` and that path stored as the project's map file.
    std::shared_ptr<TVyProject> korvoProject(PANEL_TYPE model,
                                             const std::string& mapFile = plantMap());

    // The map file of the model fixtures: Tank_Level D,5,12,0, Motor_Speed
    // D,5,6,0, Leds D,5,1,0, Buttons D,5,2,0, Line_1 D,5,3,0, Line_2 D,5,4,0
    // and the set-point tag Spare_Setpoint D,7,9,0.
    static std::string plantMap();

    EditorWorld(const EditorWorld&) = delete;
    EditorWorld& operator=(const EditorWorld&) = delete;
    ~EditorWorld();

  private:
    EditorWorld();
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace kalvo::test
