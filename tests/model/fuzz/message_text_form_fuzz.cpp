// Any bytes as the text form a message is pasted from (its project-file
// lines joined by line feeds), on a panel of each model: the first byte picks
// the model. A message that reads must read back from its own text form to
// the same text form. (Message equality is Verify's one-sided rule, which a
// text with trailing blanks never meets against its own copy.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/user_interaction.h"
#include "common/vy_exception.h"
#include "model/message.h"
#include "model/panel.h"
#include "model/project.h"

namespace {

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

// False when the text is no message (thrown or refused).
bool readMessage(kalvo::TVyMessage& message, std::string& text, kalvo::UserInteraction& ui) {
    try {
        return message.readTextForm(text, ui);
    } catch (const kalvo::TVyException&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    NobodyThere ui;
    kalvo::TVyProject project;
    const auto model = static_cast<kalvo::PANEL_TYPE>(1 + data[0] % 5);
    kalvo::TVyPanel& panel = project.addPanel(model);

    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    kalvo::TVyMessage message(panel);
    if (!readMessage(message, text, ui)) return 0;

    std::string form;
    message.appendTextForm(form);
    std::string copy = form;
    kalvo::TVyMessage again(panel);
    require(readMessage(again, copy, ui));
    require(copy.empty());
    std::string secondForm;
    again.appendTextForm(secondForm);
    require(secondForm == form);
    return 0;
}
