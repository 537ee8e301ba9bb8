// The add, insert, delete, cut, copy and paste commands of Message edit.
#include <QListView>
#include <QTreeView>

#include "common/user_interaction.h"
#include "editors/address_fields/address_store.h"
#include "editors/messages/ins_msg_dlg.h"
#include "editors/messages/local_tree_model.h"
#include "editors/messages/message_clipboard.h"
#include "editors/messages/message_dlg.h"
#include "editors/messages/message_text_pane.h"
#include "editors/messages/message_texts.h"
#include "editors/messages/plc_list_model.h"
#include "model/project.h"
#include "model/text_format.h"

namespace kalvo::editors {
namespace {

namespace texts = message_texts;

// Commands that change a list share one path: find the selected entry, settle the pane's pending
// edit where another message could own it, change the lists through their Qt models, select the
// entry to show next, and record an undo step with markChanged. PLC additions meet in addPlcRecord
// and tree additions in placeInTree, where the limits are checked before a model takes the record.
// Removals meet in removePlc and removeLocal, which empty the pane first if it shows a message
// about to go. A command stopped by a limit, an unsettled edit or a No returns before markChanged.
void refuseFull(UserInteraction& ui) {
    ui.show({fillIn(texts::kM001, "%d", kMaxMessagesPerPanel),
             MessageIcon::Information,
             MessageButtons::Ok,
             {},
             {}});
}

void refuseAddresses(UserInteraction& ui) {
    ui.show({texts::kT001, MessageIcon::Information, MessageButtons::Ok, {}, {}});
}

}  // namespace

// Takes ownership of `record`: on a refusal it is destroyed here and the PLC model stays as it
// was. Callers settle the pending edit first, because success makes the new message current in the
// pane.
bool CMessageDlg::addPlcRecord(MessageLists::Record record, int number, const char* stepName) {
    // The record is not in the lists yet, so a count equal to the limit already means full. The
    // address check below passes the record along and therefore refuses only above its limit.
    if (lists_->entryCount() >= kMaxMessagesPerPanel) {
        refuseFull(ui_);
        return false;
    }
    if (lists_->addressCount(nullptr, record.get()) > kMaxAddressesPerPanel) {
        refuseAddresses(ui_);
        return false;
    }
    if (number > lists_->highestAllowedPlcNumber()) {
        ui_.showError(texts::kM003);
        return false;
    }
    // These fields must be set before the move below, which leaves `record` empty.
    record->setNumber(number);
    record->setPlcMessage(true);
    record->setFolder(false);
    record->setLevel(0);
    const QModelIndex added = plcModel_->insert(std::move(record));
    selectAndMakeCurrent(plcView_, added);
    markChanged(stepName);
    return true;
}

void CMessageDlg::addNextPlcMessage() {
    if (settlePendingEdit() == Proceed::No) return;
    addPlcRecord(lists_->newRecord(true, false), lists_->nextPlcNumber(selectedPlcRow()),
                 texts::kStepAddPlc);
}

void CMessageDlg::insertPlcMessage() {
    const auto gap = lists_->gapBefore(selectedPlcRow());
    if (!gap) return;
    if (settlePendingEdit() == Proceed::No) return;
    // The bounds themselves are taken. Between 4 and 6 only 5 is free, so hi - 1 is used without
    // asking; between 4 and 7 both 5 and 6 are free, the difference is 3, and the user chooses.
    int number = gap->hi - 1;
    if (gap->hi - gap->lo >= 3) {
        CInsMsgDlg ask(gap->lo, gap->hi, ui_, this);
        if (ask.exec() != QDialog::Accepted) return;
        number = ask.number();
    }
    addPlcRecord(lists_->newRecord(true, false), number, texts::kStepInsertPlc);
}

void CMessageDlg::removePlc(int row, const char* stepName) {
    TVyMessage* removed = &lists_->plcAt(row);
    // The pane holds a plain pointer to the message, so it has to let go before the row leaves the
    // model.
    if (pane_->message() == removed) pane_->load(nullptr);
    // Taking a row can make the view move its current index by itself. quiet_ is up for just that
    // span; the next selection is then made explicitly.
    quiet_ = true;
    plcModel_->take(row);
    quiet_ = false;
    if (plcModel_->rowCount() > 0) {
        // Removing row 3 selects row 2; removing row 0 selects the new row 0.
        selectAndMakeCurrent(plcView_, plcModel_->index(std::max(0, row - 1)));
    }
    markChanged(stepName);
}

void CMessageDlg::deletePlcMessage() {
    const int row = selectedPlcRow();
    if (row < 0) return;
    // An edit pending in the message being deleted goes away with it, so only an edit in another
    // message has to be settled.
    if (pane_->message() != &lists_->plcAt(row) && settlePendingEdit() == Proceed::No) return;
    if (ui_.ask(texts::kDeleteMessage, MessageButtons::YesNo, MessageIcon::Exclamation) !=
        MessageAnswer::Yes) {
        return;
    }
    removePlc(row, texts::kStepDeletePlc);
}

void CMessageDlg::copyPlcMessage() {
    const int row = selectedPlcRow();
    if (row >= 0) copyMessageToClipboard(lists_->plcAt(row));
}

void CMessageDlg::cutPlcMessage() {
    const int row = selectedPlcRow();
    if (row < 0) return;
    if (pane_->message() != &lists_->plcAt(row) && settlePendingEdit() == Proceed::No) return;
    copyMessageToClipboard(lists_->plcAt(row));
    removePlc(row, texts::kStepCutPlc);
}

// Yields no value when the clipboard gives no message, and the paste commands then stop with
// nothing added. Each address present is checked against this project, with the working copy's tag
// name mode deciding whether its text may be kept.
std::optional<TVyMessage> CMessageDlg::pastedRecord() {
    auto pasted = messageFromClipboard(lists_->panel(), ui_);
    if (!pasted) return std::nullopt;
    const bool keepText = working_->tagNameMode();
    if (pasted->dataItem1Present()) {
        TVyReadWriteTag& item1 = pasted->dataItem1();
        // Item 1 is checked with its own access type, while its decimal point address and items 2
        // and 3 are checked as read-only.
        keepPastedAddressOrClear(item1, keepText, item1.options().accessType, item1.valueKind());
        if (item1.options().plcControlledDecimalPoint) {
            keepPastedAddressOrClear(item1.decimalPointAddress(), keepText, access_type::ReadOnly,
                                     item1.decimalPointAddress().valueKind());
        }
    }
    if (pasted->dataItem2Present())
        keepPastedAddressOrClear(pasted->dataItem2(), keepText, access_type::ReadOnly,
                                 pasted->dataItem2().valueKind());
    if (pasted->dataItem3Present())
        keepPastedAddressOrClear(pasted->dataItem3(), keepText, access_type::ReadOnly,
                                 pasted->dataItem3().valueKind());
    return pasted;
}

void CMessageDlg::pastePlcMessage() {
    // Tested before settling, so a paste with nothing to paste leaves a pending edit alone.
    if (!clipboardHoldsMessage()) return;
    if (settlePendingEdit() == Proceed::No) return;
    auto pasted = pastedRecord();
    if (!pasted) return;
    auto record = std::make_unique<TVyMessage>(lists_->panel(), *pasted);
    addPlcRecord(std::move(record), lists_->nextPlcNumber(selectedPlcRow()), texts::kStepPastePlc);
}

bool CMessageDlg::localRoomFor(const TVyMessage& record) {
    // Runs before both checks, so the PLC messages end up sorted even when the new entry is
    // refused.
    lists_->sortPlc();
    if (lists_->shownCount() >= kMaxMessagesPerPanel) {
        refuseFull(ui_);
        return false;
    }
    if (lists_->addressCount(nullptr, &record) > kMaxAddressesPerPanel) {
        refuseAddresses(ui_);
        return false;
    }
    return true;
}

// `flat` is the parent when `asChild` is true, otherwise the entry the record goes in front of.
void CMessageDlg::placeInTree(MessageLists::Record record, int flat, bool asChild,
                              const char* stepName) {
    if (!localRoomFor(*record)) return;
    record->setPlcMessage(false);
    const QModelIndex placed = asChild ? treeModel_->addChild(flat, std::move(record))
                                       : treeModel_->insertBefore(flat, std::move(record));
    // A collapsed parent would hide the new row that is selected next.
    treeView_->expand(placed.parent());
    selectAndMakeCurrent(treeView_, placed);
    markChanged(stepName);
}

void CMessageDlg::addLocalEntry(bool folder) {
    const int flat = selectedLocalFlat();
    const TreeCommands commands = lists_->treeCommands(flat);
    if (!(folder ? commands.addFolder : commands.addMessage)) return;
    if (settlePendingEdit() == Proceed::No) return;
    placeInTree(lists_->newRecord(false, folder), flat, true,
                folder ? texts::kStepAddFolder : texts::kStepAddLocal);
}

void CMessageDlg::insertLocalEntry(bool folder) {
    const int flat = selectedLocalFlat();
    const TreeCommands commands = lists_->treeCommands(flat);
    if (!(folder ? commands.insertFolder : commands.insertMessage)) return;
    if (settlePendingEdit() == Proceed::No) return;
    placeInTree(lists_->newRecord(false, folder), flat, false,
                folder ? texts::kStepInsertFolder : texts::kStepInsertLocal);
}

void CMessageDlg::removeLocal(int flat, const char* stepName) {
    // Parent and row are read before the removal, after which `flat` no longer names this entry.
    const int parent = lists_->parentOf(flat);
    const int row = lists_->rowOf(flat);
    const int end = lists_->subtreeEnd(flat);
    // A folder takes its whole subtree along, so the pane's message may be any entry from `flat`
    // up to, but not including, `end`.
    for (int at = flat; at < end; ++at) {
        if (lists_->localAt(at).message.get() == pane_->message()) pane_->load(nullptr);
    }
    quiet_ = true;
    treeModel_->removeSubtree(flat);
    quiet_ = false;
    // The sibling that took its place, else the one before, else the parent.
    const int siblings = lists_->childCount(parent);
    // With three siblings, removing row 0 selects the one now at row 0; removing row 2 leaves two,
    // and min(2, 1) selects row 1.
    const int next = siblings == 0 ? parent : lists_->childAt(parent, std::min(row, siblings - 1));
    selectAndMakeCurrent(treeView_, treeModel_->indexOfFlat(next));
    markChanged(stepName);
}

void CMessageDlg::deleteLocalEntry() {
    const int flat = selectedLocalFlat();
    // Nothing here tests for a missing selection; the calls below rely on treeCommands refusing
    // it.
    if (!lists_->treeCommands(flat).remove) return;
    bool pendingInside = false;
    // Searches the whole subtree, since an edit in any message inside a deleted folder is dropped
    // with it and needs no settling.
    for (int at = flat; at < lists_->subtreeEnd(flat); ++at) {
        pendingInside = pendingInside || lists_->localAt(at).message.get() == pane_->message();
    }
    if (!pendingInside && settlePendingEdit() == Proceed::No) return;
    const char* question =
        lists_->hasChildren(flat) ? texts::kDeleteWithChildren : texts::kDeleteMessage;
    if (ui_.ask(question, MessageButtons::YesNo, MessageIcon::Exclamation) != MessageAnswer::Yes) {
        return;
    }
    removeLocal(flat, texts::kStepDeleteLocal);
}

void CMessageDlg::copyLocalMessage() {
    const int flat = selectedLocalFlat();
    if (lists_->treeCommands(flat).cutCopy) copyMessageToClipboard(*lists_->localAt(flat).message);
}

void CMessageDlg::cutLocalMessage() {
    const int flat = selectedLocalFlat();
    if (!lists_->treeCommands(flat).cutCopy) return;
    if (pane_->message() != lists_->localAt(flat).message.get() &&
        settlePendingEdit() == Proceed::No) {
        return;
    }
    copyMessageToClipboard(*lists_->localAt(flat).message);
    removeLocal(flat, texts::kStepCutLocal);
}

void CMessageDlg::pasteLocalMessage() {
    const int flat = selectedLocalFlat();
    if (flat < 0 || !clipboardHoldsMessage()) return;
    if (settlePendingEdit() == Proceed::No) return;
    auto pasted = pastedRecord();
    if (!pasted) return;
    auto record = std::make_unique<TVyMessage>(lists_->panel(), *pasted);
    record->setFolder(false);
    // On a folder the message is pasted as a child, provided the folder may take one; on a message
    // it goes in front of it, at the same level.
    const bool onMessage = !lists_->localAt(flat).message->isFolder();
    if (!onMessage && !lists_->treeCommands(flat).addMessage) return;
    placeInTree(std::move(record), flat, !onMessage, texts::kStepPasteLocal);
}

}  // namespace kalvo::editors
