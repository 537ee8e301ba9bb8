/*
 * Runs the set-point dialog, in which an edit passes through three stages. The edit pane holds the
 * message being typed, acceptEdit() moves it into the table model, and store() writes the model
 * and the panel-wide settings to the panel. Cancelling before the last stage therefore leaves the
 * panel as it was. Selecting a row in the table does not load it into the pane; that takes a
 * double click, Enter or the typed number, all of which end in selectNumber(). Signals from the
 * model and the selection keep the delete button and the message count up to date.
 */
#include "editors/setpoints/sp_config_dlg.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "common/help_topics.h"
#include "common/user_interaction.h"
#include "editors/address_fields/address_field_factory.h"
#include "editors/setpoints/setpoint_clipboard.h"
#include "editors/setpoints/setpoint_edit_pane.h"
#include "editors/setpoints/setpoint_panel_settings.h"
#include "editors/setpoints/setpoint_table_model.h"
#include "editors/setpoints/setpoint_texts.h"
#include "editors/system_addresses/plc_address_help.h"
#include "editors/widgets/column_widths.h"
#include "editors/widgets/help_button.h"
#include "model/panel.h"
#include "model/project.h"

namespace kalvo::editors {
namespace {

constexpr int kDefaultColumnWidth = 100;

QString latin(const char* text) {
    return QString::fromLatin1(text);
}

// The blanks in some button texts only placed the words of a fixed-size,
// word-wrapped button; a laid-out button shows the words as one line.
QString buttonText(const char* text) {
    // "   &Accept Current Edit" becomes "&Accept Current Edit"; line breaks turn into blanks as
    // well.
    return latin(text).simplified();
}

// An empty number fails the test too, so callers may use the value once this has answered true.
bool isMessageNumber(std::optional<int> number) {
    return number && *number >= 1 && *number <= kMaxMessagesPerPanel;
}

}  // namespace

// The address field factory is made first because the pane and the settings both create their
// fields through it. The widgets come next, then the connections, and the first message is loaded
// last.
CSPConfigDlg::CSPConfigDlg(TVyProject& project, TVyPanel& panel, UserInteraction& ui,
                           QWidget* parent)
    : QDialog(parent),
      project_(project),
      panel_(panel),
      ui_(ui),
      fields_(std::make_unique<AddressFieldFactory>(project)) {
    setWindowTitle(latin(setpoint_text::kTitle));
    setHelpTopic(this, help::kSetPoints);

    model_ = new SetPointTableModel(panel, this);

    auto* editBox = new QGroupBox(this);
    pane_ = new SetPointEditPane(*fields_, ui, editBox);
    acceptButton_ = new QPushButton(buttonText(setpoint_text::kAccept), editBox);
    // Without this a push button in a dialog becomes the default button while it has the focus,
    // and Enter would press it instead of OK.
    acceptButton_->setAutoDefault(false);
    // Not passed through buttonText(), so the line break stays and the button has two lines.
    deleteButton_ = new QPushButton(latin(setpoint_text::kDelete), editBox);
    deleteButton_->setAutoDefault(false);
    auto* editButtons = new QHBoxLayout;
    editButtons->addStretch();
    editButtons->addWidget(acceptButton_);
    editButtons->addWidget(deleteButton_);
    auto* editLayout = new QVBoxLayout(editBox);
    editLayout->addWidget(pane_);
    editLayout->addLayout(editButtons);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("messages"));
    table_->setAccessibleName(latin(setpoint_text::kTableName));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setHighlightSections(false);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lets eventFilter() see the table's keys before the table and the dialog's default button do.
    table_->installEventFilter(this);
    // The widths are read here and written back only in store(), so widths changed before a cancel
    // are not kept.
    restoreColumnWidths(*table_->horizontalHeader(), kColumnWidthsSection, kDefaultColumnWidth);

    settings_ = new SetPointPanelSettings(panel, *fields_, this);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(latin(setpoint_text::kOk), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(latin(setpoint_text::kCancel), QDialogButtonBox::RejectRole);
    buttons->addButton(makeHelpButton(buttonText(setpoint_text::kHelp), help::kSetPoints, this),
                       QDialogButtonBox::HelpRole);
    buttons->addButton(addressHelpButton(), QDialogButtonBox::HelpRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(editBox);
    layout->addWidget(table_, 1);
    layout->addWidget(settings_);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &CSPConfigDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSPConfigDlg::reject);
    connect(pane_, &SetPointEditPane::selectRequested, this, &CSPConfigDlg::selectTyped);
    // Uses the typed number, not the loaded one: if message 5 is loaded and 8 is typed, the edit
    // is stored as 8 and message 5 stays.
    connect(acceptButton_, &QPushButton::clicked, this,
            [this] { acceptEdit(pane_->typedNumber()); });
    connect(deleteButton_, &QPushButton::clicked, this, &CSPConfigDlg::deleteSelected);
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        selectNumber(model_->messages()[std::size_t(index.row())].number());
    });
    connect(table_, &QWidget::customContextMenuRequested, this, &CSPConfigDlg::showTableMenu);
    // Must follow setModel(), which gives the table a new selection model.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CSPConfigDlg::updateTableState);
    // The message count can change without a change of selection, so the row signals are needed
    // too.
    connect(model_, &QAbstractItemModel::rowsInserted, this, &CSPConfigDlg::updateTableState);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &CSPConfigDlg::updateTableState);

    if (!model_->messages().empty()) {
        const TVyMessage& first = model_->messages().front();
        // Loaded directly instead of through selectNumber(), since there can be no edit to ask
        // about yet.
        pane_->load(first.number(), &first);
        table_->selectRow(0);
    }
    // With an empty table none of the connected signals has fired, so button and count get their
    // first state here.
    updateTableState();
}

// Defined where AddressFieldFactory is a complete type, which the unique_ptr needs to delete it.
CSPConfigDlg::~CSPConfigDlg() = default;

QPushButton* CSPConfigDlg::addressHelpButton() {
    auto* button = new QPushButton(buttonText(setpoint_text::kAddressHelp), this);
    button->setAutoDefault(false);
    connectAddressHelp(*button, project_, ui_);
    return button;
}

QSize CSPConfigDlg::sizeHint() const {
    // Wide enough for every column of the table as the user left them.
    int columns = 0;
    for (int column = 0; column < model_->columnCount(); ++column)
        columns += table_->horizontalHeader()->sectionSize(column);
    const QMargins margins = layout()->contentsMargins();
    // Besides the columns this counts frame, margins and a vertical scroll bar, so the bar does
    // not cover a column when it appears. Six columns of 100 pixels ask for 600 plus these extras.
    const int wanted = columns + 2 * table_->frameWidth() + margins.left() + margins.right() +
                       table_->verticalScrollBar()->sizeHint().width();
    QSize size = QDialog::sizeHint();
    size.setWidth(std::max(size.width(), wanted));
    return size;
}

void CSPConfigDlg::selectTyped() {
    const std::optional<int> number = pane_->typedNumber();
    if (!isMessageNumber(number)) {
        ui_.showError(setpoint_text::kInvalidNumber);
        pane_->focusNumber();
        return;
    }
    selectNumber(*number);
}

// Loads a message into the pane, first settling a pending edit. Yes stores the edit and goes on
// only if that succeeds, No goes on and lets the load replace it, and Cancel stays with the loaded
// message.
void CSPConfigDlg::selectNumber(int number) {
    if (pane_->isPending()) {
        const MessageAnswer answer =
            ui_.ask(setpoint_text::kSavePending, MessageButtons::YesNoCancel);
        if (answer == MessageAnswer::Cancel) {
            // Puts the loaded number back in place of the one typed, so the number field matches
            // the message still being edited.
            pane_->showLoadedNumber();
            return;
        }
        // The pending edit belongs to the message it was made on, whatever
        // number has been typed since.
        if (answer == MessageAnswer::Yes && !acceptEdit(pane_->loadedNumber())) return;
    }
    // A number no message uses is loaded with a null pointer, which is how a new message is begun.
    // It has no row, so the table's selection stays where it was.
    pane_->load(number, model_->find(number));
    const int row = model_->rowOf(number);
    if (row >= 0) table_->selectRow(row);
}

void CSPConfigDlg::showPlace(const ProjectPlace& place) {
    if (place.field == ProjectPlace::Field::LineRegister) {
        settings_->focusSelection();
        return;
    }
    // The place counts in the panel's own list, whose order can differ from the sorted model, so
    // the index is turned into a message number first.
    const auto& messages = panel_.messages();
    if (place.messageIndex < 0 || place.messageIndex >= static_cast<int>(messages.size())) return;
    selectNumber(messages[static_cast<std::size_t>(place.messageIndex)].number());
    pane_->focusField(place.field);
}

// Moves the pane's edit into the model under the given number. On a refusal it answers false and
// leaves the model unchanged, so callers must stop there and not load another message or close the
// dialog.
bool CSPConfigDlg::acceptEdit(std::optional<int> number) {
    if (!isMessageNumber(number)) {
        ui_.showError(setpoint_text::kInvalidNumber);
        pane_->focusNumber();
        return false;
    }
    const TVyMessage* existing = model_->find(*number);
    // Starting from a copy of the existing message keeps whatever the pane does not set, and a
    // refused edit spoils only the copy.
    TVyMessage message = existing ? *existing : TVyMessage(panel_);
    message.setNumber(*number);
    if (!pane_->collect(message)) return false;
    const int row = model_->put(message);
    table_->selectRow(row);
    // The message is looked up again because put() may have moved the list's storage, which would
    // leave the earlier pointer dangling.
    pane_->load(*number, model_->find(*number));
    return true;
}

// Both steps that can refuse come before the first write to the panel, so a refusal leaves the
// panel untouched. A pending edit is accepted on the way, so OK does not require pressing the
// accept button first.
bool CSPConfigDlg::store() {
    // A copy, written back further down once the pending edit has been accepted as well.
    TVyTag selection = panel_.lineRegisters()[0];
    if (!settings_->prepareSelection(selection)) return false;
    if (pane_->isPending() && !acceptEdit(pane_->typedNumber())) return false;
    model_->storeInto(panel_);
    panel_.lineRegisters()[0] = selection;
    panel_.setBeeperEnabled(settings_->beeperEnabled());
    project_.setChanged(true);
    saveColumnWidths(*table_->horizontalHeader(), kColumnWidthsSection);
    return true;
}

bool CSPConfigDlg::anythingChanged() const {
    // An edit still in the pane counts, although the model does not know of it yet.
    return pane_->isPending() || model_->changed() || settings_->changed();
}

void CSPConfigDlg::accept() {
    // After a refusal the dialog stays open, with the user's entries still in place.
    if (store()) QDialog::accept();
}

// Escape and the window's close button also arrive here in a QDialog, so they get the same
// question as Cancel.
void CSPConfigDlg::reject() {
    if (!anythingChanged()) {
        QDialog::reject();
        return;
    }
    switch (ui_.ask(setpoint_text::kSaveChanges, MessageButtons::YesNoCancel)) {
        case MessageAnswer::Yes:
            // Goes through accept(), so if storing is refused the dialog stays open instead of
            // losing the changes.
            accept();
            return;
        case MessageAnswer::No:
            QDialog::reject();
            return;
        default:
            return;
    }
}

std::optional<int> CSPConfigDlg::selectedRow() const {
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    // Answers nothing without a selection; the commands on a row then do nothing.
    if (rows.size() != 1) return std::nullopt;
    return rows.front().row();
}

void CSPConfigDlg::copySelected() {
    if (const auto row = selectedRow()) copySetPoint(model_->messages()[std::size_t(*row)]);
}

void CSPConfigDlg::cutSelected() {
    const auto row = selectedRow();
    if (!row) return;
    // Copied before the removal, which destroys the message in that row. Unlike deleteSelected(),
    // cutting asks no question.
    copySetPoint(model_->messages()[std::size_t(*row)]);
    model_->removeRow(*row);
}

// Adds the clipboard's message as a new one and never overwrites, since pasteNumber() answers only
// unused numbers. The new row is selected but not loaded, so an edit in the pane is left alone.
void CSPConfigDlg::paste() {
    std::optional<TVyMessage> message = setPointFromClipboard(panel_, ui_);
    if (!message) return;
    const std::optional<int> number = model_->pasteNumber(selectedRow());
    if (!number) {
        ui_.showError(setpoint_text::kNumberTooLarge);
        return;
    }
    fitPastedSetPoint(*message, fields_->tagNameForm());
    message->setNumber(*number);
    table_->selectRow(model_->put(*message));
}

// Acts on the row selected in the table, which need not be the message loaded in the pane.
void CSPConfigDlg::deleteSelected() {
    const auto row = selectedRow();
    if (!row) return;
    if (ui_.ask(setpoint_text::kDeleteQuestion, MessageButtons::YesNo, MessageIcon::Exclamation) !=
        MessageAnswer::Yes)
        return;
    model_->removeRow(*row);
}

void CSPConfigDlg::showTableMenu(const QPoint& position) {
    QMenu menu(table_);
    menu.setObjectName(QStringLiteral("SP"));
    const bool rowSelected = selectedRow().has_value();
    menu.addAction(latin(setpoint_text::kCut), this, &CSPConfigDlg::cutSelected)
        ->setEnabled(rowSelected);
    menu.addAction(latin(setpoint_text::kCopy), this, &CSPConfigDlg::copySelected)
        ->setEnabled(rowSelected);
    menu.addAction(latin(setpoint_text::kPaste), this, &CSPConfigDlg::paste)
        ->setEnabled(clipboardHoldsSetPoint());
    // The position is relative to the table's viewport, not to the table with its header, so the
    // viewport must do the conversion.
    menu.exec(table_->viewport()->mapToGlobal(position));
}

void CSPConfigDlg::updateTableState() {
    deleteButton_->setEnabled(selectedRow().has_value());
    settings_->setMessageCount(model_->rowCount());
}

bool CSPConfigDlg::eventFilter(QObject* watched, QEvent* event) {
    // Other widgets and other events keep the dialog's usual handling.
    if (watched != table_ || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy)) {
        copySelected();
    } else if (key->matches(QKeySequence::Cut)) {
        cutSelected();
    } else if (key->matches(QKeySequence::Paste)) {
        paste();
    } else if (key->key() == Qt::Key_Delete) {
        deleteSelected();
    } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Enter opens the row's message for editing rather than closing the
        // dialog through its default button.
        if (const auto row = selectedRow())
            selectNumber(model_->messages()[std::size_t(*row)].number());
    } else {
        return QDialog::eventFilter(watched, event);
    }
    // Reports the key as handled even if no row was selected, so Enter in the table never reaches
    // the OK button.
    return true;
}

}  // namespace kalvo::editors
