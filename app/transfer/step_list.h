#pragma once

#include <QWidget>
#include <vector>

class QLabel;

namespace kalvo::app {

// The steps of a transfer, one under the other: each greyed until it
// begins, with a check mark at its left once it is done.
class StepList : public QWidget {
    Q_OBJECT
  public:
    StepList(const std::vector<const char*>& names, QWidget* parent = nullptr);

    int count() const { return static_cast<int>(rows_.size()); }
    void begin(int step);
    void markDone(int step);
    void rename(int step, const char* name);
    void hideStep(int step);

    bool isBegun(int step) const;
    bool isDone(int step) const;
    bool isShown(int step) const;
    QString name(int step) const;

  private:
    class CheckMark;
    struct Row {
        CheckMark* mark;
        QLabel* label;
    };
    std::vector<Row> rows_;
};

}  // namespace kalvo::app
