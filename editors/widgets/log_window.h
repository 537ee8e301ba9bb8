#pragma once

#include <string>
#include <vector>

#include "log_dialog_base.h"

class QTextEdit;

namespace kalvo::editors {

// The log window: the messages of a tag-map conversion ("Korvo conversion
// log"), or the items that keep a panel from being written ("Unable to
// download"), where the data-item markers of message texts stand out in
// their colours. Fixed pitch, so columns of the log stay aligned.
class CLog : public LogDialogBase {
    Q_OBJECT
  public:
    CLog(std::vector<std::string> messages, bool conversion, UserInteraction& ui,
         QWidget* parent = nullptr);

    // The text as shown and saved: marker bytes as 1, 2, 3 and ".".
    QString logText() const;
    QTextEdit* textBox() const { return text_; }

  protected:
    bool saveLog() override;

  private:
    void fill(bool colourMarkers);

    std::vector<std::string> messages_;
    QTextEdit* text_;
};

}  // namespace kalvo::editors
