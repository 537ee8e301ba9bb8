#pragma once

#include <QMdiSubWindow>
#include <QWidget>

class QPushButton;

namespace kalvo::app {

// The welcome form: the program's name and version, its picture, and four
// buttons for what a user does first.
class CWelcomView : public QWidget {
    Q_OBJECT
  public:
    explicit CWelcomView(QWidget* parent = nullptr);

  signals:
    void newSystem();
    void existingSystem();
    void connectToPanel();
    void exitProgram();

  private:
    QPushButton* addButton(const char* text, void (CWelcomView::*signal)());
};

// The window the main window shows while no project is open: maximised,
// with no document title of its own.
class CWelcomeFrame : public QMdiSubWindow {
    Q_OBJECT
  public:
    explicit CWelcomeFrame(QWidget* parent = nullptr);
    CWelcomView* form() const { return form_; }

  private:
    CWelcomView* form_;
};

}  // namespace kalvo::app
