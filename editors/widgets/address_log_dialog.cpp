/*
 * Shows an address conversion log as a read-only, three-column table inside the shared log dialog
 * frame. The constructor keeps its own copy of the log, turns it into rows once and fills the
 * table; the same copy is what saveLog() writes later. DialogConversionLogView wraps this in a
 * blocking call for code that only knows the view interface.
 */
#include "address_log_dialog.h"

#include <QHeaderView>
#include <QTableWidget>

#include "common/help_topics.h"
#include "plchost/plc_change_texts.h"
#include "widget_texts.h"

namespace kalvo::editors {
namespace {

// The text is read as Latin-1, one character per byte. The caller must hand the new item to a
// table, which then owns it.
QTableWidgetItem* cell(const std::string& text) {
    auto* item = new QTableWidgetItem(QString::fromLatin1(text.data(), qsizetype(text.size())));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

CAddrLogDlg::CAddrLogDlg(ConversionLog log, UserInteraction& ui, QWidget* parent)
    : LogDialogBase(ui, help::kPlcChange, parent), log_(std::move(log)), table_(new QTableWidget(this)) {
    using namespace plc_change_texts;
    setObjectName("addressLogDialog");
    setWindowTitle(kLogDialogTitle);
    table_->setObjectName("logTable");
    table_->setAccessibleName(widget_texts::kLogTableName);
    table_->setColumnCount(3);
    table_->setHorizontalHeaderLabels({kOldAddressColumn, kNewAddressColumn, kRemarksColumn});
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setShowGrid(true);
    table_->setWordWrap(false);
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + 6);

    // Read from log_, since the parameter `log` was moved from in the initialiser list.
    const auto rows = conversionLogRows(log_);
    // The rows must exist before setItem() is called, because the table does not take items
    // outside its current range.
    table_->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        table_->setItem(row, 0, cell(rows[row].oldAddress));
        table_->setItem(row, 1, cell(rows[row].newAddress));
        table_->setItem(row, 2, cell(rows[row].remark));
    }
    setContent(table_);

    // Equal columns, each wide enough for "Unable to rebuild the address
    // for the new PLC".
    const int columnWidth = fontMetrics().horizontalAdvance(kRebuildFailed) + 24;
    // Three columns plus 40 pixels for what surrounds them; Stretch then shares the real width
    // equally, also after the user resizes the window.
    resize(columnWidth * 3 + 40, fontMetrics().lineSpacing() * 18);
}

bool CAddrLogDlg::saveLog() {
    return saveConversionLog(ui(), log_);
}

void DialogConversionLogView::showConversionLog(const ConversionLog& log) {
    CAddrLogDlg dialog(log, ui_, parent_);
    dialog.exec();
}

}  // namespace kalvo::editors
