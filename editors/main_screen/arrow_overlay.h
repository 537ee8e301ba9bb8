#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace kalvo::editors {

// Arrows from the step 3 buttons to the parts of the panel picture they
// edit, drawn over the whole screen without taking any click.
class ArrowOverlay : public QWidget {
    Q_OBJECT
  public:
    // Where an arrow meets its target: from the left, or from below after
    // passing under `around` (so an arrow to the keypad crosses nothing).
    enum class Entry { FromLeft, FromBelow };
    // A rectangle in the overlay's coordinates.
    using Obstacle = std::function<QRectF()>;

    explicit ArrowOverlay(QWidget* parent);
    void addArrow(QWidget* from, QWidget* to, Entry entry, Obstacle around = {});
    void setDrawing(bool drawing);

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Arrow {
        QPointer<QWidget> from;
        QPointer<QWidget> to;
        Entry entry;
        Obstacle around;
    };
    std::vector<Arrow> arrows_;
    bool drawing_ = false;
};

}  // namespace kalvo::editors
