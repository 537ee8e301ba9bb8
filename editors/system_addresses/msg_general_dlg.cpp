/*
 * Edits the line registers, passwords and beeper of a panel through a private copy, setup_. The
 * constructor takes the copy, builds the widgets with each row pointing at its record in it, then
 * fills them and greys out what the model does not have. On OK the values go from the widgets into
 * the copy, and from there to the panel once no field has been refused. The rows share one array,
 * whose order is also the order of storing.
 */
#include "editors/system_addresses/msg_general_dlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>

#include "common/help_topics.h"
#include "common/user_interaction.h"
#include "editors/address_fields/address_field_factory.h"
#include "editors/address_fields/address_store.h"
#include "editors/address_fields/data_type_list.h"
#include "editors/system_addresses/plc_address_help.h"
#include "editors/system_addresses/system_address_diagram.h"
#include "editors/system_addresses/system_address_texts.h"
#include "editors/system_addresses/wrapped_text_button.h"
#include "editors/widgets/help_button.h"
#include "model/project.h"
#include "model/project_place.h"
#include "plcapi/plcapi.h"

namespace kalvo::editors {
namespace {

namespace texts = system_address_texts;

// Five digits are enough for 65535 but also admit 99999, so readLocalPassword still has to check
// the range.
constexpr int kLocalPasswordDigits = 5;
constexpr long kLargestLocalPassword = 65535;

// "Line &One:" as a screen reader says it, for the names of its neighbours.
QString spokenLabel(QString label) {
    return label.remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed();
}

}  // namespace

CMsgGeneralDlg::CMsgGeneralDlg(TVyProject& project, TVyPanel& panel, UserInteraction& ui,
                               QWidget* parent)
    : QDialog(parent),
      project_(project),
      panel_(panel),
      ui_(ui),
      setup_(SystemAddressSetup::of(panel)) {
    setWindowTitle(texts::kTitle);
    setHelpTopic(this, help::kSystemAddresses);

    auto* fields = new QHBoxLayout;
    fields->addWidget(makeLinesGroup(), 3);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(makePasswordGroup());
    rightColumn->addWidget(makeBeeperRow());
    rightColumn->addStretch();
    fields->addLayout(rightColumn, 3);
    // The two columns of fields share the width equally; stretch 0 keeps the buttons at their
    // natural width.
    fields->addWidget(makeButtons(), 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new SystemAddressDiagram(panel.model(),
                                               QString::fromLatin1(project.plc().name.c_str()),
                                               this));
    layout->addLayout(fields);

    // Both calls go through rows_ and the widget pointers, which are null until the make functions
    // above have run.
    showSetup();
    enableForModel();
}

CMsgGeneralDlg::~CMsgGeneralDlg() = default;

// The row keeps the address of `record`, so the caller must pass one that outlives it; the callers
// here pass members of setup_, which lives as long as the dialog.
CMsgGeneralDlg::Row CMsgGeneralDlg::makeRow(QWidget* parent, const QString& label,
                                            TVyTag& record) {
    Row row;
    row.label = new QLabel(label, parent);
    row.field = AddressFieldFactory(project_).create(parent);
    row.label->setBuddy(row.field->widget());
    row.dataType = new CDataTypeComboBox(parent);
    row.record = &record;
    return row;
}

QWidget* CMsgGeneralDlg::makeLinesGroup() {
    auto* group = new QGroupBox(texts::kLinesHeading, this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(texts::kDataTypeColumn, group), 0, 2);
    for (int line = 0; line < kLineRegisterCount; ++line) {
        Row& row = rows_[line] = makeRow(group, texts::kLineLabels[line], setup_.lines[line]);
        // Qt on Linux names a list by its entry, so the line goes into the
        // description as well.
        const QString name = texts::kDataTypeOf.arg(spokenLabel(row.label->text()));
        // For the first line the label "Line &One:" becomes "Line One", and the name "Line One
        // data type".
        row.dataType->setAccessibleName(name);
        row.dataType->setAccessibleDescription(name);
        grid->addWidget(row.label, line + 1, 0);
        grid->addWidget(row.field->widget(), line + 1, 1);
        grid->addWidget(row.dataType, line + 1, 2);
    }
    grid->setColumnStretch(1, 1);
    // Grid row 0 holds the column heading and the lines follow from row 1, so this is the empty
    // row after the last line. It takes the spare height and keeps the lines together at the top.
    grid->setRowStretch(kLineRegisterCount + 1, 1);
    return group;
}

QWidget* CMsgGeneralDlg::makePasswordGroup() {
    auto* group = new QGroupBox(texts::kPasswordHeading, this);
    auto* grid = new QGridLayout(group);

    localPasswordLabel_ = new QLabel(texts::kLocalPassword, group);
    localPassword_ = new QLineEdit(group);
    localPassword_->setMaxLength(kLocalPasswordDigits);
    // Keeps letters and signs out while typing. The pattern also matches an empty text, so an
    // empty field gets as far as readLocalPassword and is refused there.
    localPassword_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), group));
    localPasswordLabel_->setBuddy(localPassword_);
    grid->addWidget(localPasswordLabel_, 0, 0);
    grid->addWidget(localPassword_, 0, 1);

    Row& row = rows_[kPasswordRow] = makeRow(group, texts::kPlcPassword, setup_.plcPassword);
    registerLabel_ = new QLabel(texts::kRegister, group);
    dataTypeLabel_ = new QLabel(texts::kDataType, group);
    dataTypeLabel_->setBuddy(row.dataType);
    grid->addWidget(row.label, 1, 0);
    grid->addWidget(dataTypeLabel_, 1, 2);
    grid->addWidget(registerLabel_, 2, 0);
    grid->addWidget(row.field->widget(), 2, 1);
    grid->addWidget(row.dataType, 2, 2);
    grid->setColumnStretch(1, 1);
    return group;
}

QWidget* CMsgGeneralDlg::makeBeeperRow() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(texts::kEnableBeeper, box);
    beeper_ = new QComboBox(box);
    // The order counts: showSetup and accept both take index 0 as Yes.
    beeper_->addItems({texts::kYes, texts::kNo});
    label->setBuddy(beeper_);
    row->addWidget(label);
    row->addWidget(beeper_);
    row->addStretch();
    return box;
}

QWidget* CMsgGeneralDlg::makeButtons() {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                         Qt::Vertical, this);
    // OK runs this class's accept, which can return with the dialog still open. Cancel runs the
    // inherited reject, and the copy goes away with the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &CMsgGeneralDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CMsgGeneralDlg::reject);
    buttons->addButton(makeHelpButton(texts::kHelp, help::kSystemAddresses, buttons),
                       QDialogButtonBox::HelpRole);

    auto* formatHelp = new WrappedTextButton(texts::kAddressFormatHelp, 9, buttons);
    // Push buttons in a dialog are auto-default in Qt, so Enter would press this one while it has
    // the focus. Switched off, Enter stays with the dialog's default button.
    formatHelp->setAutoDefault(false);
    connectAddressHelp(*formatHelp, project_, ui_);
    buttons->addButton(formatHelp, QDialogButtonBox::HelpRole);
    return buttons;
}

void CMsgGeneralDlg::showSetup() {
    for (Row& row : rows_) {
        row.field->showRecord(*row.record);
        row.dataType->setValueKind(row.record->valueKind());
    }
    // On other models the field stays empty; accept does not read it there.
    if (panel_.model() == panel_model::VyDuoP) {
        localPassword_->setText(QString::number(setup_.localPassword));
    }
    beeper_->setCurrentIndex(setup_.beeper ? 0 : 1);
}

void CMsgGeneralDlg::enableForModel() {
    const int lines = panel_.displayLines();
    for (int line = 0; line < kLineRegisterCount; ++line) {
        const bool used = line < 2 ? line < std::max(lines, 1) : lines >= 4;
        Row& row = rows_[line];
        row.label->setEnabled(used);
        row.field->widget()->setEnabled(used);
        row.dataType->setEnabled(used);
    }
    const bool keypad = panel_.model() == panel_model::VyDuoP;
    // The casts give the list one element type; from a mix of label, edit and combo box pointers
    // the compiler could not deduce it.
    for (QWidget* widget :
         {static_cast<QWidget*>(localPasswordLabel_), static_cast<QWidget*>(localPassword_),
          static_cast<QWidget*>(rows_[kPasswordRow].label), static_cast<QWidget*>(registerLabel_),
          rows_[kPasswordRow].field->widget(), static_cast<QWidget*>(dataTypeLabel_),
          static_cast<QWidget*>(rows_[kPasswordRow].dataType)}) {
        widget->setEnabled(keypad);
    }
}

// Writes `password` only on success. An empty field is no number and gets the first message; 70000
// is a number but above 65535 and gets the second.
bool CMsgGeneralDlg::readLocalPassword(std::int32_t& password) {
    bool isNumber = false;
    const long value = localPassword_->text().toLong(&isNumber);
    const char* refusal = nullptr;
    if (!isNumber) {
        refusal = texts::kEnterInteger;
    } else if (value < 0 || value > kLargestLocalPassword) {
        refusal = texts::kIntegerRange;
    }
    if (refusal) {
        ui_.showError(refusal, MessageIcon::Exclamation);
        // The focus goes back with the whole text selected, so typing replaces the refused entry.
        localPassword_->setFocus(Qt::OtherFocusReason);
        localPassword_->selectAll();
        return false;
    }
    password = static_cast<std::int32_t>(value);
    return true;
}

// Stops at the first row storeAddress turns down and leaves the focus in it. The next OK starts
// again from the first row, so rows stored earlier are simply stored once more.
bool CMsgGeneralDlg::storeRows() {
    // In order; disabled rows too (they hold the records' own addresses).
    // Rows before a refused one keep what was stored in the copy.
    for (Row& row : rows_) {
        if (!storeAddress(*row.field, *row.record, PLC_ACCESS_READ_ONLY,
                          row.dataType->valueKind())) {
            row.field->focus();
            return false;
        }
    }
    return true;
}

// Each early return keeps the dialog open and the panel as it was. The password is checked first,
// so a refused one leaves even the copy untouched.
void CMsgGeneralDlg::accept() {
    const bool keypad = panel_.model() == panel_model::VyDuoP;
    std::int32_t password = 0;
    if (keypad && !readLocalPassword(password)) return;
    // Without a keypad model this is the initial 0, and applyTo hands that to the panel.
    setup_.localPassword = password;
    setup_.beeper = beeper_->currentIndex() == 0;
    if (!storeRows()) return;
    setup_.applyTo(panel_);
    // OK marks the project changed whether or not a value differs from before.
    project_.setChanged(true);
    QDialog::accept();
}

bool runSystemAddressSetup(TVyProject& project, TVyPanel& panel, UserInteraction& ui,
                           QWidget* parent, const ProjectPlace* place) {
    CMsgGeneralDlg dialog(project, panel, ui, parent);
    if (place) {
        const bool password = place->field == ProjectPlace::Field::PlcPasswordRegister;
        const int row = password ? CMsgGeneralDlg::kPasswordRow : std::clamp(place->line, 0, 3);
        dialog.addressField(row).focus();
    }
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace kalvo::editors
