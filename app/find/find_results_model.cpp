/*
 * Turns the hits of a project search into rows of text for a results list. FindResultsModel holds
 * its own copy of the hits, which setHits replaces as a whole, and builds a cell's text each time
 * a view asks for it: data checks the index and passes the hit to text, which picks the column and
 * uses whereText for the place.
 */
#include "app/find/find_results_model.h"

#include "app/find/find_texts.h"
#include "app/interaction/program_text.h"

namespace kalvo::app {
namespace {

namespace texts = find_texts;
using Field = ProjectPlace::Field;

// Three fields are named differently on a set point panel: Item1, Item1DecimalPoint and
// LineRegister. The switch has no default, so a compiler can warn when a Field value is added
// without a name here.
const char* placeName(const ProjectPlace& place, bool setPoint) {
    switch (place.field) {
        case Field::MessageText:
            return texts::kWhereText;
        case Field::Item1:
            return setPoint ? texts::kWhereSetPointValue : texts::kWhereItem1;
        case Field::Item1DecimalPoint:
            return setPoint ? texts::kWhereVariableDecimalPoint : texts::kWhereItem1DecimalPoint;
        case Field::Item2:
            return texts::kWhereItem2;
        case Field::Item3:
            return texts::kWhereItem3;
        case Field::LineRegister:
            return setPoint ? texts::kWhereSelection : texts::kWhereLineRegister;
        case Field::PlcPasswordRegister:
            return texts::kWherePassword;
        case Field::LedWord:
            return texts::kWhereLedWord;
        case Field::ButtonWord:
            return texts::kWhereButtonWord;
        case Field::AnnunciatorWord:
            return texts::kWhereAnnunciatorWord;
    }
    return "";
}

}  // namespace

QString whereText(const SearchHit& hit) {
    const bool setPoint = hit.panelModel == panel_model::VySP;
    QString where = QString::fromLatin1(placeName(hit.place, setPoint));
    if (where.contains(QLatin1String("%1"))) where = where.arg(hit.place.line + 1);
    if (hit.match == SearchHit::Match::TagName) where += QString::fromLatin1(texts::kTagNameSuffix);
    return where;
}

FindResultsModel::FindResultsModel(QObject* parent) : QAbstractTableModel(parent) {}

void FindResultsModel::setHits(std::vector<SearchHit> hits, bool multiPanel) {
    // The reset makes attached views drop their current index and selection, so a caller that
    // wants a row highlighted must set it again afterwards.
    beginResetModel();
    hits_ = std::move(hits);
    multiPanel_ = multiPanel;
    endResetModel();
}

int FindResultsModel::rowCount(const QModelIndex& parent) const {
    // The rows have no children. Without the zero for a valid parent, a tree view would find the
    // whole list again below each row.
    return parent.isValid() ? 0 : static_cast<int>(hits_.size());
}

int FindResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString FindResultsModel::text(const SearchHit& hit, int column) const {
    switch (column) {
        case PanelColumn: {
            const QString model = programText(panelModelName(hit.panelModel));
            // With several panels, port 2 gives "Port 2: " and the model; otherwise the model
            // stands alone.
            return multiPanel_ ? QString::fromLatin1(texts::kPanelOnPort).arg(hit.place.port).arg(model)
                               : model;
        }
        case MessageColumn:
            if (!hit.place.isMessageField()) return {};
            // The number is padded with zeros to three digits, so 7 shows as "007".
            return hit.plcMessage ? QStringLiteral("%1").arg(hit.messageNumber, 3, 10, QLatin1Char('0'))
                                  : QString::fromLatin1(texts::kLocalMessage);
        case WhereColumn:
            return whereText(hit);
        case FoundColumn:
            // Message texts are 8-bit, as the editors show them.
            return hit.match == SearchHit::Match::Text
                       ? QString::fromLatin1(hit.found.data(), static_cast<qsizetype>(hit.found.size()))
                       : programText(hit.found);
    }
    return {};
}

QVariant FindResultsModel::data(const QModelIndex& index, int role) const {
    // The row is checked here because hit() indexes the vector without a check of its own.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    // The tooltip repeats the cell, so a text cut off by a narrow column can still be read.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole || role == Qt::AccessibleTextRole) {
        return text(hit(index.row()), index.column());
    }
    return {};
}

QVariant FindResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case PanelColumn:
            return QString::fromLatin1(texts::kColumnPanel);
        case MessageColumn:
            return QString::fromLatin1(texts::kColumnMessage);
        case WhereColumn:
            return QString::fromLatin1(texts::kColumnWhere);
        case FoundColumn:
            return QString::fromLatin1(texts::kColumnFound);
    }
    return {};
}

}  // namespace kalvo::app
