/*
 * Runs the message editor on a private copy of the project, so nothing reaches the document before
 * saveAndClose. The tree and the PLC list show the same MessageLists, and the entry current in
 * either of them is loaded into the text pane, after any unfinished edit there has been settled. A
 * change to the lists ends in markChanged, which puts a before and after snapshot on the undo
 * stack; undo and redo show such a snapshot again through showContents. The flag quiet_ keeps
 * selections made by the code from being taken for the user's.
 */
#include "editors/messages/message_dlg.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

#include "common/help_topics.h"
#include "common/user_interaction.h"
#include "editors/address_fields/address_field_factory.h"
#include "editors/address_view/view_address_dlg.h"
#include "editors/editor_factory.h"
#include "editors/messages/list_step.h"
#include "editors/messages/local_tree_model.h"
#include "editors/messages/message_import_run.h"
#include "editors/messages/message_clipboard.h"
#include "editors/messages/message_text_pane.h"
#include "editors/messages/message_texts.h"
#include "editors/messages/plc_list_model.h"
#include "editors/messages/plc_row_delegate.h"
#include "editors/system_addresses/plc_address_help.h"
#include "editors/system_addresses/wrapped_text_button.h"
#include "editors/widgets/help_button.h"
#include "model/project.h"

namespace kalvo::editors {
namespace {

namespace texts = message_texts;

// The captions keep their blanks and line breaks for the look; a screen
// reader gets the words alone.
QString spokenName(const QString& caption) {
    QString name = caption;
    // A caption of an ampersand, "Add", a line break and "Folder" is spoken as "Add Folder": the
    // mnemonic sign goes, and runs of white space shrink to one blank.
    name.remove(QLatin1Char('&'));
    return name.simplified();
}

QPushButton* commandButton(const char* text, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    // An auto-default button would take Enter as a click while it has the focus. Without that, the
    // key travels on to the dialog, where keyPressEvent uses it to accept the pending edit.
    button->setAutoDefault(false);
    if (button->text() != button->text().simplified()) {
        button->setAccessibleName(spokenName(button->text()));
    }
    return button;
}

QAction* commandAction(const char* text, QWidget* owner, const QKeySequence& keys = {}) {
    auto* action = new QAction(QString::fromLatin1(text), owner);
    if (!keys.isEmpty()) {
        action->setShortcut(keys);
        // Keys of a list act only while that list has the focus.
        action->setShortcutContext(Qt::WidgetShortcut);
        // A shortcut works only for an action that has been added to a widget. An action made
        // without keys is merely owned by the widget here, so a caller that sets keys later has to
        // add it by itself, as buildUndo does for redo.
        owner->addAction(action);
    }
    return action;
}

QLabel* heading(const char* text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

// A project with a single panel ignores the port, so a port that does not match still finds that
// panel. The result is null when the project has no panels, and the callers test for it.
TVyPanel* panelOnPort(TVyProject& project, int port) {
    if (project.panels().empty()) return nullptr;
    if (!project.isMultiPanel()) return project.panels().front().get();
    return project.panelOnPort(port);
}

bool runMessageEditor(EditorContext& context) {
    // Checked before the dialog is built, because its constructor would otherwise put an empty
    // panel into the working copy just to have something to work on.
    if (!context.project || !panelOnPort(*context.project, context.selectedPort)) return false;
    CMessageDlg dialog(*context.project, context.selectedPort, context.ui, context.parent);
    if (context.place) dialog.showPlace(*context.place);
    // Both conditions count: a cancelled dialog gives false even if the project had unsaved
    // changes from before.
    return dialog.exec() == QDialog::Accepted && context.project->isChanged();
}

// The panel is looked up twice with the same port, once in the document and once in the copy.
// Editing happens on the copy's panel, while documentPanel_ is kept only as the target that
// saveAndClose overwrites.
CMessageDlg::CMessageDlg(TVyProject& project, int port, UserInteraction& ui, QWidget* parent)
    : QDialog(parent),
      document_(project),
      documentPanel_(panelOnPort(project, port)),
      ui_(ui),
      working_(project.copy()) {
    TVyPanel* panel = panelOnPort(*working_, port);
    if (!panel) panel = &working_->addPanel(panel_model::VyDuo);  // never shown: no panel to edit
    lists_ = std::make_unique<MessageLists>(*panel);
    fields_ = std::make_unique<AddressFieldFactory>(*working_);
    setWindowTitle(QString::fromLatin1(texts::kTitle));
    setHelpTopic(this, help::kMessages);
    // The order matters. The layout needs lists_ and fields_, the actions need the two views made
    // by the layout, and the undo actions are appended to the menus made by buildActions.
    buildLayout();
    buildActions();
    buildUndo();

    // The first PLC row is highlighted, the tree's root selected and the
    // focus in the tree: nothing is current until the user picks an entry.
    quiet_ = true;
    if (plcModel_->rowCount() > 0) plcView_->setCurrentIndex(plcModel_->index(0));
    treeView_->setCurrentIndex(treeModel_->rootIndex());
    quiet_ = false;
    treeView_->expandAll();
    treeView_->setFocus();
    updateCount();
    updateCommands();
}

CMessageDlg::~CMessageDlg() = default;

void CMessageDlg::buildLayout() {
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QFontMetrics fixedMetrics(fixed);

    treeModel_ = new LocalTreeModel(*lists_, this);
    treeView_ = new QTreeView(this);
    treeView_->setModel(treeModel_);
    treeView_->setHeaderHidden(true);
    treeView_->setFont(fixed);
    treeView_->setAccessibleName(QString::fromLatin1(texts::kLocalTreeName));
    // The width is measured in characters of the fixed font, so it grows with the user's font
    // size.
    treeView_->setMinimumWidth(fixedMetrics.horizontalAdvance(QLatin1Char('W')) * 30);

    // Created in the order Tab visits them: each list with its commands,
    // then the pane, then the dialog's own buttons.
    addFolderButton_ = commandButton(texts::kAddLocalFolder, this);
    addMessageButton_ = commandButton(texts::kAddLocalMessage, this);
    insertFolderButton_ = commandButton(texts::kInsertFolder, this);
    insertMessageButton_ = commandButton(texts::kInsertLocalMessage, this);
    deleteLocalButton_ = commandButton(texts::kDeleteLocal, this);

    plcModel_ = new PlcListModel(*lists_, this);
    plcView_ = new QListView(this);
    plcView_->setModel(plcModel_);
    plcView_->setItemDelegate(new PlcRowDelegate(plcView_));
    plcView_->setFont(fixed);
    // The view may now take the height of one row for the whole list, so rows drawn by the
    // delegate have to stay equally high.
    plcView_->setUniformItemSizes(true);
    plcView_->setAccessibleName(QString::fromLatin1(texts::kPlcListName));
    plcView_->setMinimumWidth(fixedMetrics.horizontalAdvance(QLatin1Char('W')) * 28);

    addPlcButton_ = commandButton(texts::kAddNextPlc, this);
    insertPlcButton_ = commandButton(texts::kInsertPlc, this);
    deletePlcButton_ = commandButton(texts::kDeletePlc, this);

    pane_ = new MessageTextPane(*lists_, *fields_, ui_, this);
    setHelpTopic(pane_, help::kMessageText);

    auto* treeColumn = new QGridLayout;
    treeColumn->addWidget(heading(texts::kLocalTreeName, treeView_, this), 0, 0, 1, 2);
    treeColumn->addWidget(treeView_, 1, 0, 1, 2);
    treeColumn->addWidget(addFolderButton_, 2, 0);
    treeColumn->addWidget(addMessageButton_, 2, 1);
    treeColumn->addWidget(insertFolderButton_, 3, 0);
    treeColumn->addWidget(insertMessageButton_, 3, 1);
    treeColumn->addWidget(deleteLocalButton_, 4, 0);
    treeColumn->setRowStretch(1, 1);

    auto* plcColumn = new QVBoxLayout;
    plcColumn->addWidget(heading(texts::kPlcListName, plcView_, this));
    plcColumn->addWidget(plcView_, 1);
    plcColumn->addWidget(addPlcButton_);
    plcColumn->addWidget(insertPlcButton_);
    plcColumn->addWidget(deletePlcButton_);

    auto* lists = new QHBoxLayout;
    lists->addLayout(treeColumn, 1);
    lists->addLayout(plcColumn, 1);
    lists->addSpacing(8);
    lists->addWidget(pane_, 2);

    count_ = new QLabel(this);
    count_->setFont(fixed);
    auto* countLabel = heading(texts::kTotalCount, count_, this);
    databaseButton_ = commandButton(texts::kDatabase, this);
    auto* formatHelp = new WrappedTextButton(QString::fromLatin1(texts::kFormatHelp), 18, this);
    // This button is not made by commandButton, so the same two settings are repeated by hand: no
    // reaction to Enter, and a spoken name without the layout blanks.
    formatHelp->setAutoDefault(false);
    formatHelp->setAccessibleName(spokenName(formatHelp->text()));
    connectAddressHelp(*formatHelp, *working_, ui_);
    auto* ok = commandButton(texts::kOk, this);
    auto* cancel = commandButton(texts::kCancel, this);
    QPushButton* help = makeHelpButton(QString::fromLatin1(texts::kHelp), help::kMessages, this);
    help->setAutoDefault(false);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(countLabel);
    bottom->addWidget(count_);
    bottom->addSpacing(16);
    bottom->addWidget(databaseButton_);
    bottom->addWidget(formatHelp);
    bottom->addStretch(1);
    bottom->addWidget(ok, 0, Qt::AlignBottom);
    bottom->addWidget(cancel, 0, Qt::AlignBottom);
    bottom->addWidget(help, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addSpacing(6);
    layout->addLayout(bottom);

    // The flag passed by these lambdas chooses the kind of entry: true for a folder, false for a
    // message. The tree's menu actions use the same calls.
    connect(addFolderButton_, &QPushButton::clicked, this, [this] { addLocalEntry(true); });
    connect(addMessageButton_, &QPushButton::clicked, this, [this] { addLocalEntry(false); });
    connect(insertFolderButton_, &QPushButton::clicked, this, [this] { insertLocalEntry(true); });
    connect(insertMessageButton_, &QPushButton::clicked, this, [this] { insertLocalEntry(false); });
    connect(deleteLocalButton_, &QPushButton::clicked, this, &CMessageDlg::deleteLocalEntry);
    connect(addPlcButton_, &QPushButton::clicked, this, &CMessageDlg::addNextPlcMessage);
    connect(insertPlcButton_, &QPushButton::clicked, this, &CMessageDlg::insertPlcMessage);
    connect(deletePlcButton_, &QPushButton::clicked, this, &CMessageDlg::deletePlcMessage);
    connect(databaseButton_, &QPushButton::clicked, this, &CMessageDlg::openAddressDatabase);
    connect(ok, &QPushButton::clicked, this, &CMessageDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CMessageDlg::reject);

    // Connected after setModel, because that call gives the view a new selection model and a
    // connection to the earlier one would hear nothing.
    connect(plcView_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                followSelection(plcView_, now, before);
            });
    connect(treeView_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                followSelection(treeView_, now, before);
            });
    // A click on the entry a list already highlights makes it current again
    // when the other list's entry was current.
    connect(plcView_, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) {
        if (index == plcView_->currentIndex()) followSelection(plcView_, index, index);
    });
    connect(treeView_, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) {
        if (index == treeView_->currentIndex()) followSelection(treeView_, index, index);
    });
    connect(pane_, &MessageTextPane::acceptRequested, this, [this] { pane_->acceptEdit(); });
    connect(pane_, &MessageTextPane::accepted, this, &CMessageDlg::onAccepted);
    // Another program can change the clipboard at any time, and the paste commands are enabled by
    // what it holds.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &CMessageDlg::updateCommands);
}

// Both views get their own actions with the same keys for cut, copy, paste and delete. This works
// because commandAction ties a shortcut to the focused widget; with a wider context Qt would find
// the keys ambiguous and trigger neither action. It also leaves these keys to the text pane while
// the user types there.
void CMessageDlg::buildActions() {
    listActions_.cut = commandAction(texts::kListCut, plcView_, QKeySequence(Qt::CTRL | Qt::Key_X));
    listActions_.copy =
        commandAction(texts::kListCopy, plcView_, QKeySequence(Qt::CTRL | Qt::Key_C));
    listActions_.paste =
        commandAction(texts::kListPaste, plcView_, QKeySequence(Qt::CTRL | Qt::Key_V));
    listActions_.add = commandAction(texts::kListNew, plcView_);
    listActions_.insert = commandAction(texts::kListInsert, plcView_);
    listActions_.remove = commandAction(texts::kListDelete, plcView_, QKeySequence(Qt::Key_Delete));
    listMenu_ = new QMenu(this);
    listMenu_->addActions({listActions_.cut, listActions_.copy, listActions_.paste});
    listMenu_->addSeparator();
    listMenu_->addActions({listActions_.add, listActions_.insert, listActions_.remove});
    listActions_.import = commandAction(texts::kImportMessages, plcView_);
    listMenu_->addSeparator();
    listMenu_->addAction(listActions_.import);
    connect(listActions_.import, &QAction::triggered, this, &CMessageDlg::importMessages);
    connect(listActions_.cut, &QAction::triggered, this, &CMessageDlg::cutPlcMessage);
    connect(listActions_.copy, &QAction::triggered, this, &CMessageDlg::copyPlcMessage);
    connect(listActions_.paste, &QAction::triggered, this, &CMessageDlg::pastePlcMessage);
    connect(listActions_.add, &QAction::triggered, this, &CMessageDlg::addNextPlcMessage);
    connect(listActions_.insert, &QAction::triggered, this, &CMessageDlg::insertPlcMessage);
    connect(listActions_.remove, &QAction::triggered, this, &CMessageDlg::deletePlcMessage);

    treeActions_.cut =
        commandAction(texts::kTreeCut, treeView_, QKeySequence(Qt::CTRL | Qt::Key_X));
    treeActions_.copy =
        commandAction(texts::kTreeCopy, treeView_, QKeySequence(Qt::CTRL | Qt::Key_C));
    treeActions_.paste =
        commandAction(texts::kTreePaste, treeView_, QKeySequence(Qt::CTRL | Qt::Key_V));
    treeActions_.insertFolder = commandAction(texts::kTreeInsertFolder, treeView_);
    treeActions_.addFolder = commandAction(texts::kTreeNewFolder, treeView_);
    treeActions_.insertMessage = commandAction(texts::kTreeInsertMessage, treeView_);
    treeActions_.addMessage = commandAction(texts::kTreeNewMessage, treeView_);
    treeActions_.remove =
        commandAction(texts::kTreeDelete, treeView_, QKeySequence(Qt::Key_Delete));
    treeMenu_ = new QMenu(this);
    treeMenu_->addActions({treeActions_.cut, treeActions_.copy, treeActions_.paste});
    treeMenu_->addSeparator();
    treeMenu_->addActions({treeActions_.insertFolder, treeActions_.addFolder,
                           treeActions_.insertMessage, treeActions_.addMessage});
    treeMenu_->addSeparator();
    treeMenu_->addAction(treeActions_.remove);
    treeActions_.import = commandAction(texts::kImportMessages, treeView_);
    treeMenu_->addSeparator();
    treeMenu_->addAction(treeActions_.import);
    connect(treeActions_.import, &QAction::triggered, this, &CMessageDlg::importMessages);
    connect(treeActions_.cut, &QAction::triggered, this, &CMessageDlg::cutLocalMessage);
    connect(treeActions_.copy, &QAction::triggered, this, &CMessageDlg::copyLocalMessage);
    connect(treeActions_.paste, &QAction::triggered, this, &CMessageDlg::pasteLocalMessage);
    connect(treeActions_.insertFolder, &QAction::triggered, this,
            [this] { insertLocalEntry(true); });
    connect(treeActions_.addFolder, &QAction::triggered, this, [this] { addLocalEntry(true); });
    connect(treeActions_.insertMessage, &QAction::triggered, this,
            [this] { insertLocalEntry(false); });
    connect(treeActions_.addMessage, &QAction::triggered, this, [this] { addLocalEntry(false); });
    connect(treeActions_.remove, &QAction::triggered, this, &CMessageDlg::deleteLocalEntry);

    // The pop-up menus: a right click, the menu key, or Shift+F10 (which the
    // platform does not always turn into a menu request itself).
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(plcView_), static_cast<QAbstractItemView*>(treeView_)}) {
        // The filter sits on the view and on its viewport, since a mouse request arrives at the
        // viewport and a keyboard request at the widget with the focus, which is the view.
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        // The action has no text because it appears in no menu; it exists for its shortcut alone.
        auto* keys = commandAction("", view, QKeySequence(Qt::SHIFT | Qt::Key_F10));
        connect(keys, &QAction::triggered, this, [this, view] { showMenu(view, nullptr); });
    }
}

bool CMessageDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ContextMenu) return QDialog::eventFilter(watched, event);
    auto* request = static_cast<QContextMenuEvent*>(event);
    QAbstractItemView* view = watched == plcView_ || watched == plcView_->viewport()
                                  ? static_cast<QAbstractItemView*>(plcView_)
                                  : static_cast<QAbstractItemView*>(treeView_);
    if (request->reason() == QContextMenuEvent::Mouse) {
        // The global position is mapped into the viewport because the event may have been sent to
        // either widget, whose own coordinates start at different points, and indexAt expects
        // those of the viewport.
        const QPoint at = view->viewport()->mapFromGlobal(request->globalPos());
        showMenu(view, &at);
    } else {
        showMenu(view, nullptr);
    }
    // The request ends here, so the view does not handle the same event a second time.
    return true;
}

// A right click first selects the entry under the pointer (as it selects a
// tree node); from the keyboard the menu opens at the highlighted entry.
void CMessageDlg::showMenu(QAbstractItemView* view, const QPoint* pointer) {
    QPoint where = view->visualRect(view->currentIndex()).center();
    if (pointer) {
        const QModelIndex under = view->indexAt(*pointer);
        // This selection is not quiet and passes through followSelection. With an edit pending the
        // user is asked first, and after a refusal the former entry stays current, so the menu
        // then acts on that one.
        if (under.isValid() && under != view->currentIndex()) view->setCurrentIndex(under);
        where = *pointer;
    } else if (!view->currentIndex().isValid()) {
        where = QPoint(0, 0);
    }
    // Called after the selection has settled, so that the menu opens with the commands of the
    // entry it will act on.
    updateCommands();
    QMenu* menu = view == plcView_ ? listMenu_ : treeMenu_;
    menu->popup(view->viewport()->mapToGlobal(where));
}

int CMessageDlg::selectedPlcRow() const {
    const QModelIndex current = plcView_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

int CMessageDlg::selectedLocalFlat() const {
    return treeModel_->flatOf(treeView_->currentIndex());
}

// Derives the state of the buttons and menu actions from the two highlighted entries and the
// clipboard. A command reachable in both ways is set twice from the same condition, so a new rule
// has to be put in both places. Adding the next PLC message depends on none of this and stays
// enabled. Call it after a change to the lists, the selection or the clipboard.
void CMessageDlg::updateCommands() {
    const int row = selectedPlcRow();
    const bool hasRow = row >= 0;
    // Asked even when the row is -1 for no highlighted entry; a missing answer turns the insert
    // commands off.
    const bool gap = lists_->gapBefore(row).has_value();
    const bool pasteable = clipboardHoldsMessage();
    insertPlcButton_->setEnabled(gap);
    deletePlcButton_->setEnabled(hasRow);
    listActions_.cut->setEnabled(hasRow);
    listActions_.copy->setEnabled(hasRow);
    listActions_.paste->setEnabled(pasteable);
    listActions_.insert->setEnabled(gap);
    listActions_.remove->setEnabled(hasRow);

    const TreeCommands tree = lists_->treeCommands(selectedLocalFlat());
    addFolderButton_->setEnabled(tree.addFolder);
    addMessageButton_->setEnabled(tree.addMessage);
    insertFolderButton_->setEnabled(tree.insertFolder);
    insertMessageButton_->setEnabled(tree.insertMessage);
    deleteLocalButton_->setEnabled(tree.remove);
    treeActions_.addFolder->setEnabled(tree.addFolder);
    treeActions_.addMessage->setEnabled(tree.addMessage);
    treeActions_.insertFolder->setEnabled(tree.insertFolder);
    treeActions_.insertMessage->setEnabled(tree.insertMessage);
    treeActions_.remove->setEnabled(tree.remove);
    treeActions_.cut->setEnabled(tree.cutCopy);
    treeActions_.copy->setEnabled(tree.cutCopy);
    // Pasting into the tree needs a highlighted entry as well as a message on the clipboard,
    // whereas the PLC list needs only the message.
    treeActions_.paste->setEnabled(pasteable && selectedLocalFlat() >= 0);
}

void CMessageDlg::updateCount() {
    count_->setText(QString::asprintf(texts::kCountFormat, lists_->shownCount()));
}

void CMessageDlg::buildUndo() {
    steps_ = new QUndoStack(this);
    // The first snapshot is the state before any command. It becomes the before side of the first
    // step, so it has to be taken ahead of the first call of markChanged.
    shown_ = std::make_shared<const MessageLists::Contents>(lists_->contents());
    // Our own actions rather than the stack's: an edit in progress is
    // settled before a step is taken back.
    undo_ = commandAction(texts::kUndo, plcView_, QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Created without keys because it gets two shortcuts. The context and the adding to the view,
    // which commandAction does only for given keys, therefore follow by hand.
    redo_ = commandAction(texts::kRedo, plcView_);
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y),
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    redo_->setShortcutContext(Qt::WidgetShortcut);
    plcView_->addAction(redo_);
    // One pair of actions serves both views. The keys work in whichever list has the focus, and in
    // the text pane they are left alone.
    for (QAction* action : {undo_, redo_}) treeView_->addAction(action);
    // The stack reports the name given to the step by markChanged, which is put after the
    // command's own word. With nothing left to take back the name is empty and the word stands
    // alone.
    const auto named = [](QAction* action, const char* prefix, const QString& step) {
        const QString text = QString::fromLatin1(prefix);
        action->setText(step.isEmpty() ? text : text + QLatin1Char(' ') + step);
    };
    connect(steps_, &QUndoStack::undoTextChanged, undo_,
            [this, named](const QString& step) { named(undo_, texts::kUndo, step); });
    connect(steps_, &QUndoStack::redoTextChanged, redo_,
            [this, named](const QString& step) { named(redo_, texts::kRedo, step); });
    connect(steps_, &QUndoStack::canUndoChanged, undo_, &QAction::setEnabled);
    connect(steps_, &QUndoStack::canRedoChanged, redo_, &QAction::setEnabled);
    // The stack signals only changes of these states, so the starting state of an empty stack has
    // to be set here.
    undo_->setEnabled(false);
    redo_->setEnabled(false);
    connect(undo_, &QAction::triggered, this, &CMessageDlg::undoCommand);
    connect(redo_, &QAction::triggered, this, &CMessageDlg::redoCommand);
    // After the menus' own commands, which keep their places.
    for (QMenu* menu : {listMenu_, treeMenu_}) {
        menu->addSeparator();
        menu->addActions({undo_, redo_});
    }
}

// To be called after a command has changed the lists, since the new snapshot is read from them.
// Snapshots form a chain: after states A, B and C the stack holds the steps A to B and B to C, so
// one undo shows B. Neighbouring steps share the snapshot between them.
void CMessageDlg::markChanged(const char* stepName) {
    messagesChanged_ = true;
    auto after = std::make_shared<const MessageLists::Contents>(lists_->contents());
    // Pushing calls redo at once, which ListStep ignores the first time because the lists already
    // look that way.
    steps_->push(new ListStep(QString::fromLatin1(stepName), shown_, after,
                              [this](const ListStep::Contents& contents) { showContents(contents); }));
    shown_ = std::move(after);
    updateCount();
    updateCommands();
}

void CMessageDlg::undoCommand() {
    // Undo first takes back the edit in progress: the question keeps it as
    // a step of its own, or drops it.
    if (pane_->isPending()) {
        settlePendingEdit();
        return;
    }
    steps_->undo();
}

void CMessageDlg::redoCommand() {
    // Settling may push a new edit step, and a push discards the steps that could have been
    // redone. So this call ends here whatever the answer was.
    if (pane_->isPending()) {
        settlePendingEdit();
        return;
    }
    steps_->redo();
}

// The lists as a step left them; the highlighted rows stay where they were
// as far as the lists still reach.
void CMessageDlg::showContents(const std::shared_ptr<const MessageLists::Contents>& contents) {
    // Which list was current, and its rows, must be read before the pane is emptied and the models
    // are reset, as both forget them.
    const bool treeCurrent = pane_->message() && !pane_->message()->isPlcMessage();
    const int plcRow = selectedPlcRow();
    const int flat = selectedLocalFlat();
    // The pane holds a plain pointer to its record, so it lets go before the restore replaces the
    // lists' contents.
    pane_->load(nullptr);
    quiet_ = true;
    // One restore changes both lists, so it runs inside the reset of both models; neither view may
    // ask for rows halfway through.
    plcModel_->resetAround([&] { treeModel_->resetAround([&] { lists_->restore(*contents); }); });
    treeView_->expandAll();
    if (plcModel_->rowCount() > 0) {
        // With row 7 highlighted and only 5 rows left, row 4 is chosen. With nothing highlighted
        // before, -1 becomes row 0.
        plcView_->setCurrentIndex(plcModel_->index(std::clamp(plcRow, 0, plcModel_->rowCount() - 1)));
    }
    treeView_->setCurrentIndex(treeModel_->indexOfFlat(std::clamp(flat, 0, lists_->localSize() - 1)));
    quiet_ = false;
    QAbstractItemView* view = treeCurrent ? static_cast<QAbstractItemView*>(treeView_)
                                          : static_cast<QAbstractItemView*>(plcView_);
    // Only the view that was current before fills the pane; the other one merely keeps its
    // highlight.
    if (view->currentIndex().isValid()) selectAndMakeCurrent(view, view->currentIndex());
    // The next command starts from this state. Without this line its step would have the undone
    // state as its before side, and undoing it would bring back the wrong lists.
    shown_ = contents;
    updateCount();
    updateCommands();
}

// Finds the entry for a place given as an index into the panel's stored messages. That works only
// while the stored messages and the lists agree, as they do after loading or directly after
// saveTo. An index out of range changes nothing.
void CMessageDlg::showPlace(const ProjectPlace& place) {
    const auto& stored = lists_->panel().messages();
    if (place.messageIndex < 0 || place.messageIndex >= static_cast<int>(stored.size())) return;
    const TVyMessage& wanted = stored[static_cast<std::size_t>(place.messageIndex)];
    if (wanted.isPlcMessage()) {
        for (int row = 0; row < lists_->plcCount(); ++row) {
            // PLC messages are matched by number, not by counting, so the order in which they are
            // stored does not matter.
            if (lists_->plcAt(row).number() != wanted.number()) continue;
            selectAndMakeCurrent(plcView_, plcModel_->index(row));
            break;
        }
    } else {
        // Local entries keep their stored order in the tree, after its root.
        int flat = 1;
        // For stored messages local, PLC, local and the index 2, the first raises flat to 2 and
        // the PLC message is skipped, so the wanted entry is at 2, right after the first local
        // one.
        for (int index = 0; index < place.messageIndex; ++index) {
            if (!stored[static_cast<std::size_t>(index)].isPlcMessage()) ++flat;
        }
        if (flat < lists_->localSize()) selectAndMakeCurrent(treeView_, treeModel_->indexOfFlat(flat));
    }
    pane_->focusField(place.field);
}

// Every action that would replace the pane's contents or rely on the lists being complete asks
// here first and has to stop on No. That answer covers a cancelled question as well as an edit the
// pane refuses to accept.
CMessageDlg::Proceed CMessageDlg::settlePendingEdit() {
    if (!pane_->isPending()) return Proceed::Yes;
    const MessageAnswer answer =
        ui_.ask(texts::kSaveEdit, MessageButtons::YesNoCancel, MessageIcon::Question);
    if (answer == MessageAnswer::Yes) return pane_->acceptEdit() ? Proceed::Yes : Proceed::No;
    if (answer == MessageAnswer::No) {
        // Loading the same record again overwrites the typed text with the stored one, after which
        // nothing is pending.
        pane_->load(pane_->message());
        return Proceed::Yes;
    }
    return Proceed::No;
}

bool CMessageDlg::makeCurrent(TVyMessage* message) {
    // Choosing the message being edited asks nothing and keeps what has been typed.
    if (message == pane_->message()) return true;
    if (settlePendingEdit() == Proceed::No) return false;
    pane_->load(message);
    return true;
}

// The tree's root is no message: selecting it leaves nothing current.
TVyMessage* CMessageDlg::messageAt(QAbstractItemView* view, const QModelIndex& index) const {
    if (view == plcView_) return plcModel_->messageAt(index);
    const int flat = treeModel_->flatOf(index);
    return flat > 0 ? lists_->localAt(flat).message.get() : nullptr;
}

void CMessageDlg::followSelection(QAbstractItemView* view, const QModelIndex& now,
                                  const QModelIndex& before) {
    if (quiet_) return;
    // When the change is refused the pane keeps its message, so the highlight goes back to match
    // it. It does so quietly, as a second round through here would ask again. After a click on the
    // highlighted entry both indexes are equal and there is nothing to put back.
    if (!makeCurrent(messageAt(view, now)) && before != now) selectQuietly(view, before);
    updateCommands();
}

// The flag is plain and does not nest: it is off when this returns. Inside a longer quiet stretch,
// set the current index directly, as showContents does.
void CMessageDlg::selectQuietly(QAbstractItemView* view, const QModelIndex& index) {
    quiet_ = true;
    view->setCurrentIndex(index);
    quiet_ = false;
}

// Loads the pane without asking about a pending edit, so the caller must have settled or dropped
// it before.
void CMessageDlg::selectAndMakeCurrent(QAbstractItemView* view, const QModelIndex& index) {
    selectQuietly(view, index);
    view->scrollTo(index);
    pane_->load(messageAt(view, index));
    updateCommands();
}

void CMessageDlg::onAccepted(TVyMessage* message) {
    if (message->isPlcMessage()) {
        // The highlighted row follows its record through the new order.
        plcModel_->refresh();
        plcView_->scrollTo(plcView_->currentIndex());
    } else {
        // Editing leaves a local entry at its place in the tree, so redrawing that one row is
        // enough.
        treeModel_->refresh(lists_->flatIndexOf(message));
    }
    // Comes last, because the commands and the count must reflect the lists with the edit in them.
    markChanged(texts::kStepEdit);
}

void CMessageDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter accepts the pending edit; it never closes the dialog.
            if (pane_->message()) pane_->acceptEdit();
            // Enter is used up even when no message is current.
            return;
        case Qt::Key_Escape:
            // QDialog would treat Escape as a cancel. Here the key is swallowed, so a stray press
            // does not end the editing.
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

// The view shows the working copy as it stands, so the lists are stored
// into it first. Its edit button may change the panel's own addresses,
// which CANCEL must not drop without asking.
void CMessageDlg::openAddressDatabase() {
    if (settlePendingEdit() == Proceed::No) return;
    // Storing also brings the panel's messages in line with the lists, which showPlace below
    // relies on when it turns the chosen index into a row.
    lists_->saveTo(lists_->panel());
    std::optional<ProjectPlace> chosen;
    if (runAddressView(*working_, lists_->panel(), ui_, this, &chosen)) messagesChanged_ = true;
    // The lists are what was just stored, so the row's place is theirs.
    if (chosen) showPlace(*chosen);
}

// The import works on the lists as they stand and hands back a whole
// panel, which the lists then show.
void CMessageDlg::importMessages() {
    if (settlePendingEdit() == Proceed::No) return;
    TVyPanel& panel = lists_->panel();
    lists_->saveTo(panel);
    const std::unique_ptr<TVyPanel> imported = runMessageImport(panel, ui_, this);
    // Without a result the lists stay as they are and no step is recorded. The storing above
    // touched only the working copy.
    if (!imported) return;
    // The records are about to be replaced, so the pane must not keep pointing at one of them. Its
    // edit was settled at the start.
    pane_->load(nullptr);
    plcModel_->resetAround([&] {
        treeModel_->resetAround([&] {
            // The panel is overwritten in place, so the reference held here and the lists go on
            // using the same object, and reload then reads the new messages from it.
            panel = *imported;
            lists_->reload();
        });
    });
    treeView_->expandAll();
    // These selections are not quiet. The PLC row is loaded into the pane first, and then the
    // tree's root, which is no message, empties it again, so the dialog ends as it does when
    // opened.
    if (plcModel_->rowCount() > 0) plcView_->setCurrentIndex(plcModel_->index(0));
    treeView_->setCurrentIndex(treeModel_->rootIndex());
    markChanged(texts::kStepImport);
}

// A pending edit is accepted without a question; if the pane refuses it, nothing is stored and the
// dialog stays open. Otherwise the data goes from the lists into the working panel and from there,
// as a whole, over the document's panel. Other parts of the working copy are not carried over.
bool CMessageDlg::saveAndClose() {
    if (pane_->isPending() && !pane_->acceptEdit()) return false;
    lists_->saveTo(lists_->panel());
    if (documentPanel_) *documentPanel_ = lists_->panel();
    document_.setChanged(true);
    // The base class is called by name, since this class's own accept leads back here and would
    // never end.
    QDialog::accept();
    return true;
}

void CMessageDlg::accept() {
    saveAndClose();
}

// Also reached when the window is closed by its frame, as QDialog turns that into a reject. The
// question comes only after a recorded change. Answering Yes saves, and if the pane refuses its
// pending edit the dialog remains open; answering No drops the working copy with the dialog.
void CMessageDlg::reject() {
    if (messagesChanged_) {
        const MessageAnswer answer =
            ui_.ask(texts::kSaveMessages, MessageButtons::YesNo, MessageIcon::Exclamation);
        if (answer == MessageAnswer::Yes) {
            saveAndClose();
            return;
        }
    }
    QDialog::reject();
}

}  // namespace kalvo::editors
