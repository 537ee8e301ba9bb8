#include "staged_projects.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/install_paths.h"
#include "model/project.h"
#include "model/project_document.h"

namespace kalvo::test {
namespace {

const std::string kStage = KALVO_TEST_STAGE_DIR;

// The install folder has to be known before the router loads libDexmor.
const std::string& installed(const std::string& stage) {
    InstallPaths::setOverride(stage);
    return stage;
}

class PointTable {
  public:
    void add(const TVyTag& tag, std::string use) {
        if (!tag.hasAddress()) return;
        const std::vector<std::uint8_t> encoded = tag.descriptor().encoded();
        auto same = std::find_if(points_.begin(), points_.end(),
                                 [&](const PlcPoint& point) { return point.encoded == encoded; });
        if (same == points_.end()) {
            points_.push_back({tag.address(), tag.tagName(), encoded, tag.valueKind(), {}});
            same = points_.end() - 1;
        } else if (value_kind::byteWidth(tag.valueKind()) >
                   value_kind::byteWidth(same->valueKind)) {
            same->valueKind = tag.valueKind();
        }
        same->uses.push_back(std::move(use));
    }
    std::vector<PlcPoint> take() { return std::move(points_); }

  private:
    std::vector<PlcPoint> points_;
};

}  // namespace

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

std::vector<PlcPoint> panelPoints(const TVyPanel& panel) {
    PointTable table;
    for (const TVyMessage& message : panel.messages()) {
        const std::string item = "Message " + std::to_string(message.number()) + " item ";
        if (message.dataItem1Present()) {
            table.add(message.dataItem1(), item + "1");
            if (message.dataItem1().options().plcControlledDecimalPoint) {
                table.add(message.dataItem1().decimalPointAddress(), item + "1 decimal point");
            }
        }
        if (message.dataItem2Present()) table.add(message.dataItem2(), item + "2");
        if (message.dataItem3Present()) table.add(message.dataItem3(), item + "3");
    }
    if (panel.model() == panel_model::VyDuoP)
        table.add(panel.annunciatorWord(), "Annunciator word");
    if (!panel.isSetPointModel()) {
        table.add(panel.buttonsLeds().ledWord(), "LED word");
        table.add(panel.buttonsLeds().buttonWord(), "Button word");
    }
    for (int line = 0; line < panel.displayLines(); ++line) {
        table.add(panel.lineRegisters()[line], "Line " + std::to_string(line + 1));
    }
    table.add(panel.plcPasswordRegister(), "PLC password");
    return table.take();
}

PointId pointNamed(const std::vector<PlcPoint>& points, const std::string& name) {
    for (PointId id = 0; id < points.size(); ++id) {
        if (points[id].address == name || points[id].tagName == name) return id;
    }
    ADD_FAILURE() << "no point " << name;
    return points.size();
}

}  // namespace kalvo::test
