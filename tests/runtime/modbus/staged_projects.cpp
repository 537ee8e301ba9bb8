/*
 * Sets up the driver host on the staged folder, opens example projects from it and turns them into
 * run programs. One scripted interaction serves all these steps. A failure is recorded in the test
 * and also returned as null or an out-of-range id, so callers must check before using the result.
 */
#include "staged_projects.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/install_paths.h"
#include "model/project.h"
#include "model/project_document.h"
#include "runtime/run_program.h"

namespace kalvo::test {
namespace {

const std::string kStage = KALVO_TEST_STAGE_DIR;

// The install folder has to be known before the router loads libDexmor.
const std::string& installed(const std::string& stage) {
    InstallPaths::setOverride(stage);
    return stage;
}

}  // namespace

// The comma expression sets the folder override first and then passes on ui_, which is declared
// before router_ and therefore already constructed.
StagedProjects::StagedProjects()
    : router_((installed(kStage), ui_)),
      discovery_(kStage + "/dll/"),
      services_([this]() -> const DriverCatalog& { return discovery_.catalog(); }, ui_),
      tagMaps_(ui_) {}

std::shared_ptr<TVyProject> StagedProjects::open(const std::string& name) {
    ProjectDocument document(ui_, &services_, &tagMaps_);
    if (!document.open(kStage + "/examples/" + name)) {
        ADD_FAILURE() << name << " did not open";
        return nullptr;
    }
    return document.project();
}

std::shared_ptr<const RunProgram> StagedProjects::program(const TVyProject& project) {
    RunProgram::Made made = RunProgram::make(project, std::nullopt, ui_);
    if (!made.program) ADD_FAILURE() << made.error;
    return made.program;
}

// The first match wins. A miss returns the size, one past the last valid id.
PointId pointNamed(const std::vector<PlcPoint>& points, const std::string& name) {
    for (PointId id = 0; id < points.size(); ++id) {
        if (points[id].address == name || points[id].tagName == name) return id;
    }
    ADD_FAILURE() << "no point " << name;
    return points.size();
}

}  // namespace kalvo::test
