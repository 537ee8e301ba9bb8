#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "tagmap/conversion_prompt.h"

namespace kalvo {
class UserInteraction;
}

namespace kalvo::editors {

// "Incomplete tag map": the project's tags do not all fit its map file.
// Yes applies the conversion, No (or closing the window) refuses it, and
// "&Details..." shows what would change in the log window.
class CKorvoConvDlg : public QDialog {
    Q_OBJECT
  public:
    enum Result { Closed = 0, Yes = 1, No = 2 };

    CKorvoConvDlg(std::vector<std::string> messages, const std::string& mapPath,
                  UserInteraction& ui, QWidget* parent = nullptr);

  private:
    std::vector<std::string> messages_;
    UserInteraction& ui_;
};

// The desktop program's form of the question: the dialog above, over
// `parent`.
class DialogKorvoConversionPrompt : public KorvoConversionPrompt {
  public:
    DialogKorvoConversionPrompt(UserInteraction& ui, QWidget* parent) : ui_(ui), parent_(parent) {}
    bool confirm(const std::vector<std::string>& messages, const std::string& mapPath) override;

  private:
    UserInteraction& ui_;
    QWidget* parent_;
};

}  // namespace kalvo::editors
