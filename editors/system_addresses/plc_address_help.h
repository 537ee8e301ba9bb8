#pragma once

#include <string>

class QPushButton;

namespace kalvo {
class TVyProject;
class UserInteraction;
}  // namespace kalvo

namespace kalvo::editors {

// The address-format help of the project's PLC. The driver host names the
// plug-in's help file; a plug-in that ships one beside it in the plug-in
// folder gets it opened (from that folder, as plug-ins expect). Otherwise
// the program's own page on address formats serves.
class PlcAddressHelp {
  public:
    PlcAddressHelp(const TVyProject& project, UserInteraction& ui);

    // False when there is neither a plug-in help file nor a help window.
    bool isAvailable() const;
    void show() const;

  private:
    std::string pluginHelpFile_;  // empty when the plug-in ships none
};

// Makes `button` open the project's address-format help; where there is none
// it is disabled and its tooltip says so, never a button that does nothing.
void connectAddressHelp(QPushButton& button, const TVyProject& project, UserInteraction& ui);

}  // namespace kalvo::editors
