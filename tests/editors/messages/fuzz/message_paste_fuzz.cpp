// Any bytes as the "Kalvo" clipboard entry the message editor pastes, on a
// panel of each model (the first byte picks it). A pasted message must fit
// the panel as the editor would let a user type it, and copying it and
// pasting the copy must give the same entry again.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/user_interaction.h"
#include "editors/messages/message_clipboard.h"
#include "model/message.h"
#include "model/message_markers.h"
#include "model/panel.h"
#include "model/project.h"

namespace {

namespace marker = kalvo::marker;

class NobodyThere : public kalvo::UserInteraction {
  public:
    kalvo::MessageAnswer show(const kalvo::Message& message) override {
        return kalvo::defaultAnswer(message);
    }
    std::optional<std::string> chooseFile(const kalvo::FileChoice&) override {
        return std::nullopt;
    }
};

void require(bool condition) {
    if (!condition) std::abort();
}

std::size_t count(const std::string& text, char byte) {
    std::size_t n = 0;
    for (char c : text) n += c == byte;
    return n;
}

void checkFits(const kalvo::TVyMessage& message, const kalvo::TVyPanel& panel) {
    const std::string& text = message.text();
    require(static_cast<int>(text.size()) <= std::max(1, panel.charactersPerLine()));
    require(text.find_first_of(std::string_view("\0\r\n", 3)) == std::string::npos);
    for (char item : {marker::DataItem1, marker::DataItem2, marker::DataItem3}) {
        require(count(text, item) <= kalvo::kMaxDataItemDigits);
    }
    // The decimal point stands right behind data item 1, once, or not at all.
    const std::size_t point = text.find(marker::DecimalPoint);
    if (point != std::string::npos) {
        require(count(text, marker::DecimalPoint) == 1);
        require(point > 0 && text[point - 1] == marker::DataItem1);
    } else {
        require(!message.dataItem1().options().plcControlledDecimalPoint);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    NobodyThere ui;
    kalvo::TVyProject project;
    kalvo::TVyPanel& panel = project.addPanel(static_cast<kalvo::PANEL_TYPE>(1 + data[0] % 5));
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto pasted = kalvo::editors::parseClipboardMessage(bytes, panel, ui);
    if (!pasted) return 0;
    checkFits(*pasted, panel);

    const QByteArray copy = kalvo::editors::messageClipboardBytes(*pasted);
    const auto again = kalvo::editors::parseClipboardMessage(
        std::string_view(copy.constData(), static_cast<std::size_t>(copy.size())), panel, ui);
    require(again.has_value());
    require(kalvo::editors::messageClipboardBytes(*again) == copy);
    return 0;
}
