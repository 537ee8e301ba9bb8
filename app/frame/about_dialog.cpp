/*
 * Builds the whole About box in its constructor: the emblem beside the version line, with OK
 * below. The widgets are children of the dialog and are deleted with it, so no members are needed.
 */
#include "app/frame/about_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/frame/brand_art.h"

namespace kalvo::app {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(app_texts::kAboutTitle);

    auto* icon = new QLabel(this);
    icon->setPixmap(programIcon().pixmap(64, 64));
    icon->setAccessibleName(app_texts::kProgramIcon);
    auto* version = new QLabel(app_texts::kVersionLine, this);
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(app_texts::kOk, QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(16);
    row->addWidget(version, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // The dialog keeps to its size hint: the user cannot resize it, and a longer version line
    // makes it wider.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace kalvo::app
