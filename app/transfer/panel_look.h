#pragma once

#include <QString>
#include <functional>

#include "model/panel_catalog.h"

class QWidget;

namespace kalvo::app {

// How a panel model looks on screen: the main configuration screen's drawn
// picture and its description. The Panel Status dialog shows both when the
// program is built with that screen; without it those rows stay away.
struct PanelLook {
    std::function<QWidget*(PANEL_TYPE model, QWidget* parent)> picture;
    std::function<QString(PANEL_TYPE model)> description;

    bool available() const { return picture && description; }
};

}  // namespace kalvo::app
