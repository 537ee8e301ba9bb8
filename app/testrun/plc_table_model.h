#pragma once

#include <QAbstractItemModel>
#include <QStringList>
#include <QTimer>
#include <optional>
#include <vector>

#include "runtime/plc_memory.h"

namespace kalvo {
class RunProgram;
}

namespace kalvo::app {

class TestRunSession;

// The PLC side of a test run as a table: one row per point of the run (its
// address or tag name, where the panel uses it, its data type and value,
// the value editable), and under the LED, button and annunciator words one
// checkable row per bit the panel reads or writes there. The panel's own
// words (line registers, LED, button and annunciator words, PLC password)
// come first, then the data items in the panel's order. The row the panel
// just wrote stands out for a moment.
class PlcTableModel : public QAbstractItemModel {
    Q_OBJECT
  public:
    enum Column { Name, Uses, Type, Value, ColumnCount };

    explicit PlcTableModel(TestRunSession& session, QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The row of `point`, and the row of one of its bits.
    QModelIndex pointIndex(PointId point, int column = Name) const;
    QModelIndex bitIndex(PointId point, int bit, int column = Value) const;
    // The row the panel wrote last; none once its moment has passed.
    std::optional<PointId> highlighted() const { return highlighted_; }

  signals:
    // A value typed in the table that does not fit its point: nothing changed.
    void valueRefused(const QString& text);

  private:
    struct Bit {
        int bit = 0;
        QStringList uses;  // "LED 1", "REL 1", "F1", ...
    };

    void rebuild();
    void placeRows(const RunProgram& program);
    void highlight(PointId point);
    void valuesChanged();
    bool isBit(const QModelIndex& index) const { return index.internalId() != kPointRow; }
    PointId pointOf(const QModelIndex& index) const;
    QVariant pointData(PointId point, int column, int role) const;
    QVariant bitData(PointId point, const Bit& bit, int column, int role) const;

    static constexpr quintptr kPointRow = 0;  // a bit row holds its point + 1

    TestRunSession& session_;
    // Per point, the bits shown under it (none for an ordinary value).
    std::vector<std::vector<Bit>> bits_;
    // The point on each row, and the row of each point.
    std::vector<PointId> points_;
    std::vector<int> rowOf_;
    std::optional<PointId> highlighted_;
    QTimer highlightTimer_;
};

}  // namespace kalvo::app
