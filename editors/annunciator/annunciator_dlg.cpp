/*
 * Shows which bit pair gives each lamp which colour, and lets the user set the word those bits are
 * read from. The edit runs on working_, a copy of the panel's word: the field shows the copy,
 * accept checks the field's text into it, and the copy goes back to the panel only when that check
 * succeeds. Cancel therefore has nothing to undo.
 */
#include "editors/annunciator/annunciator_dlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "common/help_topics.h"
#include "editors/address_fields/address_field_factory.h"
#include "editors/address_fields/address_store.h"
#include "editors/annunciator/annunciator_texts.h"
#include "editors/widgets/help_button.h"
#include "editors/widgets/lamp_colours.h"
#include "model/panel.h"
#include "model/project_place.h"
#include "plcapi/plcapi.h"

namespace kalvo::editors {
namespace {

namespace texts = annunciator_texts;

struct BoxColours {
    QColor fill;
    QColor text;
};

// Off (shown white), red, amber, green, as the boxes go from top to bottom;
// the lit ones as the drawn panel shows its lamps.
const std::array<BoxColours, 4> kColours = {{
    {QColor(255, 255, 255), QColor(0, 0, 0)},
    {litColour(LampColour::Red), QColor(255, 255, 255)},
    {litColour(LampColour::Amber), QColor(0, 0, 0)},
    {litColour(LampColour::Green), QColor(255, 255, 255)},
}};

QLabel* colouredBox(const QString& text, const BoxColours& colour, QWidget* parent) {
    auto* box = new QLabel(text, parent);
    box->setAlignment(Qt::AlignCenter);
    box->setFrameShape(QFrame::Box);
    // A child label does not paint its background by itself; without this the Window colour set
    // below would not show.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, colour.fill);
    palette.setColor(QPalette::WindowText, colour.text);
    box->setPalette(palette);
    box->setMargin(6);
    return box;
}

}  // namespace

// Each lamp has two neighbouring bits, 2 * lamp and 2 * lamp + 1. Lamp 1 with colour 1 gives "BIT2
// = 1" and "BIT3 = 0". `colour` indexes kBoxFormats, so it must be 0 to 3.
QString lampBoxLabel(int lamp, int colour) {
    return texts::kBoxFormats[colour].arg(texts::kBitName.arg(2 * lamp),
                                          texts::kBitName.arg(2 * lamp + 1));
}

CAnnunciatorDlg::CAnnunciatorDlg(TVyProject& project, TVyPanel& panel, QWidget* parent)
    : QDialog(parent), panel_(panel), working_(panel.annunciatorWord()) {
    setWindowTitle(texts::kTitle);
    setHelpTopic(this, help::kAnnunciator);

    // The factory can be a local: the field it makes belongs to the dialog and keeps no link to
    // the factory.
    const AddressFieldFactory fields(project);
    auto* label = new QLabel(fields.tagNameForm() ? texts::kTagName : texts::kPlcReadWord, this);
    word_ = fields.create(this);
    word_->showRecord(working_);
    // The buddy lets the shortcut marked by & in either label text move the focus to the field,
    // whichever form it has.
    label->setBuddy(word_->widget());
    auto* wordRow = new QHBoxLayout;
    wordRow->addWidget(label);
    wordRow->addWidget(word_->widget(), 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->addButton(makeHelpButton(texts::kHelp, help::kAnnunciator, buttons),
                       QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAnnunciatorDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CAnnunciatorDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeLamps());
    layout->addLayout(wordRow);
    layout->addWidget(buttons);
}

QWidget* CAnnunciatorDlg::makeLamps() {
    auto* lamps = new QWidget(this);
    auto* row = new QHBoxLayout(lamps);
    row->setContentsMargins(0, 0, 0, 0);
    for (int lamp = 0; lamp < static_cast<int>(texts::kLamps.size()); ++lamp) {
        auto* group = new QGroupBox(texts::kLamps[lamp], lamps);
        auto* column = new QVBoxLayout(group);
        for (int colour = 0; colour < static_cast<int>(kColours.size()); ++colour) {
            column->addWidget(colouredBox(lampBoxLabel(lamp, colour), kColours[colour], group));
        }
        row->addWidget(group);
    }
    return lamps;
}

void CAnnunciatorDlg::accept() {
    // A refused word keeps the dialog open with the field focused, and returning before the
    // assignment below leaves the panel's old word in place.
    if (!storeAddress(*word_, working_, PLC_ACCESS_READ_ONLY, value_kind::BinaryWord)) {
        word_->focus();
        return;
    }
    panel_.annunciatorWord() = working_;
    QDialog::accept();
}

bool runAnnunciatorSetup(TVyProject& project, TVyPanel& panel, QWidget* parent,
                         const ProjectPlace* place) {
    CAnnunciatorDlg dialog(project, panel, parent);
    // The contents of `place` are not read, since the dialog has a single address field to focus.
    if (place) dialog.wordField().focus();
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace kalvo::editors
