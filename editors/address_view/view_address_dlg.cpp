/*
 * Builds the view from one address listing: panel addresses and project details at the top,
 * message rows in the table. The listing supplies both the cells and rowPlaces_, so a row number
 * leads from an activated row to the place that runAddressView hands back. The system address
 * setup works on the same project and panel; after it a fresh listing refreshes the top fields in
 * place. OK and a chosen row both close through accept, which saves the column widths first.
 */
#include "editors/address_view/view_address_dlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "common/help_topics.h"
#include "editors/address_view/address_view_texts.h"
#include "editors/system_addresses/msg_general_dlg.h"
#include "editors/system_addresses/wrapped_text_button.h"
#include "editors/widgets/column_widths.h"
#include "editors/widgets/help_button.h"
#include "editors/widgets/read_only_field.h"
#include "model/panel.h"
#include "model/project.h"
#include "report/address_listing.h"
#include "report/print_commands.h"

namespace kalvo::editors {
namespace {

namespace texts = address_view_texts;

constexpr int kDefaultColumnWidth = 90;

// Passes the length explicitly, so a null byte inside the text does not cut it short.
QString latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

CViewAddressDlg::CViewAddressDlg(TVyProject& project, TVyPanel& panel, UserInteraction& ui,
                                 QWidget* parent)
    : QDialog(parent), project_(project), panel_(panel), ui_(ui) {
    setWindowTitle(texts::kTitle);
    setHelpTopic(this, help::kAddressDatabase);

    const report::AddressListing listing = report::addressListing(project_, panel_);
    auto* top = new QHBoxLayout;
    top->addWidget(makePanelGroup(listing), 1);
    top->addWidget(makeProjectInfo(listing), 1);

    table_ = new QTableWidget(this);
    table_->setAccessibleName(texts::kTableName);
    // With cell editing off, a double-click or Enter on a cell is free to mean "open this
    // message".
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->hide();
    // The column count and the labels come from the same heading list, so a heading added there
    // needs no change here.
    table_->setColumnCount(static_cast<int>(report::viewTableHeadings().size()));
    QStringList headings;
    for (const std::string& heading : report::viewTableHeadings()) headings << latin1(heading);
    table_->setHorizontalHeaderLabels(headings);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setToolTip(texts::kTableTip);
    connect(table_, &QTableWidget::activated, this,
            [this](const QModelIndex& index) { rowActivated(index.row()); });
    // Must follow setColumnCount, since the header has no sections to size before it, and must
    // come before the header length is measured for the dialog's width.
    restoreColumnWidths(*table_->horizontalHeader(), texts::kWidthsSection, kDefaultColumnWidth);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table_, 1);
    layout->addWidget(makeButtons());

    fillTable(listing);
    // Wide enough for the table's columns, tall enough for a screenful of rows.
    const int columns = table_->horizontalHeader()->length() + 2 * table_->frameWidth() +
                        layout->contentsMargins().left() + layout->contentsMargins().right();
    // The width is the larger of the layout's own hint and the columns with their frame and
    // margins. The extra 160 pixels of height go to the table, the one item in the main layout
    // with a stretch factor.
    resize(std::max(sizeHint().width(), columns), sizeHint().height() + 160);
}

QWidget* CViewAddressDlg::makePanelGroup(const report::AddressListing& listing) {
    auto* group = new QGroupBox(texts::kPanelGroup, this);
    auto* layout = new QVBoxLayout(group);
    auto* heading = new QLabel(texts::kItem, group);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* rows = new QWidget(group);
    // The grid sits on a widget of its own because addInfoRow takes the parent of its labels and
    // fields from the grid. It has to exist before showPanelAddresses runs below.
    panelRows_ = new QGridLayout(rows);
    panelRows_->setContentsMargins(0, 0, 0, 0);
    panelRows_->setColumnStretch(1, 1);
    layout->addWidget(rows);
    layout->addStretch();
    showPanelAddresses(listing);
    return group;
}

// Adds a label and an empty read-only field as one row and returns the field for the caller to
// fill. The grid must already be installed on a widget, which becomes the owner of both.
QLineEdit* CViewAddressDlg::addInfoRow(QGridLayout& grid, int row, const QString& label) {
    auto* name = new QLabel(label, grid.parentWidget());
    name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLineEdit* value = makeReadOnlyField(QString(), grid.parentWidget());
    name->setBuddy(value);
    grid.addWidget(name, row, 0);
    grid.addWidget(value, row, 1);
    return value;
}

QWidget* CViewAddressDlg::makeProjectInfo(const report::AddressListing& listing) {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    QLineEdit* count = addInfoRow(*grid, 0, texts::kMessageCount);
    // Pads the count to three places, so 7 messages show as two blanks and a 7.
    count->setText(QString::asprintf("%3d", static_cast<int>(panel_.messages().size())));
    // Rows 1 and 2 follow the count in row 0; the button below takes row 3 and the stretch row 4,
    // so another line here means moving those two.
    for (const auto& [row, label, value] :
         {std::tuple{1, texts::kProjectPlc, listing.plcName},
          std::tuple{2, texts::kProjectName, listing.projectName}}) {
        QLineEdit* field = addInfoRow(*grid, row, label);
        field->setText(latin1(value));
        // Names are read whole, not scrolled through.
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(field->text()) + 16);
        // setText leaves the cursor at the end, which would show the tail of a name wider than the
        // field.
        field->setCursorPosition(0);
    }
    grid->setColumnStretch(1, 1);

    editButton_ = new WrappedTextButton(texts::kEditSystemAddresses, 10, box);
    // Push buttons in a dialog are auto-default; without this, Enter could open the setup instead
    // of pressing OK.
    editButton_->setAutoDefault(false);
    connect(editButton_, &QPushButton::clicked, this, &CViewAddressDlg::editSystemAddresses);
    // The set-point panel has no system addresses beyond its one line.
    editButton_->setVisible(!panel_.isSetPointModel());
    grid->addWidget(editButton_, 3, 1, Qt::AlignLeft);
    grid->setRowStretch(4, 1);
    return box;
}

QWidget* CViewAddressDlg::makeButtons() {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    printButton_ = buttons->addButton(texts::kPrint, QDialogButtonBox::ActionRole);
    printButton_->setAutoDefault(false);
    connect(printButton_, &QPushButton::clicked, this, &CViewAddressDlg::print);
    buttons->addButton(makeHelpButton(texts::kHelp, help::kAddressDatabase, buttons),
                       QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CViewAddressDlg::accept);
    return buttons;
}

void CViewAddressDlg::showPanelAddresses(const report::AddressListing& listing) {
    // The items a model shows do not change while the view is open (the
    // setup changes addresses, not the model), so the rows are made once,
    // in reading order, and refreshed in place.
    for (std::size_t row = 0; row < listing.viewPanelAddresses.size(); ++row) {
        const report::PanelAddress& item = listing.viewPanelAddresses[row];
        // On the first call the vector is empty, so each pass finds row equal to its size and adds
        // one field: row 0 at size 0, row 1 at size 1. Later calls find the fields there and only
        // set their text.
        if (row == panelAddressFields_.size()) {
            panelAddressFields_.push_back(
                addInfoRow(*panelRows_, static_cast<int>(row), latin1(item.name)));
        }
        panelAddressFields_[row]->setText(latin1(item.address));
    }
}

void CViewAddressDlg::fillTable(const report::AddressListing& listing) {
    // Copied because rowActivated needs the places after the listing is gone. Place n belongs to
    // table row n, so sorting or filtering the table alone would open the wrong message.
    rowPlaces_ = listing.rowPlaces;
    table_->setRowCount(static_cast<int>(listing.rows.size()));
    for (int row = 0; row < static_cast<int>(listing.rows.size()); ++row) {
        const report::AddressRow& cells = listing.rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
            table_->setItem(row, column,
                            new QTableWidgetItem(latin1(cells[static_cast<std::size_t>(column)])));
        }
    }
}

void CViewAddressDlg::editSystemAddresses() {
    // The flag is set but not cleared: a second setup that is cancelled must not hide a change
    // stored by the first.
    if (runSystemAddressSetup(project_, panel_, ui_, this)) systemAddressesChanged_ = true;
    showPanelAddresses(report::addressListing(project_, panel_));
}

void CViewAddressDlg::rowActivated(int row) {
    // The first choice stands: once chosen_ holds a place, further activations are ignored and
    // accept is not run again from here. A row without a place is ignored too, such as row 3 when
    // rowPlaces_ has three entries.
    if (row < 0 || row >= static_cast<int>(rowPlaces_.size()) || chosen_) return;
    chosen_ = rowPlaces_[static_cast<std::size_t>(row)];
    accept();
}

void CViewAddressDlg::print() {
    report::printAddressListing(this, project_, panel_, ui_);
}

// Overridden so that the widths are saved on both ways of accepting, the OK button and an
// activated row. Escape goes through reject instead and leaves the saved widths as they were.
void CViewAddressDlg::accept() {
    saveColumnWidths(*table_->horizontalHeader(), texts::kWidthsSection);
    QDialog::accept();
}

// The result of exec is ignored on purpose of the contract: a stored system address change counts
// however the view was closed. `chosen` is overwritten even when no row was picked, so it then
// comes back empty.
bool runAddressView(TVyProject& project, TVyPanel& panel, UserInteraction& ui, QWidget* parent,
                    std::optional<ProjectPlace>* chosen) {
    CViewAddressDlg dialog(project, panel, ui, parent);
    dialog.exec();
    if (chosen) *chosen = dialog.chosenPlace();
    return dialog.systemAddressesChanged();
}

}  // namespace kalvo::editors
