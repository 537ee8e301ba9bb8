#pragma once

#include <QWidget>

#include "tagmap/tag_map_label.h"

class QLabel;
class QPushButton;

namespace kalvo::editors {

// Step 2's "Tag map: file.map" with its "Change" button, shown while the
// project has a map file.
class TagMapLine : public QWidget, public TagMapLabel {
    Q_OBJECT
  public:
    explicit TagMapLine(QWidget* parent = nullptr);

    void apply(const TagMapLabelState& state) override;
    QLabel* label() const { return label_; }
    QPushButton* changeButton() const { return change_; }

  signals:
    void changeRequested();

  private:
    QLabel* label_;
    QPushButton* change_;
};

}  // namespace kalvo::editors
