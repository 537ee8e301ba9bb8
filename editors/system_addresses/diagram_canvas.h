#pragma once

#include <QSizeF>
#include <QWidget>

class QPainter;

namespace kalvo::editors {

// An explanatory diagram drawn on a canvas of fixed logical units that is
// scaled, aspect kept and centred, to the widget: it grows with the window
// and stays sharp at any pixel ratio. Subclasses draw in canvas units.
class DiagramCanvas : public QWidget {
  public:
    DiagramCanvas(QSizeF canvas, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void paintCanvas(QPainter& painter) = 0;

  private:
    QSizeF canvas_;
};

// Drawing helpers in canvas units.
namespace diagram {
// A line with a filled head at `to`.
void arrow(QPainter& painter, QPointF from, QPointF to);
// Text in `box`, wrapped at blanks; `pixelSize` in canvas units.
void text(QPainter& painter, const QRectF& box, const QString& text, double pixelSize,
          int flags = Qt::AlignLeft | Qt::AlignTop, bool bold = false);
// A rounded box with a thin border.
void box(QPainter& painter, const QRectF& rect, const QColor& fill);
// A round lamp, lit in `colour` or dark.
void lamp(QPainter& painter, QPointF centre, double radius, const QColor& colour, bool lit);
}  // namespace diagram

}  // namespace kalvo::editors
