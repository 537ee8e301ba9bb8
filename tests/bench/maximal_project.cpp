/*
 * Fills a project to the benchmarks' full size. The overload taking two codes only builds a
 * MaximalPlc and passes it on; the other stores the PLC choice, then adds the panels one port at a
 * time. One address counter runs through all of them.
 */
#include "maximal_project.h"

#include "model/project.h"

namespace kalvo::bench {

void fillMaximalProject(TVyProject& project, const std::string& plcName, const std::string& plcPath,
                        int mfgCode, int modelCode) {
    // The codes become bytes 0 and 1, and the resize pads with zeros: 1 and 9 give 1, 9 and 39
    // zeros.
    std::vector<std::uint8_t> attributes{static_cast<std::uint8_t>(mfgCode),
                                         static_cast<std::uint8_t>(modelCode)};
    attributes.resize(41, 0);
    fillMaximalProject(project, MaximalPlc{plcName, plcPath, 7, std::move(attributes),
                                           [](int n) { return "N7:" + std::to_string(n); }});
}

void fillMaximalProject(TVyProject& project, const MaximalPlc& plc) {
    project.setSystemKind(TVyProject::kMultiPanel);
    project.plc().name = plc.name;
    project.plc().path = plc.path;
    project.plc().encodedAddressLength = plc.encodedAddressLength;
    project.plc().attributes = plc.attributes;
    int address = 0;
    // A panel takes 6 + 256 + 38 = 300 texts, so the second panel starts at text 300 % 256 = 44.
    auto next = [&address, &plc]() { return plc.address(address++ % 256); };
    for (int port = 1; port <= kMaxPanels; ++port) {
        project.portTable().setModel(port, panel_model::VyQuad);
        TVyPanel& panel = project.addPanel(panel_model::VyQuad);
        panel.setPort(port);
        panel.buttonsLeds().ledWord().setAddressText(next());
        panel.buttonsLeds().buttonWord().setAddressText(next());
        for (auto& line : panel.lineRegisters()) line.setAddressText(next());
        for (int i = 0; i < kMaxMessagesPerPanel; ++i) {
            TVyMessage& message = panel.addMessage();
            message.setNumber(i + 1);
            message.setPlcMessage(true);
            // One flag picks both the two-part text and the second address, so they stay in step.
            const bool second = i < kItem2Messages;
            message.setText(second ? "M \xFF\xFF\xFF\xFF\xFF \xFE\xFE\xFE\xFE\xFE"
                                   : "Message \xFF\xFF\xFF\xFF\xFF");
            message.dataItem1().setAddressText(next());
            message.dataItem1().options().rangeGiven = true;
            if (second) message.dataItem2().setAddressText(next());
        }
        panel.setFirstLocalMessageNumber(kMaxMessagesPerPanel + 1);
    }
    project.portTable().setSelectedPort(1);
}

}  // namespace kalvo::bench
