#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/message.h"
#include "model/panel.h"
#include "model/plc_services.h"
#include "model/port_table.h"
#include "model/project_plc.h"
#include "model/tag_maps.h"

namespace kalvo {

// Everything one project document configures: one panel or up to five behind
// a multiplexer, the PLC they share and, while it is open, that PLC's plug-in.
class TVyProject {
  public:
    static constexpr std::int32_t kSinglePanel = 0;
    static constexpr std::int32_t kMultiPanel = 1;

    using Panels = std::vector<std::unique_ptr<TVyPanel>>;

    // `services` loads the plug-in; without them addresses cannot be checked.
    explicit TVyProject(PlcServices* services = nullptr);
    ~TVyProject();
    TVyProject(const TVyProject&) = delete;
    TVyProject& operator=(const TVyProject&) = delete;

    // A deep copy that loads its own plug-in (editors work on one).
    std::unique_ptr<TVyProject> copy() const;
    // A deep copy of everything a user can change, its plug-in not loaded:
    // one step of a document's history. The tag maps come along in any
    // mode, so an undone PLC change also brings back the maps a later change
    // to Korvo would find.
    std::unique_ptr<TVyProject> snapshot() const;
    // Takes `snapshot`'s content in place of this project's own. The file
    // name stays (it follows the document's file, not an edit), and so does
    // the loaded plug-in while the PLC's path is the same.
    void restore(const TVyProject& snapshot);

    bool isChanged() const { return changed_; }
    void setChanged(bool changed) { changed_ = changed; }
    bool tagNameMode() const { return tagNameMode_; }
    void setTagNameMode(bool on) { tagNameMode_ = on; }
    std::int32_t systemKind() const { return systemKind_; }
    void setSystemKind(std::int32_t kind) { systemKind_ = kind; }
    bool isMultiPanel() const { return systemKind_ == kMultiPanel; }

    Panels& panels() { return panels_; }
    const Panels& panels() const { return panels_; }
    TVyPortTable& portTable() { return portTable_; }
    const TVyPortTable& portTable() const { return portTable_; }
    TVyProjectPlc& plc() { return plc_; }
    const TVyProjectPlc& plc() const { return plc_; }
    TVyTagMaps& tagMaps() { return tagMaps_; }
    const TVyTagMaps& tagMaps() const { return tagMaps_; }
    const std::string& fileName() const { return fileName_; }
    void setFileName(std::string name) { fileName_ = std::move(name); }
    const std::string& tagMapPath() const { return tagMapPath_; }
    void setTagMapPath(std::string path) { tagMapPath_ = std::move(path); }

    PlcServices* services() const { return services_; }
    // The plug-in of the PLC choice, loaded from its path on first use.
    PlcPlugin* plugin();
    // Drops the loaded plug-in and loads the one the PLC choice names now.
    PlcPlugin* reloadPlugin();
    void releasePlugin();

    // Appends a new panel of `model` owned by this project.
    TVyPanel& addPanel(PANEL_TYPE model);
    // The panel on the selected port; null when there is none.
    TVyPanel* currentPanel();
    const TVyPanel* currentPanel() const;
    // The panel on `port`; null when that port holds none.
    TVyPanel* panelOnPort(int port);
    // Single-panel: `panel` becomes the only panel, on port 1. Multi-panel: it
    // goes to the selected port, replacing the panel there.
    void putPanel(std::unique_ptr<TVyPanel> panel);
    // Puts a copy of `source` (of this or another project) owned by this one.
    TVyPanel& putPanelCopy(const TVyPanel& source);
    // The caller clears the port table entry.
    void removeCurrentPanel();

    void clearAllAddresses();
    void visitAddresses(const AddressVisitor& visit);
    // One panel for a single-panel system, one per occupied port otherwise.
    bool panelCountMatches(std::int64_t count) const;

    // Verify: system kind, panels in order, and the PLC's encoded length,
    // attribute bytes and display name.
    bool equals(const TVyProject& other) const;

  private:
    // Panels, port table, PLC choice, tag-name mode and map path.
    void assignContent(const TVyProject& source);

    bool changed_ = false;
    bool tagNameMode_ = false;
    std::int32_t systemKind_ = kSinglePanel;
    Panels panels_;
    TVyPortTable portTable_;
    TVyProjectPlc plc_;
    PlcServices* services_;
    std::unique_ptr<PlcPlugin> plugin_;
    bool pluginLoadTried_ = false;
    TVyTagMaps tagMaps_;
    std::string fileName_;
    std::string tagMapPath_;
};

}  // namespace kalvo
