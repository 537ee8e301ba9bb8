/*
 * Presents the running session's PLC points as a two-level tree, with the bits of the panel's
 * control words beneath their points. Starting a run rebuilds the rows from its program; after
 * that the values are read from the session on each data() call rather than kept here. Edits go
 * the other way, through setData() into the session. Points and rows are numbered apart: bits_ and
 * rowOf_ are indexed by point, points_ by row, so the three have to be rebuilt together.
 */
#include "app/testrun/plc_table_model.h"

#include <QBrush>
#include <QColor>
#include <algorithm>
#include <map>

#include "app/interaction/program_text.h"
#include "app/testrun/test_run_session.h"
#include "app/testrun/test_run_texts.h"
#include "runtime/plc_value.h"

namespace kalvo::app {
namespace {

namespace t = test_run_texts;

// Long enough to see which row it was, short enough not to linger.
constexpr int kHighlightMilliseconds = 1500;
const QColor kHighlightBack(255, 222, 120);
const QColor kHighlightText(20, 20, 20);

// A run of bits of one word that mean one thing each, numbered from 1:
// LED 1..5 on bits 0..4; the release bits REL 1..5 on bits 8..12 (octal
// 10..14) of the LED word, their acknowledgements ACK 1..5 on the same bits
// of the button word.
struct BitRun {
    int first;
    int count;
    const char* use;
};
constexpr BitRun kLedWordBits[] = {{0, 5, t::kBitLed}, {8, 5, t::kBitRelease}};
constexpr BitRun kButtonWordBits[] = {{0, 5, t::kBitKey}, {8, 5, t::kBitAcknowledge}};
// Lamp n is driven by bits 2n-2 and 2n-1.
constexpr int kLamps = 3;

using BitUses = std::map<int, QStringList>;

// Appends rather than assigns, so a bit that already has a use keeps it. The run {8, 5} names bits
// 8 to 12 with the numbers 1 to 5.
void addRuns(BitUses& uses, const BitRun* begin, const BitRun* end) {
    for (const BitRun* run = begin; run != end; ++run) {
        for (int i = 0; i < run->count; ++i) {
            uses[run->first + i].append(QString(run->use).arg(i + 1));
        }
    }
}

// Lamp 1 takes bits 0 and 1, lamp 2 bits 2 and 3, lamp 3 bits 4 and 5.
void addLampBits(BitUses& uses) {
    for (int lamp = 1; lamp <= kLamps; ++lamp) {
        uses[2 * lamp - 2].append(QString(t::kBitLampFirst).arg(lamp));
        uses[2 * lamp - 1].append(QString(t::kBitLampSecond).arg(lamp));
    }
}

// From bit 8 on the decimal and octal numbers differ, so both are shown: bit 8 is octal 10, bit 12
// octal 14.
QString bitName(int bit) {
    if (bit < 8) return QString(t::kBit).arg(bit);
    return QString(t::kBitOctal).arg(bit).arg(bit, 0, 8);
}

}  // namespace

PlcTableModel::PlcTableModel(TestRunSession& session, QObject* parent)
    : QAbstractItemModel(parent), session_(session) {
    highlightTimer_.setSingleShot(true);
    highlightTimer_.setInterval(kHighlightMilliseconds);
    connect(&highlightTimer_, &QTimer::timeout, this, [this] {
        // Cleared before the signal, because views ask data() again on it and would otherwise get
        // the highlight colours once more.
        const auto point = highlighted_;
        highlighted_.reset();
        if (point && *point < bits_.size()) {
            emit dataChanged(pointIndex(*point, Name), pointIndex(*point, Value));
        }
    });
    connect(&session_, &TestRunSession::started, this, &PlcTableModel::rebuild);
    connect(&session_, &TestRunSession::valuesChanged, this, &PlcTableModel::valuesChanged);
    connect(&session_, &TestRunSession::panelWrote, this, &PlcTableModel::highlight);
    rebuild();
}

// Runs in the constructor and when a run starts, as a full model reset, since the old indexes and
// point numbers mean nothing to the new program. With no run going the table ends up empty.
void PlcTableModel::rebuild() {
    beginResetModel();
    bits_.clear();
    points_.clear();
    rowOf_.clear();
    highlighted_.reset();
    highlightTimer_.stop();
    if (session_.running()) {
        const RunProgram& program = session_.program();
        // One entry per point, found by its number. If two control words are the same point, their
        // runs land in the same map and a bit used by both lists both names; the map also keeps
        // the bits in ascending order.
        std::vector<BitUses> uses(program.points().size());
        if (const auto point = program.ledWord().point) {
            addRuns(uses[*point], std::begin(kLedWordBits), std::end(kLedWordBits));
        }
        if (const auto point = program.buttonWord().point) {
            addRuns(uses[*point], std::begin(kButtonWordBits), std::end(kButtonWordBits));
        }
        if (const auto point = program.annunciatorWord().point; point && program.isKeypadModel()) {
            addLampBits(uses[*point]);
        }
        for (const BitUses& word : uses) {
            std::vector<Bit>& bits = bits_.emplace_back();
            for (const auto& [bit, names] : word) bits.push_back({bit, names});
        }
        placeRows(program);
    }
    endResetModel();
}

// Gives each point one row, in the order of the calls to place(). A point already placed is passed
// over, so a line register that is also a data item shows once, at its earlier place. The last
// loop picks up the points left, after which no entry of rowOf_ is still -1.
void PlcTableModel::placeRows(const RunProgram& program) {
    rowOf_.assign(bits_.size(), -1);
    auto place = [this](const RunWord& word) {
        if (word.point && *word.point < rowOf_.size() && rowOf_[*word.point] < 0) {
            rowOf_[*word.point] = static_cast<int>(points_.size());
            points_.push_back(*word.point);
        }
    };
    for (const RunWord& line : program.lineRegisters()) place(line);
    for (const RunWord* word : {&program.ledWord(), &program.buttonWord(),
                                &program.annunciatorWord(), &program.plcPassword()}) {
        place(*word);
    }
    for (PointId point = 0; point < bits_.size(); ++point) place(RunWord{point, 0});
}

void PlcTableModel::valuesChanged() {
    if (points_.empty()) return;
    const int last = static_cast<int>(points_.size()) - 1;
    emit dataChanged(index(0, Value), index(last, Value));
    // dataChanged covers rows of a single parent, so the bits under a point need a signal of their
    // own.
    for (PointId point = 0; point < bits_.size(); ++point) {
        if (bits_[point].empty()) continue;
        const QModelIndex parent = pointIndex(point);
        emit dataChanged(index(0, Value, parent),
                         index(static_cast<int>(bits_[point].size()) - 1, Value, parent));
    }
}

// start() restarts a running timer, so a second write within 1500 ms gets its full time, also when
// it is to the same row.
void PlcTableModel::highlight(PointId point) {
    if (point >= bits_.size()) return;
    const auto before = highlighted_;
    highlighted_ = point;
    highlightTimer_.start();
    // The former row has to be repainted as well, or it could keep its colours until something
    // else redraws it.
    if (before && *before != point && *before < bits_.size()) {
        emit dataChanged(pointIndex(*before, Name), pointIndex(*before, Value));
    }
    emit dataChanged(pointIndex(point, Name), pointIndex(point, Value));
}

// The internal id tells the levels apart: 0 for a point row, the point plus 1 for a bit row. The
// bits under point 0 thus hold id 1, and without the plus 1 they would look like point rows.
QModelIndex PlcTableModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= ColumnCount) return {};
    if (!parent.isValid()) {
        if (static_cast<std::size_t>(row) >= points_.size()) return {};
        return createIndex(row, column, kPointRow);
    }
    if (isBit(parent)) return {};
    const PointId point = pointOf(parent);
    if (static_cast<std::size_t>(row) >= bits_[point].size()) return {};
    return createIndex(row, column, static_cast<quintptr>(point) + 1);
}

// The parent is given in column 0, so that cells of one row in different columns share the same
// parent.
QModelIndex PlcTableModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || !isBit(child)) return {};
    return createIndex(rowOf_[static_cast<PointId>(child.internalId() - 1)], 0, kPointRow);
}

int PlcTableModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return static_cast<int>(points_.size());
    if (isBit(parent) || parent.column() != 0) return 0;
    return static_cast<int>(bits_[pointOf(parent)].size());
}

int PlcTableModel::columnCount(const QModelIndex&) const {
    return ColumnCount;
}

PointId PlcTableModel::pointOf(const QModelIndex& index) const {
    return isBit(index) ? static_cast<PointId>(index.internalId() - 1)
                        : points_[static_cast<std::size_t>(index.row())];
}

QModelIndex PlcTableModel::pointIndex(PointId point, int column) const {
    if (point >= rowOf_.size()) return {};
    return index(rowOf_[point], column);
}

QModelIndex PlcTableModel::bitIndex(PointId point, int bit, int column) const {
    if (point >= bits_.size()) return {};
    const auto& bits = bits_[point];
    const auto at =
        std::find_if(bits.begin(), bits.end(), [bit](const Bit& b) { return b.bit == bit; });
    if (at == bits.end()) return {};
    return index(static_cast<int>(at - bits.begin()), column, pointIndex(point));
}

QVariant PlcTableModel::data(const QModelIndex& index, int role) const {
    // rebuild() is not tied to the end of a run, so rows can outlast it; their cells are then
    // empty and the session's program is not asked.
    if (!index.isValid() || !session_.running()) return {};
    const PointId point = pointOf(index);
    if (isBit(index))
        return bitData(point, bits_[point][static_cast<std::size_t>(index.row())], index.column(),
                       role);
    return pointData(point, index.column(), role);
}

QVariant PlcTableModel::pointData(PointId point, int column, int role) const {
    if (highlighted_ == point) {
        if (role == Qt::BackgroundRole) return QBrush(kHighlightBack);
        if (role == Qt::ForegroundRole) return QBrush(kHighlightText);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole) return {};
    const PlcPoint& plc = session_.program().points()[point];
    switch (column) {
        case Name:
            return programText(session_.program().pointName(point));
        case Uses: {
            QStringList uses;
            for (const std::string& use : plc.uses) uses.append(programText(use));
            return uses.join(QStringLiteral(", "));
        }
        case Type: {
            const std::string_view kind = plc_value::kindName(plc.valueKind);
            return QString::fromLatin1(kind.data(), static_cast<qsizetype>(kind.size()));
        }
        case Value: {
            const auto raw = session_.raw(point);
            if (!raw) return QString();
            if (role == Qt::ToolTipRole) {
                // Padded to four digits: 26 reads 001A.
                const QString hex = QString::number(*raw, 16).toUpper().rightJustified(4, u'0');
                return QString(t::kRawWord).arg(hex);
            }
            return QString::fromStdString(plc_value::reading(*raw, plc.valueKind));
        }
        default:
            return {};
    }
}

QVariant PlcTableModel::bitData(PointId point, const Bit& bit, int column, int role) const {
    // A point with no value counts as 0, so its bits show clear. With 0x0200, bit 9 is set:
    // shifted right by 9 it leaves 1.
    const bool set = (session_.raw(point).value_or(0) >> bit.bit) & 1u;
    if (role == Qt::CheckStateRole && column == Value) return set ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    switch (column) {
        case Name:
            return bitName(bit.bit);
        case Uses:
            return bit.uses.join(QStringLiteral(", "));
        case Value:
            return QString(set ? t::kBitSet : t::kBitClear);
        default:
            return {};
    }
}

// Takes check states for bits and text for points, both in the Value column alone. False means
// nothing was handed to the session. No dataChanged is emitted here; that is left to
// valuesChanged().
bool PlcTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !session_.running() || index.column() != Value) return false;
    const PointId point = pointOf(index);
    if (isBit(index)) {
        if (role != Qt::CheckStateRole) return false;
        const Bit& bit = bits_[point][static_cast<std::size_t>(index.row())];
        session_.setBit(point, bit.bit, value.value<Qt::CheckState>() == Qt::Checked);
        return true;
    }
    if (role != Qt::EditRole) return false;
    const PlcPoint& plc = session_.program().points()[point];
    const plc_value::Parsed parsed =
        plc_value::parse(value.toString().trimmed().toStdString(), plc.valueKind,
                         session_.program().pointName(point));
    // An empty raw means the text was not accepted for the data type; the signal carries the
    // reason, as the caller gets no more than false.
    if (!parsed.raw) {
        emit valueRefused(programText(parsed.error));
        return false;
    }
    session_.setRaw(point, *parsed.raw);
    return true;
}

Qt::ItemFlags PlcTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // Views may skip the child lookup where ItemNeverHasChildren is set, so points with bits must
    // have it taken off or their bits might not show.
    if (!isBit(index) && !bits_[pointOf(index)].empty()) flags &= ~Qt::ItemNeverHasChildren;
    // A real PLC takes no word at an input.
    if (index.column() == Value && session_.takesValues(pointOf(index)))
        flags |= isBit(index) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

QVariant PlcTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case Name:
            // The program is asked for its mode only while a run goes on; otherwise the column is
            // headed as addresses.
            return QString(session_.running() && session_.program().tagNameMode()
                               ? t::kColumnTagName
                               : t::kColumnAddress);
        case Uses:
            return QString(t::kColumnUses);
        case Type:
            return QString(t::kColumnType);
        case Value:
            return QString(t::kColumnValue);
        default:
            return {};
    }
}

}  // namespace kalvo::app
