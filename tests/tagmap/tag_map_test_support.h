#pragma once

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "model/message.h"
#include "model/message_markers.h"
#include "model/panel.h"
#include "model/project.h"
#include "tagmap/tag_map_label.h"

namespace kalvo::test {

// The hand-made map files beside these tests.
inline std::string fixtureMap(const std::string& name) {
    return std::string(KALVO_TEST_SOURCE_DIR) + "/tests/tagmap/fixtures/" + name;
}

// What the main screen's tag-map line was told, in order.
class RecordingLabel : public TagMapLabel {
  public:
    void apply(const TagMapLabelState& state) override { shown.push_back(state); }
    std::vector<TagMapLabelState> shown;
};

// A scratch folder for files a test writes.
class ScratchFolder {
  public:
    std::string path(const std::string& name) const {
        return dir_.filePath(QString::fromStdString(name)).toStdString();
    }

  private:
    QTemporaryDir dir_;
};

// A record with an address from the map and its tag name.
inline void setTag(TVyTag& record, std::string name, std::string address) {
    record.setTagName(std::move(name));
    record.setAddressText(std::move(address));
}

// A message whose text holds the markers of the data items it uses.
inline TVyMessage& addMessage(TVyPanel& panel, std::int32_t number, std::string text) {
    TVyMessage& message = panel.addMessage();
    message.setNumber(number);
    message.setText(std::move(text));
    message.setPlcMessage(true);
    return message;
}

// A project in tag-name mode with one panel of `model` and `maps`.
inline TVyPanel& tagNameProject(TVyProject& project, PANEL_TYPE model) {
    project.setTagNameMode(true);
    project.plc().encodedAddressLength = 5;
    project.portTable().setModel(1, model);
    return project.addPanel(model);
}

}  // namespace kalvo::test
