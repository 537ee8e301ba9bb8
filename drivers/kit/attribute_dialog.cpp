/*
 * Builds a Qt dialog from a declarative description and moves attribute bytes between a file and
 * its widgets. The constructor creates the widgets, then loads the file into set_, the working
 * image, and shows it. controls_ ties each control description to its widget, in the order of the
 * description, and the loading, checking and saving steps all walk it. OK checks the number fields
 * first, then collects every control's byte into set_, lets the description's hook adjust it and
 * writes the file.
 */
#include "drivers/kit/attribute_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "common/help_topics.h"
#include "drivers/kit/help_opener.h"
#include "drivers/kit/kit_texts.h"

namespace kalvo::drivers {

// spec and file are kept as references, so both must outlive the dialog. set_ starts as the
// layout's defaults, which gives fillLists() valid bytes before the file is read.
AttributeDialog::AttributeDialog(const AttributeDialogSpec& spec, const AttributeFile& file,
                                 QString path, bool showMessages, const char* helpFile,
                                 std::int32_t helpContext)
    : spec_(spec),
      file_(file),
      path_(std::move(path)),
      helpFile_(helpFile),
      helpContext_(helpContext),
      set_(file.defaults()) {
    // Applies to the dialog's own CDexmor, through which accept() reports a failed save; load()
    // and numbersAreValid() call DexmorShowMessage instead.
    dexmor_.m_bShowMessages = showMessages;
    setObjectName("attributeDialog");
    setWindowTitle(QString::fromLatin1(spec_.title));
    // A host whose F1 key looks for the help topic of the focused window
    // (the desktop program) finds this dialog's page there.
    setProperty(help::kTopicProperty,
                QString::fromStdString(help::pluginTopic(helpFile ? helpFile : "", helpContext)));
    // The widgets must exist before load(), which fills and sets them through controls_.
    buildWidgets();
    load();
}

void AttributeDialog::buildWidgets() {
    auto* top = new QVBoxLayout(this);
    auto* revision = new QLabel(QString::fromLatin1(spec_.revisionText), this);
    revision->setObjectName("revisionLabel");
    top->addWidget(revision);

    auto* mainForm = new QFormLayout;
    top->addLayout(mainForm);
    std::map<std::string, QFormLayout*> groups;

    controls_.reserve(spec_.controls.size());
    for (const ControlSpec& controlSpec : spec_.controls) {
        // Hidden controls get an entry too, so an index in controls_ equals the index in
        // spec_.controls, and their bytes are loaded and saved like the others.
        controls_.push_back(Control{&controlSpec});
        QWidget* widget = createControl(controls_.back());
        if (controlSpec.state == ControlState::Hidden) {
            // Without the explicit hide() Qt would show this child together with the dialog,
            // although it has no row in a form.
            widget->hide();
            continue;
        }
        widget->setEnabled(controlSpec.state != ControlState::Disabled);
        QFormLayout* form = mainForm;
        if (controlSpec.group) {
            // The reference points into the map, so assigning groupForm below also records the new
            // form for later controls of the group. The key is a std::string, so titles match by
            // text, not by pointer. Boxes appear in the order their groups first occur, below the
            // ungrouped controls.
            QFormLayout*& groupForm = groups[controlSpec.group];
            if (!groupForm) {
                auto* box = new QGroupBox(QString::fromLatin1(controlSpec.group), this);
                groupForm = new QFormLayout(box);
                top->addWidget(box);
            }
            form = groupForm;
        }
        form->addRow(QString::fromLatin1(controlSpec.label), widget);
    }

    auto* buttons = new QHBoxLayout;
    top->addLayout(buttons);
    auto addButton = [&](const char* name, const char* caption) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(name);
        buttons->addWidget(button);
        return button;
    };
    QPushButton* ok = addButton("okButton", spec_.okCaption);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &AttributeDialog::accept);
    connect(addButton("cancelButton", spec_.cancelCaption), &QPushButton::clicked, this,
            &AttributeDialog::reject);
    connect(addButton("helpButton", spec_.helpCaption), &QPushButton::clicked, this,
            [this] { showHelp(); });
}

// Sets exactly one of list and number; the other stays null, and the rest of the class tells the
// kinds apart by that.
QWidget* AttributeDialog::createControl(Control& control) {
    QWidget* widget = nullptr;
    if (control.spec->kind == ControlKind::List) {
        control.list = new QComboBox(this);
        widget = control.list;
    } else {
        control.number = new QLineEdit(this);
        widget = control.number;
    }
    widget->setObjectName(QString::fromLatin1(control.spec->objectName));
    return widget;
}

void AttributeDialog::fillLists() {
    for (Control& control : controls_) {
        if (!control.list) continue;
        QComboBox* list = control.list;
        switch (control.spec->fill) {
            case ListFill::Baud:
                // Dexmor fills and selects the baud list in one call, so a rate is needed already
                // here. It comes from the defaults, as load() has not read the file yet; showSet()
                // selects the final one.
                dexmor_.InsertAndSelectBaudrateinCombo(
                    list, dexmor_.ConvertUnsignedChartoBaudEnum(set_[control.spec->offset]));
                dexmor_.RemoveUnwantedBaudRates(list);
                break;
            case ListFill::Parity:
                dexmor_.InsertParityinCombo(list);
                break;
            case ListFill::StopBits:
                dexmor_.InsertStopbitsinCombo(list);
                break;
            case ListFill::DataBits:
                dexmor_.InsertDatabitsInCombo(list);
                break;
            case ListFill::Checksum:
                dexmor_.InsertChecksumTypeInCombo(list);
                break;
            case ListFill::Interface:
                dexmor_.InsertRS232422485inComboBox(list);
                break;
            case ListFill::Entries:
                list->clear();
                // Items go in entry by entry, so an item's index is its index in entries.
                // selectInList() and byteFromList() depend on that.
                for (const ListEntry& entry : control.spec->entries) {
                    list->addItem(QString::fromLatin1(entry.text));
                }
                break;
        }
    }
}

void AttributeDialog::load() {
    fillLists();
    // A path that cannot be opened is no error here: read() leaves the defaults in set_ and the
    // dialog shows them. Failed means the file opened but gave fewer bytes than the layout needs.
    if (file_.read(path_, set_) == AttributeFile::ReadResult::Failed) {
        DexmorShowMessage(kit_texts::kAtrOpenFailed, kit_texts::kAtrFileErrorStyle);
        return;
    }
    showSet();
}

void AttributeDialog::showSet() {
    for (const Control& control : controls_) {
        // The index is not checked, so every control's offset must be below the layout's file
        // length, which is the size of set_.
        const std::uint8_t byte = set_[control.spec->offset];
        if (control.list) {
            selectInList(control, byte);
        } else {
            control.number->setText(QString::number(byte));
        }
    }
}

void AttributeDialog::selectInList(const Control& control, std::uint8_t byte) {
    const ControlSpec& spec = *control.spec;
    switch (spec.fill) {
        case ListFill::Baud:
            dexmor_.InsertAndSelectBaudrateinCombo(control.list,
                                                   dexmor_.ConvertUnsignedChartoBaudEnum(byte));
            dexmor_.RemoveUnwantedBaudRates(control.list);
            return;
        case ListFill::Entries:
            for (std::size_t i = 0; i < spec.entries.size(); ++i) {
                if (spec.entries[i].value == byte) {
                    control.list->setCurrentIndex(static_cast<int>(i));
                    return;
                }
            }
            // A stray byte is replaced once the user confirms: with entry values 0 and 2 and
            // fallbackIndex 0, byte 9 shows the first entry and OK then stores 0.
            control.list->setCurrentIndex(spec.fallbackIndex);
            return;
        default:
            // Dexmor's lists are in code order, so the code is the index.
            control.list->setCurrentIndex(byte < control.list->count() ? byte : 0);
            return;
    }
}

// The reverse of selectInList(). For the Dexmor lists other than baud the index is the code, and
// passing it through the enum and back yields the byte to store. No selection (index -1) counts as
// code 0.
std::uint8_t AttributeDialog::byteFromList(const Control& control) {
    const ControlSpec& spec = *control.spec;
    const int index = control.list->currentIndex();
    const auto code = static_cast<unsigned char>(index < 0 ? 0 : index);
    switch (spec.fill) {
        case ListFill::Baud:
            // The baud rate is asked of the combo box itself, because some rates have been removed
            // and the index need not equal the code.
            return dexmor_.ConvertBaudrateEnumtoUnsignedChar(
                dexmor_.GetBaudrateFromCombo(control.list));
        case ListFill::Parity:
            return dexmor_.ConvertParityEnumtoUnsignedChar(
                dexmor_.ConvertUnsignedChartoParityEnum(code));
        case ListFill::StopBits:
            return dexmor_.ConvertStopEnumtoUnsignedChar(
                dexmor_.ConvertUnsignedChartoStopEnum(code));
        case ListFill::DataBits:
            return dexmor_.ConvertDataEnumtoUnsignedChar(
                dexmor_.ConvertUnsignedChartoDataEnum(code));
        case ListFill::Checksum:
            return dexmor_.ConvertChecksumEnumtoUnsignedChar(
                dexmor_.ConvertUnsignedChartoChecksumEnum(code));
        case ListFill::Interface:
            return dexmor_.ConvertRS232EnumtoUnsignedChar(
                dexmor_.ConvertUnsignedChartoRS232Enum(code));
        case ListFill::Entries:
            break;
    }
    // Also guarantees that entry 0 exists for the last resort below.
    if (spec.entries.empty()) return 0;
    const std::size_t entry = index >= 0 && static_cast<std::size_t>(index) < spec.entries.size()
                                  ? static_cast<std::size_t>(index)
                                  : static_cast<std::size_t>(spec.fallbackIndex);
    // Guards against a fallbackIndex outside the list: with two entries, no selection and
    // fallbackIndex 5, the first entry's value is returned.
    return spec.entries[entry < spec.entries.size() ? entry : 0].value;
}

// Null if the name is unknown or belongs to a list; numbersAreValid() then skips it. The pointer
// refers into controls_, which must not grow while it is in use.
const AttributeDialog::Control* AttributeDialog::findNumber(const char* objectName) const {
    for (const Control& control : controls_) {
        if (control.number && std::strcmp(control.spec->objectName, objectName) == 0) {
            return &control;
        }
    }
    return nullptr;
}

bool AttributeDialog::numbersAreValid(std::vector<int>& values) {
    // The declared order first, then any field it leaves out, in display order.
    std::vector<const Control*> order;
    for (const char* name : spec_.okCheckOrder) {
        if (const Control* control = findNumber(name)) order.push_back(control);
    }
    for (const Control& control : controls_) {
        if (control.number && std::find(order.begin(), order.end(), &control) == order.end()) {
            order.push_back(&control);
        }
    }
    // One slot per control, lists included, so that accept() can use the same index for controls_
    // and values. Slots of lists stay 0.
    values.assign(controls_.size(), 0);
    for (const Control* control : order) {
        bool isInteger = false;
        // Empty text, trailing letters and numbers too large for an int all fail the conversion
        // and get the plain integer message.
        const int value = control->number->text().trimmed().toInt(&isInteger);
        const char* problem = nullptr;
        // Declared outside the branch because problem may point into it until the message has been
        // shown.
        char range[128];
        if (!isInteger) {
            problem = kit_texts::kEnterInteger;
        } else if (value < control->spec->minimum || value > control->spec->maximum) {
            std::snprintf(range, sizeof range, kit_texts::kEnterIntegerBetween,
                          control->spec->minimum, control->spec->maximum);
            problem = range;
        }
        if (problem) {
            DexmorShowMessage(problem, kit_texts::kNumberFieldStyle);
            control->number->setFocus();
            control->number->selectAll();
            return false;
        }
        // Pointer difference gives the display index whatever the checking order: the third
        // control fills values[2].
        values[static_cast<std::size_t>(control - controls_.data())] = value;
    }
    return true;
}

void AttributeDialog::accept() {
    std::vector<int> values;
    // Nothing has been put into set_ yet, so a bad field leaves the dialog open with the loaded
    // bytes intact.
    if (!numbersAreValid(values)) return;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const Control& control = controls_[i];
        // The cast keeps only the low eight bits, so a number field's range must stay within 0 to
        // 255; 256 would be stored as 0.
        set_[control.spec->offset] =
            control.list ? byteFromList(control) : static_cast<std::uint8_t>(values[i]);
    }
    // Runs after the loop so that it sees every edited byte. The header is stamped again in
    // write(), so header changes made here do not reach the file.
    if (spec_.beforeSave) spec_.beforeSave(set_);
    if (!file_.write(path_, set_)) {
        dexmor_.VyAfxMessageBox(spec_.saveFailureText, spec_.saveFailureStyle);
    }
    QDialog::accept();
}

void AttributeDialog::reject() {
    // Only accept() puts edits into set_, so this writes the loaded bytes, with stray codes
    // already normalised by read(), or the defaults if there was no file to open.
    if (spec_.cancelRewritesFile) file_.write(path_, set_);
    QDialog::reject();
}

// F1 reaches the dialog from any control that does not use the key itself.
void AttributeDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        showHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

// A null helpFile_ is allowed; openPluginHelp() turns it into an empty name.
void AttributeDialog::showHelp() const {
    openPluginHelp(helpFile_, helpContext_);
}

}  // namespace kalvo::drivers
