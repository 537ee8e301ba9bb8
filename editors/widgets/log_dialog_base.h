#pragma once

#include <QDialog>
#include <string_view>

class QBoxLayout;

namespace kalvo {
class UserInteraction;
}

namespace kalvo::editors {

// What the log windows share: their content above a row of "&Save log...",
// "OK" and "Help". Saving closes the window; a cancelled save keeps it open.
class LogDialogBase : public QDialog {
    Q_OBJECT
  public:
    LogDialogBase(UserInteraction& ui, std::string_view helpTopic, QWidget* parent);

  protected:
    void setContent(QWidget* content);
    // True when the log was written and the window may close.
    virtual bool saveLog() = 0;
    UserInteraction& ui() { return ui_; }

  private:
    UserInteraction& ui_;
    QBoxLayout* layout_;
};

}  // namespace kalvo::editors
