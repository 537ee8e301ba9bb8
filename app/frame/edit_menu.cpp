/*
 * Builds the Edit menu on a QUndoGroup, whose Undo and Redo actions take their text and enabled
 * state from the active stack. The window only has to call follow() when another project becomes
 * active.
 */
#include "app/frame/edit_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QUndoGroup>
#include <QUndoStack>

#include "app/app_texts.h"
#include "app/frame/command_icons.h"

namespace kalvo::app {

EditMenu::EditMenu(QAction* find, QWidget* parent)
    : QMenu(QString::fromLatin1(app_texts::kMenuEdit), parent),
      group_(new QUndoGroup(this)),
      find_(find) {
    namespace t = app_texts;
    undo_ = group_->createUndoAction(this, QString::fromLatin1(t::kEditUndo));
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undo_->setStatusTip(QString::fromLatin1(t::kTipUndo));
    undo_->setIcon(undoIcon());
    redo_ = group_->createRedoAction(this, QString::fromLatin1(t::kEditRedo));
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y),
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    redo_->setStatusTip(QString::fromLatin1(t::kTipRedo));
    redo_->setIcon(redoIcon());

    find_->setIcon(findIcon());

    addActions({undo_, redo_});
    addSeparator();
    addAction(find_);
}

void EditMenu::follow(QUndoStack* stack) {
    // The stack must belong to the group before it is made active, and is added only once. Null
    // leaves no active stack, which disables Undo and Redo.
    if (stack && !group_->stacks().contains(stack)) group_->addStack(stack);
    group_->setActiveStack(stack);
}

}  // namespace kalvo::app
