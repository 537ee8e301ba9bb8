/*
 * Builds one shared world on first use and makes projects on it. The install folder is redirected
 * before the plug-ins are looked up, and the router and the services report to the same scripted
 * interaction. Projects hold a pointer to the world's services, which live until the program ends.
 */
#include "editor_test_world.h"

#include <stdexcept>

#include "common/install_paths.h"
#include "model/project.h"
#include "plchost/driver_catalog.h"
#include "plchost/driver_discovery.h"
#include "plchost/model_plc_services.h"
#include "plchost/plugin_message_router.h"
#include "tagmap/tag_map_files.h"

namespace kalvo::test {
namespace {

const std::string kStage = KALVO_TEST_STAGE_DIR;

// Points the install folder at the stage before anything reads it.
std::string stagedInstall() {
    InstallPaths::setOverride(kStage);
    return kStage + "/dll/";
}

}  // namespace

// The order of the members matters: ui comes first because router and services use it, and
// building discovery redirects the install folder before the router is made. Destruction runs in
// reverse, so ui goes last.
struct EditorWorld::Parts {
    Parts()
        : discovery(stagedInstall()),
          router(ui),
          services([this]() -> const DriverCatalog& { return discovery.catalog(); }, ui) {
        if (!router.isActive()) throw std::runtime_error("libDexmor not staged in " + kStage);
    }
    ScriptedInteraction ui;
    DriverDiscovery discovery;
    PluginMessageRouter router;
    ModelPlcServices services;
};

EditorWorld::EditorWorld() : parts_(std::make_unique<Parts>()) {}
// Defined here because the unique_ptr needs the complete Parts to delete it.
EditorWorld::~EditorWorld() = default;

EditorWorld& EditorWorld::get() {
    static EditorWorld world;
    return world;
}

ScriptedInteraction& EditorWorld::ui() {
    return parts_->ui;
}

PlcServices& EditorWorld::services() {
    return parts_->services;
}

std::shared_ptr<TVyProject> EditorWorld::newProject(const std::string& driver, PANEL_TYPE model) {
    const std::string path = kStage + "/dll/" + driver + InstallPaths::pluginSuffix();
    const DriverEntry* installed = nullptr;
    for (const DriverEntry& entry : parts_->discovery.catalog().entries()) {
        // The full path must match, so only a plug-in from the stage is accepted.
        if (entry.path == path) installed = &entry;
    }
    if (!installed) throw std::runtime_error("plug-in not staged: " + path);

    auto project = std::make_shared<TVyProject>(&parts_->services);
    project->plc().name = installed->name;
    project->plc().path = installed->path;
    project->plc().encodedAddressLength = project->plugin()->encodedAddressLength();
    project->portTable().setSelectedPort(1);
    project->portTable().setModel(1, model);
    project->addPanel(model).setPort(1);
    return project;
}

std::shared_ptr<TVyProject> EditorWorld::korvoProject(PANEL_TYPE model, const std::string& mapFile) {
    auto project = newProject("Korvo", model);
    project->setTagNameMode(true);
    // A failed load throws, so no test goes on with a project lacking its tags.
    if (!TagMapFiles(parts_->ui).loadMapFile(*project, mapFile)) {
        throw std::runtime_error("map file not readable: " + mapFile);
    }
    project->setTagMapPath(mapFile);
    return project;
}

std::string EditorWorld::plantMap() {
    return std::string(KALVO_TEST_SOURCE_DIR) + "/tests/model/fixtures/good/plant.map";
}

}  // namespace kalvo::test
