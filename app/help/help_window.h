#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;
class QToolButton;
class QUrl;

namespace kalvo::help_window {

// The program's help: our own pages from the install folder's help/, shown
// in a browser with Back, Forward and Contents. Works offline; every control
// is reachable from the keyboard (Alt+Left, Alt+Right, Alt+Home, Esc closes)
// and named for screen readers.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QString helpFolder, QWidget* parent = nullptr);

    // Shows `topic` ("messages.html" or "messages.html#insert-message").
    // False when the page is not installed; the window then says so.
    bool showTopic(const QString& topic);

    QTextBrowser* browser() const { return browser_; }
    const QString& helpFolder() const { return helpFolder_; }

  private:
    void buildControls();
    void updateTitle();
    QToolButton* addButton(const QString& text, const QString& tip, const QKeySequence& keys);

    QString helpFolder_;
    QTextBrowser* browser_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
    QToolButton* contents_ = nullptr;
};

}  // namespace kalvo::help_window
