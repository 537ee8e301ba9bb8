#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/scripted_interaction.h"
#include "plchost/driver_discovery.h"
#include "plchost/model_plc_services.h"
#include "plchost/plugin_message_router.h"
#include "runtime/plc_memory.h"
#include "tagmap/korvo_tag_map_services.h"

namespace kalvo {
class RunProgram;
class TVyProject;
}  // namespace kalvo

namespace kalvo::test {

// The driver host on the staged install folder, as the program sets it up,
// to open the example projects there as File Open does.
class StagedProjects {
  public:
    StagedProjects();

    // <stage>/examples/<name>; null (and a test failure) when it would not open.
    std::shared_ptr<TVyProject> open(const std::string& name);
    // What a test run of the project's selected panel runs, with its point
    // table; null (and a test failure) when it would not start.
    std::shared_ptr<const RunProgram> program(const TVyProject& project);

  private:
    ScriptedInteraction ui_;
    PluginMessageRouter router_;
    DriverDiscovery discovery_;
    ModelPlcServices services_;
    KorvoTagMapServices tagMaps_;
};

// The point named by address text, or by tag name in tag-name mode.
PointId pointNamed(const std::vector<PlcPoint>& points, const std::string& name);

}  // namespace kalvo::test
