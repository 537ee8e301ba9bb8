/*
 * Splits a panel's messages into copies kept in two vectors, lets the editor rework them there,
 * and writes both back in saveTo. The tree has no parent or child pointers: a node's subtree is
 * the run of deeper entries right behind it, and parents, children and rows are worked out from
 * the depths. This needs the root first at depth 0 and no entry more than one level deeper than
 * the one before it. Insertions and removals shift the positions behind them, so a flat position
 * or row has to be looked up again afterwards, while record pointers stay good.
 */
#include "editors/messages/message_lists.h"

#include <algorithm>

#include "editors/messages/message_texts.h"
#include "model/panel.h"
#include "model/project.h"

namespace kalvo::editors {
namespace {

bool byNumber(const MessageLists::Record& a, const MessageLists::Record& b) {
    return a->number() < b->number();
}

// A local password takes no PLC register, so it does not count here, and neither do the options of
// an item that is not present.
bool asksForPlcPassword(const TVyMessage& message) {
    if (!message.dataItem1Present()) return false;
    const auto& options = message.dataItem1().options();
    return options.passwordProtected && !options.localPassword;
}

}  // namespace

MessageLists::MessageLists(TVyPanel& panel) : panel_(panel) {
    reload();
}

// Every record is made anew, so a record pointer obtained before a reload or restore must not be
// used after it.
void MessageLists::reload() {
    TVyPanel& panel = panel_;
    plc_.clear();
    local_.clear();
    Record root = newRecord(false, true);
    root->setText(message_texts::kLocalRoot);
    local_.push_back({std::move(root), 0});
    const int deepest = deepestDepth();
    for (const TVyMessage& message : panel.messages()) {
        auto record = std::make_unique<TVyMessage>(panel, message);
        if (message.isPlcMessage()) {
            plc_.push_back(std::move(record));
            continue;
        }
        // A level the tree cannot hold (none, or a jump of more than one)
        // is brought to the nearest depth that has a parent, so no record
        // is lost; saving then stores the corrected level.
        const int previous = local_.back().depth;
        // Only a folder can have an entry one level deeper right behind it. Level 4 after a folder
        // at depth 1 becomes 2 if the panel allows that depth; after a plain message at depth 1 it
        // becomes 1, and level 0 becomes 1 as well.
        const int limit = local_.back().message->isFolder() ? previous + 1 : previous;
        const int depth =
            std::clamp<int>(message.level(), 1, std::max(1, std::min(limit, deepest)));
        local_.push_back({std::move(record), depth});
    }
    std::stable_sort(plc_.begin(), plc_.end(), byNumber);
}

MessageLists::Contents MessageLists::contents() const {
    Contents contents;
    contents.plc.reserve(plc_.size());
    for (const Record& record : plc_) contents.plc.push_back(*record);
    contents.local.reserve(local_.size());
    for (const LocalEntry& entry : local_) contents.local.emplace_back(*entry.message, entry.depth);
    return contents;
}

// Takes the order and the depths as they come, without sorting or clamping, so the contents must
// stem from contents().
void MessageLists::restore(const Contents& contents) {
    plc_.clear();
    for (const TVyMessage& message : contents.plc) {
        plc_.push_back(std::make_unique<TVyMessage>(panel_, message));
    }
    local_.clear();
    for (const auto& [message, depth] : contents.local) {
        local_.push_back({std::make_unique<TVyMessage>(panel_, message), depth});
    }
}

// At least 1, so that the root can hold messages even on a panel without folder levels.
int MessageLists::deepestDepth() const {
    return std::max(1, panel_.deepestFolderLevel());
}

MessageLists::Record MessageLists::newRecord(bool plcMessage, bool folder) const {
    auto record = std::make_unique<TVyMessage>(panel_);
    record->setText(message_texts::kNewEntryText);
    record->setPlcMessage(plcMessage);
    record->setFolder(folder);
    return record;
}

int MessageLists::plcRowOf(const TVyMessage* message) const {
    for (int row = 0; row < plcCount(); ++row) {
        if (plc_[row].get() == message) return row;
    }
    return -1;
}

int MessageLists::highestPlcNumber() const {
    int highest = 0;
    for (const auto& message : plc_) highest = std::max(highest, message->number());
    return highest;
}

// `except` is compared by identity, so a message being edited does not clash with its own number.
bool MessageLists::plcNumberUsed(int number, const TVyMessage* except) const {
    return std::any_of(plc_.begin(), plc_.end(), [&](const Record& message) {
        return message.get() != except && message->number() == number;
    });
}

int MessageLists::nextPlcNumber(int selectedRow) const {
    if (plc_.empty()) return 1;
    // A row outside the list counts as the last one. With numbers 1, 2 and 5, row 0 starts at 2,
    // finds it used and gives 3; row -1 gives 6.
    const int from = selectedRow >= 0 && selectedRow < plcCount() ? selectedRow : plcCount() - 1;
    int number = plc_[from]->number() + 1;
    while (plcNumberUsed(number)) ++number;
    return number;
}

std::optional<NumberGap> MessageLists::gapBefore(int row) const {
    if (row < 0 || row >= plcCount()) return std::nullopt;
    // The first row has 0 as its lower bound. Numbers 3 and 7 give the gap 3 to 7 with 4, 5 and 6
    // free; 3 and 4, or two equal numbers, give none.
    const NumberGap gap{row == 0 ? 0 : plc_[row - 1]->number(), plc_[row]->number()};
    if (gap.hi <= gap.lo + 1) return std::nullopt;
    return gap;
}

int MessageLists::insertPlc(Record message) {
    // The search needs a sorted list, so sortPlc must have run after any number change. It also
    // reads the record's number and therefore comes before the move. Equal numbers go behind those
    // already there.
    const auto at = std::upper_bound(plc_.begin(), plc_.end(), message, byNumber);
    const auto inserted = plc_.insert(at, std::move(message));
    return static_cast<int>(inserted - plc_.begin());
}

// The caller becomes the owner, and the emptied slot is erased at once so that no null record
// stays in the list. The row must be valid.
MessageLists::Record MessageLists::takePlc(int row) {
    Record taken = std::move(plc_[row]);
    plc_.erase(plc_.begin() + row);
    return taken;
}

void MessageLists::sortPlc() {
    std::stable_sort(plc_.begin(), plc_.end(), byNumber);
}

int MessageLists::flatIndexOf(const TVyMessage* message) const {
    for (int flat = 0; flat < localSize(); ++flat) {
        if (local_[flat].message.get() == message) return flat;
    }
    return -1;
}

// Walks back to the nearest shallower entry. With depths 0 1 2 2 1, position 3 has parent 1 and
// position 4 has parent 0.
int MessageLists::parentOf(int flat) const {
    const int depth = local_[flat].depth;
    for (int at = flat - 1; at >= 0; --at) {
        if (local_[at].depth < depth) return at;
    }
    return -1;
}

int MessageLists::subtreeEnd(int flat) const {
    int end = flat + 1;
    while (end < localSize() && local_[end].depth > local_[flat].depth) ++end;
    return end;
}

// Steps from one child to the next over whole subtrees, so grandchildren are not counted. With
// depths 0 1 2 2 1 the root's children are at 1 and 4, giving 2.
int MessageLists::childCount(int flat) const {
    int count = 0;
    for (int at = flat + 1; at < subtreeEnd(flat); at = subtreeEnd(at)) ++count;
    return count;
}

int MessageLists::childAt(int flat, int row) const {
    const int end = subtreeEnd(flat);
    for (int at = flat + 1; at < end; at = subtreeEnd(at)) {
        if (row-- == 0) return at;
    }
    return -1;
}

int MessageLists::rowOf(int flat) const {
    const int parent = parentOf(flat);
    if (parent < 0) return 0;
    int row = 0;
    for (int at = parent + 1; at < flat; at = subtreeEnd(at)) ++row;
    return row;
}

TreeCommands MessageLists::treeCommands(int flat) const {
    TreeCommands commands;
    if (flat < 0 || flat >= localSize()) return commands;
    const int depth = local_[flat].depth;
    const int deepest = deepestDepth();
    const bool folder = local_[flat].message->isFolder();
    if (folder) {
        // A folder must leave room for a message below it. With deepest 3, a folder at depth 2 can
        // take a message at depth 3 but no further folder.
        commands.addFolder = depth + 1 <= deepest - 1;
        commands.addMessage = depth + 1 <= deepest;
    }
    if (depth > 0) {
        commands.insertFolder = depth <= deepest - 1;
        commands.insertMessage = true;
        commands.remove = true;
        commands.cutCopy = !folder;
    }
    return commands;
}

int MessageLists::addChild(int parentFlat, Record message) {
    // The end of the parent's subtree lies behind its grandchildren too, which makes the new entry
    // the last child.
    const int at = subtreeEnd(parentFlat);
    message->setLevel(static_cast<std::uint16_t>(local_[parentFlat].depth + 1));
    local_.insert(local_.begin() + at, {std::move(message), local_[parentFlat].depth + 1});
    return at;
}

int MessageLists::insertBefore(int flat, Record message) {
    const int depth = local_[flat].depth;
    message->setLevel(static_cast<std::uint16_t>(depth));
    local_.insert(local_.begin() + flat, {std::move(message), depth});
    return flat;
}

void MessageLists::removeSubtree(int flat) {
    if (flat <= 0) return;  // the root stays
    local_.erase(local_.begin() + flat, local_.begin() + subtreeEnd(flat));
}

int MessageLists::highestAllowedPlcNumber() const {
    // Tree entries are numbered from the top down, so each one lowers the ceiling: with 6 entries
    // they take 251 to 256, and PLC numbers may go up to 250.
    return kMaxMessagesPerPanel - localCount();
}

int MessageLists::addressCount(const TVyMessage* original, const TVyMessage* replaced) const {
    int count = panel_.fixedAddressCount();
    bool plcPassword = false;
    auto add = [&](const TVyMessage& listed) {
        // The match is by identity, so `original` has to be the listed record itself, not a copy
        // of it.
        const TVyMessage& message = &listed == original && replaced ? *replaced : listed;
        count += message.addressCount();
        plcPassword = plcPassword || asksForPlcPassword(message);
    };
    for (const auto& message : plc_) add(*message);
    for (int flat = 1; flat < localSize(); ++flat) add(*local_[flat].message);
    // Without an original, the message is not in either list yet and is counted on top.
    if (!original && replaced) {
        count += replaced->addressCount();
        plcPassword = plcPassword || asksForPlcPassword(*replaced);
    }
    return count + (plcPassword ? 1 : 0);
}

void MessageLists::saveTo(TVyPanel& panel) const {
    auto& messages = panel.messages();
    messages.clear();
    messages.reserve(plc_.size() + local_.size());
    for (const auto& record : plc_) {
        TVyMessage& message = messages.emplace_back(panel, *record);
        message.setLevel(0);
        message.setFolder(false);
    }
    // The root at position 0 is not saved. The level comes from the depth in the list, because the
    // record itself may still carry the level it was read with.
    int number = kMaxMessagesPerPanel;
    for (int flat = 1; flat < localSize(); ++flat) {
        TVyMessage& message = messages.emplace_back(panel, *local_[flat].message);
        message.setNumber(number--);
        message.setLevel(static_cast<std::uint16_t>(local_[flat].depth));
    }
    panel.setFirstLocalMessageNumber(highestPlcNumber() + 1);
    if (panel.project()) panel.project()->setChanged(true);
}

}  // namespace kalvo::editors
