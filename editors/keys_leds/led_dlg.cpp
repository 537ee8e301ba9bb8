/*
 * Builds and runs the modal dialog for a panel's LED and button settings. The constructor copies
 * the settings into working_ and fills the controls from that copy. A mode goes into the copy as
 * soon as it is chosen, while the two address fields are read only when OK calls accept(). The
 * panel gets the whole copy after both words have been stored, so a refused word or Cancel leaves
 * it as it was. runButtonsLeds() is the way in for callers and reports whether OK closed the
 * dialog.
 */
#include "editors/keys_leds/led_dlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/help_topics.h"
#include "editors/address_fields/address_field_factory.h"
#include "editors/address_fields/address_store.h"
#include "editors/keys_leds/keys_leds_texts.h"
#include "editors/keys_leds/release_bits_diagram.h"
#include "editors/widgets/help_button.h"
#include "model/panel.h"
#include "model/project_place.h"
#include "plcapi/plcapi.h"

namespace kalvo::editors {
namespace {

namespace texts = keys_leds_texts;

}  // namespace

// panel_ is a reference that accept() writes through, so the panel must outlive the dialog.
// working_ is a copy made before any control exists, since the controls are filled from it.
CLedDlg::CLedDlg(TVyProject& project, TVyPanel& panel, QWidget* parent)
    : QDialog(parent), panel_(panel), working_(panel.buttonsLeds()) {
    setWindowTitle(texts::kTitle);
    setHelpTopic(this, help::kButtonsLeds);

    auto* modes = new QVBoxLayout;
    modes->addWidget(makeModeGroup(texts::kLedControl, texts::kLeds, texts::kLedModes,
                                   working_.ledControl(), ledModes_));
    modes->addWidget(makeModeGroup(texts::kButtonAction, texts::kKeys, texts::kButtonModes,
                                   working_.buttonAction(), buttonModes_));

    auto* note = new QLabel(texts::kOctalNote, this);
    note->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(modes);
    layout->addWidget(makeWordFields(project));
    layout->addWidget(new ReleaseBitsDiagram(this));
    layout->addWidget(note);
    layout->addWidget(makeButtons());
}

// Makes one column per LED or key: name, bit and mode list from top to bottom. `stored` must be
// part of working_ and not a temporary, because the connections keep a reference to it for as long
// as the lists live. `lists` receives the combo boxes for the accessors in the header.
QWidget* CLedDlg::makeModeGroup(const QString& title, const std::array<QString, 5>& names,
                                const std::array<QString, 3>& modes,
                                TVyButtonsLeds::Modes& stored, ModeLists& lists) {
    auto* group = new QGroupBox(title, this);
    auto* grid = new QGridLayout(group);
    for (int i = 0; i < TVyButtonsLeds::kCount; ++i) {
        auto* name = new QLabel(names[i], group);
        auto* bit = new QLabel(texts::kLowBits[i], group);
        auto* list = new QComboBox(group);
        for (const QString& mode : modes) list->addItem(mode);
        // The stored mode is the list position, 0 to 2. Setting it here writes nothing back,
        // because the activated signal comes only from a choice by the user.
        list->setCurrentIndex(stored[i]);
        name->setBuddy(list);
        // A chosen mode goes into the copy at once; OK hands it on.
        connect(list, &QComboBox::activated, this, [&stored, i](int mode) { stored[i] = mode; });
        grid->addWidget(name, 0, i, Qt::AlignHCenter);
        grid->addWidget(bit, 1, i, Qt::AlignHCenter);
        grid->addWidget(list, 2, i);
        lists[i] = list;
    }
    return group;
}

QWidget* CLedDlg::makeWordFields(TVyProject& project) {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    const AddressFieldFactory fields(project);
    // Makes one label and field pair and returns the field, which accept() later reads. The
    // label's buddy is the field's widget, so the shortcut letter in the text leads to the input.
    const auto addRow = [&](int row, const QString& text, const TVyTag& record) {
        auto* label = new QLabel(text, box);
        AddressField* field = fields.create(box);
        field->showRecord(record);
        label->setBuddy(field->widget());
        grid->addWidget(label, row, 0);
        grid->addWidget(field->widget(), row, 1);
        return field;
    };
    ledWord_ = addRow(0, texts::kLedWord, working_.ledWord());
    buttonWord_ = addRow(1, texts::kButtonWord, working_.buttonWord());
    // The empty third column takes the spare width, which keeps the fields next to their labels.
    grid->setColumnStretch(2, 1);
    return box;
}

QWidget* CLedDlg::makeButtons() {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // With the help role the button emits neither accepted nor rejected, so asking for help leaves
    // the dialog open.
    buttons->addButton(makeHelpButton(texts::kHelp, help::kButtonsLeds, buttons),
                       QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CLedDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CLedDlg::reject);
    return buttons;
}

// Both early returns skip QDialog::accept(), so the dialog stays open with the focus on the
// refused field.
void CLedDlg::accept() {
    // The LED word is read by the panel, the button word written; both are
    // plain binary words. The LED word stays stored in the copy when the
    // button word is refused.
    if (!storeAddress(*ledWord_, working_.ledWord(), PLC_ACCESS_READ_ONLY,
                      value_kind::BinaryWord)) {
        ledWord_->focus();
        return;
    }
    if (!storeAddress(*buttonWord_, working_.buttonWord(), PLC_ACCESS_READ_WRITE,
                      value_kind::BinaryWord)) {
        buttonWord_->focus();
        return;
    }
    // The modes and both words go over in one assignment, so the panel never holds a mix of old
    // and new settings.
    panel_.buttonsLeds() = working_;
    QDialog::accept();
}

bool runButtonsLeds(TVyProject& project, TVyPanel& panel, QWidget* parent,
                    const ProjectPlace* place) {
    CLedDlg dialog(project, panel, parent);
    if (place) {
        // Any place other than the button word leads to the LED word.
        AddressField& field = place->field == ProjectPlace::Field::ButtonWord
                                  ? dialog.buttonWordField()
                                  : dialog.ledWordField();
        field.focus();
    }
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace kalvo::editors
