/*
 * Copies a panel, counts and clears its addresses, and compares it with another panel. For a
 * transfer, buildAddressList enters the address records in a list, and resolveFromAddressList
 * later walks the same records under the same model conditions, so the two must change together.
 * Which records count depends on the model and its display lines, which is why several methods
 * test model_ before touching a word or register.
 */
#include "panel.h"

#include <algorithm>

namespace kalvo {
namespace {

// The clamp keeps loops inside the four-element register array: VyQuad gives 4, VySP 1, and a code
// outside the catalog 0.
int linesInUse(const TVyPanel& panel) {
    return std::clamp(panel.displayLines(), 0, kLineRegisterCount);
}

}  // namespace

TVyPanel::TVyPanel(TVyProject* project, PANEL_TYPE model)
    : project_(project),
      model_(model),
      buttonsLeds_(project),
      annunciator_(project),
      lineRegisters_{TVyTag(project), TVyTag(project), TVyTag(project), TVyTag(project)},
      plcPassword_(project) {
    annunciator_.setValueKind(value_kind::BinaryWord);
}

// Delegating first builds the tags with the source's project, since the assignment leaves project_
// alone.
TVyPanel::TVyPanel(const TVyPanel& other) : TVyPanel(other.project_, other.model_) {
    *this = other;
}

TVyPanel& TVyPanel::operator=(const TVyPanel& other) {
    // Without this check, clearing messages_ below would empty the source too.
    if (this == &other) return *this;
    port_ = other.port_;
    model_ = other.model_;
    messages_.clear();
    messages_.reserve(other.messages_.size());
    // Messages hold a pointer to their panel, so each is rebuilt with this panel as owner instead
    // of copying the vector.
    for (const auto& message : other.messages_) messages_.emplace_back(*this, message);
    buttonsLeds_ = other.buttonsLeds_;
    annunciator_ = other.annunciator_;
    firstLocalMessage_ = other.firstLocalMessage_;
    lineRegisters_ = other.lineRegisters_;
    localPassword_ = other.localPassword_;
    plcPassword_ = other.plcPassword_;
    beeper_ = other.beeper_;
    return *this;
}

TVyMessage& TVyPanel::addMessage() {
    return messages_.emplace_back(*this);
}

// One message that is password protected without choosing the local password is enough.
bool TVyPanel::usesPlcPassword() const {
    return std::any_of(messages_.begin(), messages_.end(), [](const TVyMessage& message) {
        const auto& options = message.dataItem1().options();
        return options.passwordProtected && !options.localPassword;
    });
}

// A VyDuoP has 5 fixed addresses; with the PLC password in use and messages adding 2, the result
// is 5 + 1 + 2 = 8.
int TVyPanel::addressCount() const {
    int count = fixedAddressCount();
    if (model_ == panel_model::VyDuoP && usesPlcPassword()) ++count;
    for (const auto& message : messages_) count += message.addressCount();
    return count;
}

// Port, model, beeper and first local message number do not count, so a panel with only those
// changed is still empty.
bool TVyPanel::isEmpty() const {
    const bool noLineRegister = std::none_of(lineRegisters_.begin(), lineRegisters_.end(),
                                             [](const TVyTag& tag) { return tag.hasAddress(); });
    return !annunciator_.hasAddress() && !buttonsLeds_.ledWord().hasAddress() &&
           !buttonsLeds_.buttonWord().hasAddress() && noLineRegister &&
           !plcPassword_.hasAddress() && localPassword_ == 0 && messages_.empty();
}

bool TVyPanel::hasLocalMessages() const {
    return std::any_of(messages_.begin(), messages_.end(),
                       [](const TVyMessage& message) { return !message.isPlcMessage(); });
}

void TVyPanel::clearForReading() {
    messages_.clear();
    buttonsLeds_.resetModes();
    annunciator_.reset();
    beeper_ = true;
}

void TVyPanel::clearAllAddresses() {
    for (auto& message : messages_) message.resetAddresses();
    buttonsLeds_.ledWord().reset();
    buttonsLeds_.buttonWord().reset();
    if (model_ == panel_model::VyDuoP) annunciator_.reset();
    for (auto& tag : lineRegisters_) tag.reset();
    plcPassword_.reset();
}

void TVyPanel::visitAddresses(const AddressVisitor& visit) {
    if (model_ != panel_model::VySP) {
        visit(buttonsLeds_.ledWord());
        visit(buttonsLeds_.buttonWord());
        visit(annunciator_);
    }
    visit(lineRegisters_[0]);
    visit(lineRegisters_[1]);
    if (model_ == panel_model::VyQuad) {
        visit(lineRegisters_[2]);
        visit(lineRegisters_[3]);
    }
    visit(plcPassword_);
    for (auto& message : messages_) message.visitAddresses(visit);
}

// The port is not compared, nor are line registers beyond the display or, on models other than
// VyDuoP, the annunciator word. Models are matched first, so one line count serves both panels.
bool TVyPanel::equals(const TVyPanel& other) const {
    if (model_ != other.model_ || firstLocalMessage_ != other.firstLocalMessage_ ||
        messages_.size() != other.messages_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < messages_.size(); ++i) {
        if (!messages_[i].equals(other.messages_[i])) return false;
    }
    if (!buttonsLeds_.equals(other.buttonsLeds_) || localPassword_ != other.localPassword_ ||
        !plcPassword_.equals(other.plcPassword_) || beeper_ != other.beeper_) {
        return false;
    }
    for (int line = 0; line < linesInUse(*this); ++line) {
        if (!lineRegisters_[line].equals(other.lineRegisters_[line])) return false;
    }
    return model_ != panel_model::VyDuoP || annunciator_.equals(other.annunciator_);
}

void TVyPanel::buildAddressList(AddressList& list) {
    for (auto& message : messages_) message.addToAddressList(list);
    if (model_ == panel_model::VyDuoP) addToAddressList(annunciator_, list);
    if (model_ != panel_model::VySP) {
        addToAddressList(buttonsLeds_.ledWord(), list);
        addToAddressList(buttonsLeds_.buttonWord(), list);
    }
    for (int line = 0; line < linesInUse(*this); ++line)
        addToAddressList(lineRegisters_[line], list);
    addToAddressList(plcPassword_, list);
}

void TVyPanel::resolveFromAddressList(const AddressList& list) {
    for (auto& message : messages_) message.resolveFromAddressList(list);
    // The member function of the same name hides the free one here, so the call needs the
    // namespace.
    if (model_ == panel_model::VyDuoP) kalvo::resolveFromAddressList(annunciator_, list);
    if (model_ != panel_model::VySP) {
        kalvo::resolveFromAddressList(buttonsLeds_.ledWord(), list);
        kalvo::resolveFromAddressList(buttonsLeds_.buttonWord(), list);
    }
    for (int line = 0; line < linesInUse(*this); ++line) {
        kalvo::resolveFromAddressList(lineRegisters_[line], list);
    }
    kalvo::resolveFromAddressList(plcPassword_, list);
}

}  // namespace kalvo
