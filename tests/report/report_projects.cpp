/*
 * Builds the in-memory projects that the report tests print and then read back from the PDF. Each
 * public builder starts from projectWithPlc, adds panels, gives them addresses through
 * setPanelAddresses and fills them with messages. The caller owns the returned project, and the
 * panel and message references used on the way point into it. The tests look for these exact
 * addresses, texts and modes on the page, so a change here has to be matched in their expected
 * patterns.
 */
#include "report_projects.h"

#include "model/project.h"

namespace kalvo::test {
namespace {

// Callers finish one message before they add the next, so no returned reference has to outlast
// another addMessage call.
TVyMessage& addPlcMessage(TVyPanel& panel, int number, std::string text) {
    TVyMessage& message = panel.addMessage();
    message.setNumber(number);
    message.setPlcMessage(true);
    message.setText(std::move(text));
    return message;
}

TVyMessage& addLocalItem(TVyPanel& panel, int number, int level, bool folder, std::string text) {
    TVyMessage& message = panel.addMessage();
    message.setNumber(number);
    message.setPlcMessage(false);
    message.setFolder(folder);
    message.setLevel(static_cast<std::uint16_t>(level));
    message.setText(std::move(text));
    return message;
}

void setPanelAddresses(TVyPanel& panel) {
    panel.buttonsLeds().buttonWord().setAddressText("B3:0");
    panel.buttonsLeds().ledWord().setAddressText("B3:1");
    for (int line = 0; line < panel.displayLines(); ++line) {
        panel.lineRegisters()[line].setAddressText("N7:" + std::to_string(line + 1));
    }
    if (panel.model() == panel_model::VyDuoP) {
        panel.plcPasswordRegister().setAddressText("N7:20");
        panel.annunciatorWord().setAddressText("N7:21");
        panel.setLocalPassword(4711);
    }
    // One mode per function key, F1 to F5, used for both buttons and LEDs. The values 0, 1 and 2
    // all occur, so the header shows three different wordings.
    const TVyButtonsLeds::Modes modes{0, 1, 2, 0, 1};
    if (!panel.isSetPointModel()) {
        panel.buttonsLeds().buttonAction() = modes;
        panel.buttonsLeds().ledControl() = modes;
    }
}

void addTextPanelMessages(TVyPanel& panel) {
    const bool keypad = panel.model() == panel_model::VyDuoP;
    // The marker bytes print as digits that name their data item: \xFF as 1, \xFE as 2, \xFD as 3.
    // A hex escape takes in every hex digit that follows it, so a letter from a to f must not come
    // directly after a marker.
    TVyMessage& speed = addPlcMessage(panel, 7, "Speed \xFF\xFF\xFF rpm");
    speed.dataItem1().setAddressText("N7:10");
    speed.dataItem1().options().passwordProtected = keypad;

    TVyMessage& temp = addPlcMessage(panel, 8, "Temp \xFF\xFF\xFF\xFC \xFE\xFE\xFE");
    auto& tempOptions = temp.dataItem1().options();
    temp.dataItem1().setAddressText("N7:11");
    tempOptions.accessType = access_type::ReadOnly;
    tempOptions.plcControlledDecimalPoint = true;
    tempOptions.passwordProtected = keypad;
    // Prints R in the password column of VyDuoP, where message 7, which keeps the default, prints
    // L. On the other text panels neither is protected.
    tempOptions.localPassword = false;
    temp.dataItem1().decimalPointAddress().setAddressText("N7:12");
    temp.dataItem2().setAddressText("N7:13");
    temp.dataItem2().setValueKind(value_kind::BinaryWord);

    TVyMessage& flow = addPlcMessage(panel, 9, "Flow \xFD\xFD\xFD");
    flow.dataItem3().setAddressText("N7:14");

    addLocalItem(panel, 256, 1, true, "Setup");
    addLocalItem(panel, 255, 2, true, "Motors");
    TVyMessage& start = addLocalItem(panel, 254, 3, false, "Start \xFF\xFF");
    start.dataItem1().setAddressText("N7:15");
    // One past the last PLC message, which is number 9.
    panel.setFirstLocalMessageNumber(10);
}

void addSetPointMessages(TVyPanel& panel) {
    TVyMessage& pressure = addPlcMessage(panel, 1, "Pressure");
    pressure.setSetPointValue(true);
    pressure.dataItem1().setAddressText("N7:10");
    pressure.dataItem1().setValueKind(value_kind::BcdDouble);
    // Prints as 2 in the Fixed DP Pos column; the second message leaves the option alone and
    // prints none.
    pressure.dataItem1().options().fixedDecimalPoint = 2;

    TVyMessage& count = addPlcMessage(panel, 2, "Count");
    count.setSetPointValue(true);
    count.dataItem1().setAddressText("N7:11");
    count.dataItem1().setValueKind(value_kind::BinaryDouble);
    panel.setFirstLocalMessageNumber(1);
}

std::unique_ptr<TVyProject> projectWithPlc() {
    auto project = std::make_unique<TVyProject>();
    project->plc().name = kPlcName;
    project->plc().encodedAddressLength = 7;
    project->setFileName("plant.kvx");
    return project;
}

}  // namespace

std::unique_ptr<TVyProject> documentedProject(PANEL_TYPE model) {
    auto project = projectWithPlc();
    project->portTable().setModel(1, model);
    TVyPanel& panel = project->addPanel(model);
    setPanelAddresses(panel);
    if (panel.isSetPointModel()) {
        addSetPointMessages(panel);
    } else {
        addTextPanelMessages(panel);
    }
    return project;
}

std::unique_ptr<TVyProject> manyMessagesProject(int count) {
    auto project = projectWithPlc();
    TVyPanel& panel = project->addPanel(panel_model::VyDuo);
    setPanelAddresses(panel);
    for (int number = 1; number <= count; ++number) {
        TVyMessage& message = addPlcMessage(panel, number, "Message \xFF\xFF\xFF");
        message.dataItem1().setAddressText("N7:" + std::to_string(number));
    }
    // Local numbers begin right after the PLC messages: a count of 120 gives 121.
    panel.setFirstLocalMessageNumber(count + 1);
    return project;
}

std::unique_ptr<TVyProject> multiPanelProject(
    std::initializer_list<std::pair<int, PANEL_TYPE>> portsAndModels) {
    auto project = projectWithPlc();
    project->setSystemKind(TVyProject::kMultiPanel);
    // Has to come before the loop, which enters the models port by port; afterwards only the
    // listed ports hold one.
    project->portTable().clearAll();
    for (const auto& [port, model] : portsAndModels) {
        project->portTable().setModel(port, model);
        TVyPanel& panel = project->addPanel(model);
        panel.setPort(port);
        setPanelAddresses(panel);
        // Every panel gets the text messages, with no branch for set-point models as in
        // documentedProject, so pass text models only.
        addTextPanelMessages(panel);
    }
    // The list must hold at least one pair. The first one given is selected, whatever its number:
    // {2, ...}, {1, ...} selects port 2.
    project->portTable().setSelectedPort(portsAndModels.begin()->first);
    return project;
}

}  // namespace kalvo::test
