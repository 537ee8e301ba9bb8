#pragma once

#include <QAbstractButton>

#include "model/panel_catalog.h"

namespace kalvo::editors {

// One of the multiplexer's five ports: the model of its panel and "Port n",
// light yellow while selected, green while it holds a panel. It takes the
// keyboard focus: Space or Enter selects it, Delete removes its panel, the
// context-menu key opens its menu.
class CPortStatic : public QAbstractButton {
    Q_OBJECT
  public:
    CPortStatic(int port, QWidget* parent);

    int port() const { return port_; }
    void showPort(PANEL_TYPE model, bool selected);
    PANEL_TYPE model() const { return model_; }
    bool isSelectedPort() const { return selected_; }
    // The label's background as drawn now.
    QColor background() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  signals:
    void selectRequested(int port);
    void panelTypeRequested(int port);
    void menuRequested(int port, const QPoint& globalPosition);
    void deleteRequested(int port);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    int port_;
    PANEL_TYPE model_ = 0;
    bool selected_ = false;
};

}  // namespace kalvo::editors
