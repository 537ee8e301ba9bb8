/*
 * Arranges a dialog as picture and text in one row over a row of buttons, with the dialog as their
 * Qt parent through its layout.
 */
#include "editors/widgets/notice_layout.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalvo::editors {

void layOutNotice(QDialog& dialog, QStyle::StandardPixmap icon, QLabel* text,
                  std::initializer_list<QPushButton*> buttons) {
    auto* picture = new QLabel(&dialog);
    const int size = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dialog);
    picture->setPixmap(dialog.style()->standardIcon(icon, nullptr, &dialog).pixmap(size, size));
    picture->setAlignment(Qt::AlignTop);

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(8);
    top->addWidget(text, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* button : buttons) row->addWidget(button);
    // Installs itself as the dialog's layout, so the dialog must not have one yet.
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(row);
    // Ties the dialog's size to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace kalvo::editors
