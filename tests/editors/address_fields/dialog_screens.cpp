/*
 * Takes the size hint, raises its height where the layout's height depends on the width, and never
 * shrinks the dialog before grabbing it.
 */
#include "dialog_screens.h"

#include <QLayout>
#include <QWidget>
#include <algorithm>

#include "screen_grab.h"

namespace kalvo::test {

QString grabDialog(QWidget* dialog, const QString& name) {
    QSize size = dialog->sizeHint();
    if (QLayout* layout = dialog->layout(); layout && layout->hasHeightForWidth()) {
        size.setHeight(std::max(size.height(), layout->totalHeightForWidth(size.width())));
    }
    dialog->resize(size.expandedTo(dialog->size()));
    return grabScreen(dialog, name);
}

}  // namespace kalvo::test
