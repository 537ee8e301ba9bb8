#pragma once

#include <string>
#include <vector>

#include "log_dialog_base.h"

class QTextEdit;

namespace kalvo::editors {

// The log window: the messages of a tag-map conversion ("Korvo conversion
// log"), the items that keep a panel from being written ("Unable to
// download"), where the data-item markers of message texts stand out in
// their colours, or any other list of lines under a title of its own (the
// problems of a message import, the differences of two projects). Fixed
// pitch, so columns of the log stay aligned.
class CLog : public LogDialogBase {
    Q_OBJECT
  public:
    CLog(std::vector<std::string> messages, bool conversion, UserInteraction& ui,
         QWidget* parent = nullptr);
    // `lines` (UTF-8, each ended by its line break: they may quote a
    // spreadsheet's cells) under `title`, with the help page `helpTopic`.
    CLog(std::vector<std::string> lines, const QString& title, std::string_view helpTopic,
         UserInteraction& ui, QWidget* parent = nullptr);

    // The text as shown and saved: marker bytes as 1, 2, 3 and ".".
    QString logText() const;
    QTextEdit* textBox() const { return text_; }

  protected:
    bool saveLog() override;

  private:
    void setUp(bool colourMarkers);
    void fill(bool colourMarkers);

    std::vector<std::string> messages_;
    bool utf8_ = false;
    QTextEdit* text_;
};

}  // namespace kalvo::editors
