#pragma once

#include <QMenu>

class QAction;
class QUndoGroup;
class QUndoStack;

namespace kalvo::app {

// The Edit menu of a project window: Undo and Redo of the active project's
// steps, each named after the step it takes back or makes again, and Find
// in Project. The same actions stand on the toolbar.
class EditMenu : public QMenu {
    Q_OBJECT
  public:
    // `find` is the main window's Find in Project.
    EditMenu(QAction* find, QWidget* parent);

    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }
    QAction* findAction() const { return find_; }

    // Undo and Redo work on `stack` from now on (null: no project is active).
    void follow(QUndoStack* stack);

  private:
    QUndoGroup* group_;
    QAction* undo_;
    QAction* redo_;
    QAction* find_;
};

}  // namespace kalvo::app
