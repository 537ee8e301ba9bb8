/*
 * Holds a project's panels, port table, PLC choice and tag maps, and loads the PLC's plug-in on
 * demand. Copying, snapshots and restoring share assignContent and differ in how they treat the
 * tag maps, the file name and the plug-in. Panels live on the heap behind the list, so a reference
 * to one survives the list growing, but not a call that replaces or removes that panel. Lookups go
 * by the port number a panel carries, not by its index in the list.
 */
#include "project.h"

#include <algorithm>

namespace kalvo {

TVyProject::TVyProject(PlcServices* services) : services_(services) {}

// Members are destroyed in reverse order of declaration, which would drop plugin_ before panels_;
// the explicit steps turn that around.
TVyProject::~TVyProject() {
    // Panels first: their records may still refer to the plug-in's data.
    panels_.clear();
    plugin_.reset();
}

void TVyProject::assignContent(const TVyProject& source) {
    systemKind_ = source.systemKind_;
    portTable_ = source.portTable_;
    plc_ = source.plc_;
    panels_.clear();
    panels_.reserve(source.panels_.size());
    for (const auto& panel : source.panels_) {
        auto& copied = addPanel(panel->model());
        copied = *panel;
    }
    tagNameMode_ = source.tagNameMode_;
    // Without its path a copy handed back by an editor would lose the map file.
    tagMapPath_ = source.tagMapPath_;
}

std::unique_ptr<TVyProject> TVyProject::copy() const {
    auto result = std::make_unique<TVyProject>(services_);
    result->fileName_ = fileName_;
    result->assignContent(*this);
    result->reloadPlugin();
    if (tagNameMode_) result->tagMaps_ = tagMaps_;
    return result;
}

std::unique_ptr<TVyProject> TVyProject::snapshot() const {
    auto result = std::make_unique<TVyProject>(services_);
    result->fileName_ = fileName_;
    result->assignContent(*this);
    result->tagMaps_ = tagMaps_;
    return result;
}

void TVyProject::restore(const TVyProject& snapshot) {
    // Compared before assignContent overwrites plc_.path; afterwards the paths would be equal and
    // the old plug-in would stay loaded.
    const bool samePlugin = plc_.path == snapshot.plc_.path;
    assignContent(snapshot);
    tagMaps_ = snapshot.tagMaps_;
    // Loaded again on first use, as after opening a file.
    if (!samePlugin) releasePlugin();
}

PlcPlugin* TVyProject::plugin() {
    // The flag remembers a failed load too: null is returned without another attempt until
    // releasePlugin clears it. Changing the path alone does not swap a loaded plug-in.
    if (!plugin_ && !pluginLoadTried_) {
        pluginLoadTried_ = true;
        if (services_ && !plc_.path.empty()) plugin_ = services_->load(plc_.path);
    }
    return plugin_.get();
}

PlcPlugin* TVyProject::reloadPlugin() {
    releasePlugin();
    return plugin();
}

void TVyProject::releasePlugin() {
    plugin_.reset();
    pluginLoadTried_ = false;
}

TVyPanel& TVyProject::addPanel(PANEL_TYPE model) {
    return *panels_.emplace_back(std::make_unique<TVyPanel>(this, model));
}

TVyPanel* TVyProject::currentPanel() {
    return panelOnPort(portTable_.selectedPort());
}

TVyPanel* TVyProject::panelOnPort(int port) {
    for (auto& panel : panels_) {
        if (panel->port() == port) return panel.get();
    }
    return nullptr;
}

const TVyPanel* TVyProject::currentPanel() const {
    return const_cast<TVyProject*>(this)->currentPanel();
}

void TVyProject::putPanel(std::unique_ptr<TVyPanel> panel) {
    if (!isMultiPanel()) {
        panels_.clear();
        panel->setPort(1);
        panels_.push_back(std::move(panel));
        return;
    }
    panel->setPort(portTable_.selectedPort());
    // Replacing in the slot keeps the list order that equals and the file follow: with ports 1, 3,
    // 4 stored, a new panel for port 3 stays second, while one for port 2 goes to the end.
    for (auto& existing : panels_) {
        if (existing->port() == panel->port()) {
            existing = std::move(panel);
            return;
        }
    }
    panels_.push_back(std::move(panel));
}

TVyPanel& TVyProject::putPanelCopy(const TVyPanel& source) {
    // The copy is complete before putPanel runs, because `source` may be the very panel that
    // putPanel destroys. `placed` stays valid, as the move hands over the pointer and not the
    // panel.
    auto panel = std::make_unique<TVyPanel>(this, source.model());
    *panel = source;
    TVyPanel& placed = *panel;
    putPanel(std::move(panel));
    return placed;
}

void TVyProject::removeCurrentPanel() {
    const auto selected = portTable_.selectedPort();
    std::erase_if(panels_, [selected](const auto& panel) { return panel->port() == selected; });
}

void TVyProject::clearAllAddresses() {
    for (auto& panel : panels_) panel->clearAllAddresses();
}

void TVyProject::visitAddresses(const AddressVisitor& visit) {
    for (auto& panel : panels_) panel->visitAddresses(visit);
}

bool TVyProject::panelCountMatches(std::int64_t count) const {
    return isMultiPanel() ? count == portTable_.occupiedCount() : count == 1;
}

bool TVyProject::equals(const TVyProject& other) const {
    if (systemKind_ != other.systemKind_ || panels_.size() != other.panels_.size()) return false;
    // Pairs panels by list index: a list holding ports 1, 3 against one holding 3, 1 compares port
    // 1 with port 3.
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        if (!panels_[i]->equals(*other.panels_[i])) return false;
    }
    return plc_.encodedAddressLength == other.plc_.encodedAddressLength &&
           plc_.attributes == other.plc_.attributes && plc_.name == other.plc_.name;
}

}  // namespace kalvo
