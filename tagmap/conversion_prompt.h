#pragma once

#include <string>
#include <vector>

namespace kalvo {

class UserInteraction;

// The "Incomplete tag map" question: the map's path in its text, the log
// behind its "&Details..." button. True for Yes, which applies the conversion.
class KorvoConversionPrompt {
  public:
    virtual ~KorvoConversionPrompt() = default;
    virtual bool confirm(const std::vector<std::string>& messages, const std::string& mapPath) = 0;
};

// The question's text for a map path.
std::string incompleteTagMapText(const std::string& mapPath);

// Asks through the interaction seam, as a Yes/No box with the dialog's text
// and title, for callers without the dialog (kalvoctl, tests). Nobody there
// to answer counts as closing the window: No.
class InteractionConversionPrompt : public KorvoConversionPrompt {
  public:
    explicit InteractionConversionPrompt(UserInteraction& ui) : ui_(ui) {}
    bool confirm(const std::vector<std::string>& messages, const std::string& mapPath) override;

  private:
    UserInteraction& ui_;
};

}  // namespace kalvo
