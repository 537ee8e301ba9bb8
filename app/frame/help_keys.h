#pragma once

#include <QObject>
#include <string>

#include <string_view>

class QAbstractButton;
class QStatusBar;
class QWidget;

namespace kalvo::app {

// A widget with this property set to true takes F1 as a key of its own (the
// Test Run panel's F1); F1 then reaches it instead of opening help.
inline constexpr char kOwnsF1Property[] = "kalvoOwnsF1";

// True while a help window is installed (the documentation's viewer).
bool helpAvailable();
// The topic of `widget`: its own or its nearest ancestor's help property,
// else the contents page.
std::string helpTopicFor(const QWidget* widget);

// Names `topic` as the help of `window` (F1 finds it there) and makes
// `button` open it; without a help window the button is disabled and its
// tooltip says so.
void setUpHelp(QWidget* window, QAbstractButton* button, std::string_view topic);

// F1 (help on whatever has the focus) and Shift+F1 (help on the item
// clicked next), for every window of the program, dialogs included. While
// no help window is installed the keys say so in the status bar instead of
// doing nothing.
class HelpKeys : public QObject {
    Q_OBJECT
  public:
    explicit HelpKeys(QStatusBar* statusBar, QObject* parent = nullptr);
    ~HelpKeys() override;

    // Help on `target`, or on whatever has the focus when it is null.
    void helpOn(QWidget* target);
    void startHelpOnClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void stopHelpOnClick();
    bool notAvailable();

    QStatusBar* statusBar_;
    bool waitingForClick_ = false;
};

}  // namespace kalvo::app
