/*
 * Selects entries of Message edit with real mouse clicks and reads its lists back as plain values
 * that tests can compare. Both selections go through one click helper, while the read-back takes
 * the dialog's lists and not its views. A dialog must be open, since dialog_ is dereferenced
 * unchecked.
 */
#include "message_dialog_fixture.h"

#include <QListView>
#include <QTest>
#include <QTreeView>

#include "editors/messages/local_tree_model.h"

namespace kalvo::editors::test {

namespace {

void clickOn(QAbstractItemView& view, const QModelIndex& index) {
    view.setFocus();
    // An entry scrolled out of sight has its rectangle outside the viewport, where the click would
    // miss it.
    view.scrollTo(index);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
}

}  // namespace

void MessageDialogTest::selectPlcRow(int row) {
    clickOn(dialog_->plcList(), dialog_->plcList().model()->index(row, 0));
}

void MessageDialogTest::selectLocal(int flat) {
    auto* model = static_cast<LocalTreeModel*>(dialog_->localTree().model());
    clickOn(dialog_->localTree(), model->indexOfFlat(flat));
}

std::vector<int> MessageDialogTest::plcNumbers() {
    std::vector<int> numbers;
    for (int row = 0; row < dialog_->lists().plcCount(); ++row) {
        numbers.push_back(dialog_->lists().plcAt(row).number());
    }
    return numbers;
}

std::vector<std::string> MessageDialogTest::treeTexts() {
    std::vector<std::string> texts;
    const MessageLists& lists = dialog_->lists();
    for (int flat = 0; flat < lists.localSize(); ++flat) {
        texts.push_back(std::to_string(lists.localAt(flat).depth) + ":" +
                        lists.localAt(flat).message->text());
    }
    return texts;
}

}  // namespace kalvo::editors::test
