/*
 * Draws the Undo, Redo and Find pictures as shapes through an icon engine, so they stay sharp at
 * any size. QIcon asks the engine for paint() or pixmap(); the latter paints into a clear pixmap
 * through the former, so both give the same picture.
 */
#include "app/frame/command_icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QApplication>

namespace kalvo::app {
namespace {

enum class Picture { Undo, Redo, Find };

// Draws in a 24 x 24 grid scaled to the rectangle asked for.
class CommandIconEngine : public QIconEngine {
  public:
    explicit CommandIconEngine(Picture picture) : picture_(picture) {}

    // QIcon calls this when a shared icon has to be copied. The picture is the engine's only
    // state, so the copy is complete.
    QIconEngine* clone() const override { return new CommandIconEngine(picture_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // The palette is read at each paint, so the ink follows a change of colours. Only the
        // disabled mode has its own ink; the other modes share the normal one.
        const QPalette palette = QApplication::palette();
        const QColor ink = mode == QIcon::Disabled
                               ? palette.color(QPalette::Disabled, QPalette::WindowText)
                               : palette.color(QPalette::Active, QPalette::WindowText);
        // The picture stays square and centred: in a 32 x 24 rectangle the side is 24 and the
        // drawing moves 4 to the right.
        const double side = std::min(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.x() + (rect.width() - side) / 2.0,
                           rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side / 24.0, side / 24.0);
        if (picture_ == Picture::Redo) {
            // The Undo arrow, mirrored.
            painter->translate(24, 0);
            // Together with the shift by 24, this turns x into 24 - x: the arrow's tip at 2 lands
            // at 22. Without the shift the picture would fall left of the grid.
            painter->scale(-1, 1);
        }
        if (picture_ == Picture::Find) {
            paintGlass(*painter, ink);
        } else {
            paintArrow(*painter, ink);
        }
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

  private:
    static void paintArrow(QPainter& painter, const QColor& ink) {
        QPainterPath bend;
        // The bend starts at x = 6, inside the head, which spans 2 to 9, so no gap shows where
        // they meet.
        bend.moveTo(6, 10);
        bend.lineTo(14, 10);
        bend.cubicTo(22, 10, 22, 21, 14, 21);
        bend.lineTo(10, 21);
        painter.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(bend);
        QPainterPath head;
        head.moveTo(2, 10);
        head.lineTo(9, 4);
        head.lineTo(9, 16);
        head.closeSubpath();
        painter.setPen(QPen(ink, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(ink);
        painter.drawPath(head);
    }

    static void paintGlass(QPainter& painter, const QColor& ink) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ink, 2.6));
        painter.drawEllipse(QPointF(10, 10), 6.5, 6.5);
        painter.setPen(QPen(ink, 3.6, Qt::SolidLine, Qt::RoundCap));
        // The handle starts about 7.1 from the circle's centre, within the ring's stroke of 5.2 to
        // 7.8, so it joins the ring without showing inside the glass.
        painter.drawLine(QPointF(15, 15), QPointF(21, 21));
    }

    Picture picture_;
};

}  // namespace

// The icon takes ownership of the engine.
QIcon undoIcon() { return QIcon(new CommandIconEngine(Picture::Undo)); }
QIcon redoIcon() { return QIcon(new CommandIconEngine(Picture::Redo)); }
QIcon findIcon() { return QIcon(new CommandIconEngine(Picture::Find)); }

}  // namespace kalvo::app
