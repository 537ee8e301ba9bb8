// A panel's section of the project file.
#include <algorithm>

#include "model/line_reader.h"
#include "model/line_writer.h"
#include "model/panel.h"

namespace kalvo {

void TVyPanel::write(LineWriter& out) const {
    out.number(model_);
    out.number(port_);
    out.flag(beeper_);
    out.number(firstLocalMessage_);
    out.number(static_cast<std::int64_t>(messages_.size()));
    for (const auto& message : messages_) message.write(out);
    if (model_ != panel_model::VySP) {
        for (int i = 0; i < TVyButtonsLeds::kCount; ++i) {
            out.number(buttonsLeds_.ledControl()[i]);
            out.number(buttonsLeds_.buttonAction()[i]);
        }
        buttonsLeds_.ledWord().write(out);
        buttonsLeds_.buttonWord().write(out);
    }
    if (model_ == panel_model::VyDuoP) annunciator_.write(out);
    for (const auto& tag : lineRegisters_) tag.write(out);
    plcPassword_.write(out);
    out.number(localPassword_);
}

bool TVyPanel::read(LineReader& in, UserInteraction& ui) {
    model_ = in.nextNumber();
    port_ = in.nextNumber();
    beeper_ = in.nextNumber() == 1;
    firstLocalMessage_ = in.nextNumber();
    const std::int32_t count = in.nextNumber();
    messages_.clear();
    // A hint only: the count itself is not trusted.
    messages_.reserve(static_cast<std::size_t>(std::clamp(count, 0, kMaxMessagesPerPanel)));
    for (std::int32_t i = 0; i < count; ++i) {
        // Every message takes at least one line: a count beyond the end of
        // the file is a damaged file, not a reason to go on reading nothing.
        if (in.atEnd()) return false;
        if (!addMessage().read(in, ui)) return false;
    }
    if (model_ != panel_model::VySP) {
        for (int i = 0; i < TVyButtonsLeds::kCount; ++i) {
            buttonsLeds_.ledControl()[i] = in.nextNumber();
            buttonsLeds_.buttonAction()[i] = in.nextNumber();
        }
        if (!buttonsLeds_.ledWord().read(in, ui) || !buttonsLeds_.buttonWord().read(in, ui)) {
            return false;
        }
        buttonsLeds_.forceWordKinds();
    }
    if (model_ == panel_model::VyDuoP) {
        if (!annunciator_.read(in, ui)) return false;
        annunciator_.setValueKind(value_kind::BinaryWord);
    }
    for (auto& tag : lineRegisters_) {
        if (!tag.read(in, ui)) return false;
    }
    if (!plcPassword_.read(in, ui)) return false;
    localPassword_ = in.nextNumber();
    return true;
}

}  // namespace kalvo
