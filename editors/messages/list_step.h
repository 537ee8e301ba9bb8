#pragma once

#include <QUndoCommand>
#include <functional>
#include <memory>

#include "editors/messages/message_lists.h"

namespace kalvo::editors {

// One command of Message edit's lists (an add, an insert, a delete, a cut,
// a paste, an accepted edit) on the editor's own undo stack: both lists as
// they were before it and as it left them.
class ListStep : public QUndoCommand {
  public:
    using Contents = std::shared_ptr<const MessageLists::Contents>;
    using Show = std::function<void(const Contents&)>;

    ListStep(const QString& name, Contents before, Contents after, Show show)
        : QUndoCommand(name),
          before_(std::move(before)),
          after_(std::move(after)),
          show_(std::move(show)) {}

    void undo() override { show_(before_); }
    // The first call comes when the step is pushed, after the command
    // itself changed the lists.
    void redo() override {
        if (pushed_) show_(after_);
        pushed_ = true;
    }

  private:
    Contents before_;
    Contents after_;
    Show show_;
    bool pushed_ = false;
};

}  // namespace kalvo::editors
