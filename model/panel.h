#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/address_list.h"
#include "model/buttons_leds.h"
#include "model/message.h"
#include "model/panel_catalog.h"
#include "model/vy_tag.h"

namespace kalvo {

class TVyProject;
class LineReader;
class LineWriter;
class UserInteraction;

// One operator panel of a project: its model, messages and PLC addresses.
class TVyPanel {
  public:
    using LineRegisters = std::array<TVyTag, kLineRegisterCount>;

    TVyPanel(TVyProject* project, PANEL_TYPE model);
    TVyPanel(const TVyPanel& other);
    // Copies every field but the owning project; the messages are re-owned.
    TVyPanel& operator=(const TVyPanel& other);

    TVyProject* project() const { return project_; }

    std::int32_t port() const { return port_; }
    void setPort(std::int32_t port) { port_ = port; }
    PANEL_TYPE model() const { return model_; }
    void setModel(PANEL_TYPE model) { model_ = model; }

    std::vector<TVyMessage>& messages() { return messages_; }
    const std::vector<TVyMessage>& messages() const { return messages_; }
    // Appends an empty message owned by this panel.
    TVyMessage& addMessage();

    TVyButtonsLeds& buttonsLeds() { return buttonsLeds_; }
    const TVyButtonsLeds& buttonsLeds() const { return buttonsLeds_; }
    TVyTag& annunciatorWord() { return annunciator_; }
    const TVyTag& annunciatorWord() const { return annunciator_; }
    std::int32_t firstLocalMessageNumber() const { return firstLocalMessage_; }
    void setFirstLocalMessageNumber(std::int32_t number) { firstLocalMessage_ = number; }
    LineRegisters& lineRegisters() { return lineRegisters_; }
    const LineRegisters& lineRegisters() const { return lineRegisters_; }
    std::int32_t localPassword() const { return localPassword_; }
    void setLocalPassword(std::int32_t password) { localPassword_ = password; }
    TVyTag& plcPasswordRegister() { return plcPassword_; }
    const TVyTag& plcPasswordRegister() const { return plcPassword_; }
    bool beeperEnabled() const { return beeper_; }
    void setBeeperEnabled(bool enabled) { beeper_ = enabled; }

    // The catalog, for this panel's model.
    std::string modelName() const { return panelModelName(model_); }
    int displayLines() const { return panelModelInfo(model_).displayLines; }
    int charactersPerLine() const { return panelModelInfo(model_).charactersPerLine; }
    int fixedAddressCount() const { return panelModelInfo(model_).fixedAddressCount; }
    int deepestFolderLevel() const { return panelModelInfo(model_).deepestFolderLevel; }
    bool isSetPointModel() const { return panelModelInfo(model_).isSetPoint; }
    bool isKeypadModel() const { return panelModelInfo(model_).isKeypad; }
    std::int32_t defaultUpperLimit(std::int32_t valueKind) const {
        return kalvo::defaultUpperLimit(model_, valueKind);
    }

    // Fixed addresses, the PLC password register of model 3 while a data item
    // asks for it, and the data items of every message.
    int addressCount() const;
    bool isEmpty() const;
    bool hasLocalMessages() const;
    // Before a read from the panel fills this panel anew.
    void clearForReading();
    // Every address empty with value kind 0 (the PLC changed to one that
    // cannot take the old addresses).
    void clearAllAddresses();

    // LED, button and annunciator words (not on model 5), line registers 1
    // and 2 (3 and 4 on model 4), the PLC password register, then each
    // message's data items.
    void visitAddresses(const AddressVisitor& visit);

    // The numbering a transfer gives this panel's addresses.
    void buildAddressList(AddressList& list);
    // After a read from the panel: every record takes its list entry back.
    void resolveFromAddressList(const AddressList& list);

    // Verify: the PC's panel (this) against the panel's.
    bool equals(const TVyPanel& other) const;

    void write(LineWriter& out) const;
    // False for a bad record or a message count the file cannot hold.
    bool read(LineReader& in, UserInteraction& ui);

  private:
    bool usesPlcPassword() const;

    TVyProject* project_;
    std::int32_t port_ = 1;
    PANEL_TYPE model_;
    std::vector<TVyMessage> messages_;
    TVyButtonsLeds buttonsLeds_;
    TVyTag annunciator_;
    std::int32_t firstLocalMessage_ = 0;
    LineRegisters lineRegisters_;
    std::int32_t localPassword_ = 0;
    TVyTag plcPassword_;
    bool beeper_ = true;
};

}  // namespace kalvo
