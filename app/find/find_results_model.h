#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "plchost/project_search.h"

namespace kalvo::app {

// The places a search found, one row each: the panel, the message, where
// in it and what was found there.
class FindResultsModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { PanelColumn, MessageColumn, WhereColumn, FoundColumn, ColumnCount };

    explicit FindResultsModel(QObject* parent = nullptr);

    // `multiPanel`: the panels are told apart by their ports.
    void setHits(std::vector<SearchHit> hits, bool multiPanel);
    const SearchHit& hit(int row) const { return hits_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    QString text(const SearchHit& hit, int column) const;

    std::vector<SearchHit> hits_;
    bool multiPanel_ = false;
};

// Where a hit lies, as the results name it ("Item 2 address", "LED word,
// tag name").
QString whereText(const SearchHit& hit);

}  // namespace kalvo::app
