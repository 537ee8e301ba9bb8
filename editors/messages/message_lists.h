#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "model/message.h"

namespace kalvo {
class TVyPanel;
}

namespace kalvo::editors {

// The tree commands that apply to one node (buttons and pop-up menu alike).
struct TreeCommands {
    bool addFolder = false;
    bool addMessage = false;
    bool insertFolder = false;
    bool insertMessage = false;
    bool remove = false;
    bool cutCopy = false;  // messages only
};

// The free numbers before a PLC row: every number strictly between lo and hi.
struct NumberGap {
    int lo = 0;
    int hi = 0;
};

// The two lists of the message editor over one panel of a working copy: the
// PLC messages, always in number order, and the local tree as a flat list in
// pre-order whose element 0 is the root folder. Records are held by pointer
// so that a selection survives sorting and insertion.
class MessageLists {
  public:
    using Record = std::unique_ptr<TVyMessage>;
    struct LocalEntry {
        Record message;
        int depth = 0;  // the root 0; its children 1
    };

    // Splits the panel's messages; the panel stays untouched until saveTo.
    explicit MessageLists(TVyPanel& panel);
    // Splits the panel's messages again (they were replaced as a whole).
    void reload();

    TVyPanel& panel() const { return panel_; }
    // A fresh record of this panel: text "New", no data items.
    Record newRecord(bool plcMessage, bool folder) const;

    // PLC list.
    int plcCount() const { return static_cast<int>(plc_.size()); }
    TVyMessage& plcAt(int row) const { return *plc_[row]; }
    // -1 when `message` is not in the PLC list.
    int plcRowOf(const TVyMessage* message) const;
    int highestPlcNumber() const;
    bool plcNumberUsed(int number, const TVyMessage* except = nullptr) const;
    // The number Add next gives: one above the row's number (the last row's
    // for -1), stepped up past used numbers; 1 for an empty list.
    int nextPlcNumber(int selectedRow) const;
    // Nothing when the row has no free number before it.
    std::optional<NumberGap> gapBefore(int row) const;
    // Inserts in number order; answers the row.
    int insertPlc(Record message);
    Record takePlc(int row);
    // After a number changed.
    void sortPlc();

    // Local tree, root included.
    int localSize() const { return static_cast<int>(local_.size()); }
    const LocalEntry& localAt(int flat) const { return local_[flat]; }
    // Tree entries, the root excluded.
    int localCount() const { return localSize() - 1; }
    int flatIndexOf(const TVyMessage* message) const;
    int parentOf(int flat) const;    // -1 for the root
    int subtreeEnd(int flat) const;  // the first flat position after its subtree
    bool hasChildren(int flat) const { return subtreeEnd(flat) > flat + 1; }
    int childCount(int flat) const;
    int childAt(int flat, int row) const;  // flat position of the row-th child
    int rowOf(int flat) const;             // among its siblings
    TreeCommands treeCommands(int flat) const;
    // Adds as last child; answers the new flat position.
    int addChild(int parentFlat, Record message);
    // Inserts before `flat` at its depth; answers the new flat position.
    int insertBefore(int flat, Record message);
    // Removes the node and its subtree.
    void removeSubtree(int flat);

    // Entries counted against the 256: PLC messages plus tree entries.
    int entryCount() const { return plcCount() + localCount(); }
    // The shown count: unused numbers below the highest PLC number count as
    // blank messages.
    int shownCount() const { return highestPlcNumber() + localCount(); }
    // The highest number a PLC message may have while the tree is this big.
    int highestAllowedPlcNumber() const;
    // PLC addresses of the panel: the model's fixed ones, every data item and
    // decimal point of both lists, and the password register when a message
    // asks for it. `replaced` stands in for `original` (an edit being checked).
    int addressCount(const TVyMessage* original = nullptr,
                     const TVyMessage* replaced = nullptr) const;

    // The panel's messages become the PLC list in number order, then the tree
    // entries in pre-order numbered 256 downwards; the first local number
    // follows the highest PLC number. Marks the project changed.
    void saveTo(TVyPanel& panel) const;

    // Deepest depth a message may have; folders stop one above.
    int deepestDepth() const;

    // Both lists as they stand: what Undo and Redo inside the editor put
    // back in place.
    struct Contents {
        std::vector<TVyMessage> plc;
        std::vector<std::pair<TVyMessage, int>> local;  // the root first, with depths
    };
    Contents contents() const;
    void restore(const Contents& contents);

  private:
    TVyPanel& panel_;
    std::vector<Record> plc_;
    std::vector<LocalEntry> local_;
};

}  // namespace kalvo::editors
