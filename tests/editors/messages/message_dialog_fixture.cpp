#include "message_dialog_fixture.h"

#include <QListView>
#include <QTreeView>

#include "editors/messages/local_tree_model.h"

namespace kalvo::editors::test {

void MessageDialogTest::selectPlcRow(int row) {
    QListView& view = dialog_->plcList();
    view.setFocus();
    view.setCurrentIndex(view.model()->index(row, 0));
}

void MessageDialogTest::selectLocal(int flat) {
    QTreeView& view = dialog_->localTree();
    view.setFocus();
    auto* model = static_cast<LocalTreeModel*>(view.model());
    view.setCurrentIndex(model->indexOfFlat(flat));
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
