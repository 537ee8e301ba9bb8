#pragma once

#include <QDialog>
#include <memory>

#include "editors/messages/message_lists.h"
#include "model/project_place.h"

class QAbstractItemView;
class QAction;
class QLabel;
class QListView;
class QMenu;
class QPushButton;
class QTreeView;
class QUndoStack;

namespace kalvo {
class TVyProject;
class TVyPanel;
class UserInteraction;
}  // namespace kalvo

namespace kalvo::editors {

class AddressFieldFactory;
class LocalTreeModel;
class MessageTextPane;
class PlcListModel;

// "Message edit": the PLC messages of a text panel in a numbered list, its
// local messages in a folder tree, and the current message's text and data
// items. Works on a copy of the project; OK puts the edited panel back.
class CMessageDlg : public QDialog {
    Q_OBJECT
  public:
    // `port` names the panel of `project` to edit.
    CMessageDlg(TVyProject& project, int port, UserInteraction& ui, QWidget* parent = nullptr);
    ~CMessageDlg() override;

    TVyProject& workingCopy() { return *working_; }
    MessageLists& lists() { return *lists_; }
    MessageTextPane& pane() { return *pane_; }
    QListView& plcList() { return *plcView_; }
    QTreeView& localTree() { return *treeView_; }
    bool messagesChanged() const { return messagesChanged_; }
    // The lists' commands as Undo and Redo take them back and forth.
    QUndoStack& commandSteps() { return *steps_; }

    // Selects the message `place` names and puts the focus on its field.
    void showPlace(const ProjectPlace& place);

    // The commands of the buttons, the pop-up menus and the keys.
    void addNextPlcMessage();
    void insertPlcMessage();
    void deletePlcMessage();
    void addLocalEntry(bool folder);
    void insertLocalEntry(bool folder);
    void deleteLocalEntry();
    void copyPlcMessage();
    void cutPlcMessage();
    void pastePlcMessage();
    void copyLocalMessage();
    void cutLocalMessage();
    void pasteLocalMessage();
    void openAddressDatabase();
    // The rows of a spreadsheet into both lists (merged or replacing all).
    void importMessages();
    // Ctrl+Z and Ctrl+Y in a list: an edit in progress is settled first.
    void undoCommand();
    void redoCommand();

    // OK: accepts a pending edit, then puts the edited panel back.
    void accept() override;
    // CANCEL (and the window's close button): asks to save changed messages.
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Proceed { Yes, No };

    void buildLayout();
    void buildActions();
    void updateCommands();
    void updateCount();
    // After every command: a step named `stepName` on the undo stack.
    void markChanged(const char* stepName);
    void showContents(const std::shared_ptr<const MessageLists::Contents>& contents);
    void buildUndo();

    // The selection protocol between the lists and the pane.
    void followSelection(QAbstractItemView* view, const QModelIndex& now,
                         const QModelIndex& before);
    bool makeCurrent(TVyMessage* message);
    Proceed settlePendingEdit();
    TVyMessage* messageAt(QAbstractItemView* view, const QModelIndex& index) const;
    void selectQuietly(QAbstractItemView* view, const QModelIndex& index);
    void selectAndMakeCurrent(QAbstractItemView* view, const QModelIndex& index);
    void onAccepted(TVyMessage* message);

    int selectedPlcRow() const;
    int selectedLocalFlat() const;
    bool addPlcRecord(MessageLists::Record record, int number, const char* stepName);
    bool localRoomFor(const TVyMessage& record);
    void placeInTree(MessageLists::Record record, int flat, bool asChild, const char* stepName);
    void removeLocal(int flat, const char* stepName);
    void removePlc(int row, const char* stepName);
    std::optional<TVyMessage> pastedRecord();
    bool saveAndClose();
    // `pointer`: where a right click was, in the view's viewport; null for
    // the keyboard.
    void showMenu(QAbstractItemView* view, const QPoint* pointer);

    TVyProject& document_;
    TVyPanel* documentPanel_;
    UserInteraction& ui_;
    std::unique_ptr<TVyProject> working_;
    std::unique_ptr<MessageLists> lists_;
    std::unique_ptr<AddressFieldFactory> fields_;
    bool messagesChanged_ = false;
    bool quiet_ = false;
    QUndoStack* steps_ = nullptr;
    // The lists as the last step left them.
    std::shared_ptr<const MessageLists::Contents> shown_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;

    PlcListModel* plcModel_ = nullptr;
    LocalTreeModel* treeModel_ = nullptr;
    QListView* plcView_ = nullptr;
    QTreeView* treeView_ = nullptr;
    MessageTextPane* pane_ = nullptr;
    QLabel* count_ = nullptr;

    QPushButton* addFolderButton_ = nullptr;
    QPushButton* addMessageButton_ = nullptr;
    QPushButton* insertFolderButton_ = nullptr;
    QPushButton* insertMessageButton_ = nullptr;
    QPushButton* deleteLocalButton_ = nullptr;
    QPushButton* addPlcButton_ = nullptr;
    QPushButton* insertPlcButton_ = nullptr;
    QPushButton* deletePlcButton_ = nullptr;
    QPushButton* databaseButton_ = nullptr;

    struct ListActions {
        QAction *cut, *copy, *paste, *add, *insert, *remove, *import;
    } listActions_{};
    struct TreeActions {
        QAction *cut, *copy, *paste, *insertFolder, *addFolder, *insertMessage, *addMessage,
            *remove, *import;
    } treeActions_{};
    QMenu* listMenu_ = nullptr;
    QMenu* treeMenu_ = nullptr;
};

struct EditorContext;

// Runs Message edit modally on the context's project and port; true when
// the project changed (OK, or Yes to the save question on CANCEL).
bool runMessageEditor(EditorContext& context);

// The panel of `project` on `port` (the only panel of a single-panel
// project); null when there is none.
TVyPanel* panelOnPort(TVyProject& project, int port);

}  // namespace kalvo::editors
