#pragma once

#include <QPainterPath>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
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
    using Area = std::function<QRectF()>;

    explicit ArrowOverlay(QWidget* parent);
    // An arrow from `from` to `to`, which it follows while either moves,
    // shows or hides. It ends at `to` itself, or at `aim` when given (a part
    // of the picture inside `to`).
    void addArrow(QWidget* from, QWidget* to, Entry entry, Area around = {}, Area aim = {});
    void setDrawing(bool drawing);

    // Where the arrow from `from` ends, in the overlay's coordinates; none
    // while it is not drawn.
    std::optional<QPointF> tipOf(const QWidget* from) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Arrow {
        QPointer<QWidget> from;
        QPointer<QWidget> to;
        Entry entry;
        Area around;
        Area aim;
    };
    struct Route {
        QPainterPath path;
        QPointF start;
        QPointF tip;
        QPointF heading;
    };
    std::optional<Route> route(const Arrow& arrow) const;
    double lineWidth() const;
    double headSize() const { return lineWidth() * 5; }

    std::vector<Arrow> arrows_;
    bool drawing_ = false;
};

}  // namespace kalvo::editors
