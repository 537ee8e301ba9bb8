/*
 * Builds the widget for the panel-wide settings and turns what the user left in it back into data.
 * The constructor fills the fields from the panel's first line register and beeper flag, then
 * records what the fields show as a baseline. changed() compares the fields with that baseline,
 * while prepareSelection() and beeperEnabled() hand the results to the caller. Nothing here writes
 * to the panel. The option check box governs the address part: it enables the two fields, decides
 * whether an address is stored and decides where the focus goes.
 */
#include "editors/setpoints/setpoint_panel_settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editors/address_fields/address_field.h"
#include "editors/address_fields/address_field_factory.h"
#include "editors/address_fields/address_store.h"
#include "editors/address_fields/data_type_list.h"
#include "editors/setpoints/setpoint_texts.h"
#include "editors/widgets/read_only_field.h"
#include "model/panel.h"

namespace kalvo::editors {
namespace {

QString latin(const char* text) {
    return QString::fromLatin1(text);
}

// A static text in which "&&" stands for "&" (it has no access key).
QLabel* plainText(const char* text, QWidget* parent) {
    // A QLabel without a buddy gives "&" no special meaning, so "Up && Down" would show both
    // characters; here it becomes "Up & Down".
    return new QLabel(latin(text).replace(QStringLiteral("&&"), QStringLiteral("&")), parent);
}

}  // namespace

SetPointPanelSettings::SetPointPanelSettings(const TVyPanel& panel,
                                             const AddressFieldFactory& fields, QWidget* parent)
    : QWidget(parent) {
    // The panel must have at least one line register. The reference is only read, so building the
    // widget leaves the panel as it was.
    const TVyTag& selection = panel.lineRegisters()[0];

    auto* selectionBox = new QGroupBox(this);
    option_ = new QCheckBox(latin(setpoint_text::kSelectionOption), selectionBox);
    option_->setObjectName(QStringLiteral("selectionOption"));
    address_ = fields.create(selectionBox);
    address_->widget()->setObjectName(QStringLiteral("selectionAddress"));
    dataType_ = new CDataTypeComboBox(selectionBox);
    dataType_->setObjectName(QStringLiteral("selectionDataType"));
    auto* addressLabel = new QLabel(latin(setpoint_text::kSelectionAddress), selectionBox);
    // The "&" in the label's text works as an access key only with a buddy, which then receives
    // the focus.
    addressLabel->setBuddy(address_->widget());
    auto* typeLabel = new QLabel(latin(setpoint_text::kSelectionDataType), selectionBox);
    typeLabel->setBuddy(dataType_);

    auto* selectionLayout = new QGridLayout(selectionBox);
    auto* heading = plainText(setpoint_text::kMethodsHeading, selectionBox);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    selectionLayout->addWidget(heading, 0, 0, 1, 3);
    selectionLayout->addWidget(plainText(setpoint_text::kMethodOne, selectionBox), 1, 0, 1, 3);
    selectionLayout->addWidget(plainText(setpoint_text::kMethodTwo, selectionBox), 2, 0, 1, 3);
    selectionLayout->addWidget(option_, 3, 0, 1, 3);
    selectionLayout->addWidget(addressLabel, 4, 0);
    selectionLayout->addWidget(address_->widget(), 4, 1);
    selectionLayout->addWidget(typeLabel, 5, 0);
    selectionLayout->addWidget(dataType_, 5, 1, Qt::AlignLeft);
    selectionLayout->setColumnStretch(1, 1);

    auto* beeperBox = new QGroupBox(latin(setpoint_text::kBeeper), this);
    beeperYes_ = new QRadioButton(latin(setpoint_text::kYes), beeperBox);
    beeperNo_ = new QRadioButton(latin(setpoint_text::kNo), beeperBox);
    auto* beeperLayout = new QHBoxLayout(beeperBox);
    beeperLayout->addWidget(beeperYes_);
    beeperLayout->addWidget(beeperNo_);
    beeperLayout->addStretch();

    count_ = makeReadOnlyField(QString(), this);
    count_->setObjectName(QStringLiteral("count"));
    count_->setAlignment(Qt::AlignRight);
    // Room for five digits plus 16 pixels for frame and margins: with digits 7 pixels wide the
    // field is at most 51 pixels wide.
    count_->setMaximumWidth(count_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    auto* countLabel = new QLabel(latin(setpoint_text::kCount), this);
    countLabel->setBuddy(count_);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(countLabel);
    countRow->addWidget(count_);

    auto* side = new QVBoxLayout;
    side->addWidget(beeperBox);
    side->addLayout(countRow);
    side->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(selectionBox, 1);
    layout->addLayout(side);

    // A stored address is what marks the option as on; there is no separate flag for it.
    initialOption_ = selection.hasAddress();
    option_->setChecked(initialOption_);
    address_->showRecord(selection);
    dataType_->setValueKind(selection.valueKind());
    (panel.beeperEnabled() ? beeperYes_ : beeperNo_)->setChecked(true);
    // The baseline for address and data type is read back from the widgets, not from the tag. If a
    // field shows a record in another form than the stored one, that alone does not count as a
    // change.
    initialFieldText_ = address_->fieldText();
    initialDataType_ = dataType_->valueKind();
    initialBeeper_ = panel.beeperEnabled();

    // Connected after the fields are filled, and toggled would stay silent anyway if the box
    // remained unchecked, so the first call is made by hand.
    connect(option_, &QCheckBox::toggled, this, &SetPointPanelSettings::updateEnabling);
    updateEnabling();
}

void SetPointPanelSettings::setMessageCount(int count) {
    count_->setText(QString::number(count));
}

// Works on the caller's tag, so the caller can drop the result if a later check fails. With the
// option off, the text in the address field is neither checked nor stored.
bool SetPointPanelSettings::prepareSelection(TVyTag& selection) {
    if (!option_->isChecked()) {
        selection.reset();
        return true;
    }
    if (!storeAddress(*address_, selection, access_type::ReadOnly, dataType_->valueKind())) {
        address_->focus();
        return false;
    }
    return true;
}

bool SetPointPanelSettings::beeperEnabled() const {
    // The two radio buttons share a parent and exclude each other, and the constructor checks one
    // of them, so asking one button is enough.
    return beeperYes_->isChecked();
}

// Compares values instead of noting edits: an address that is altered and then typed back as it
// was counts as unchanged.
bool SetPointPanelSettings::changed() const {
    return option_->isChecked() != initialOption_ || address_->fieldText() != initialFieldText_ ||
           dataType_->valueKind() != initialDataType_ || beeperEnabled() != initialBeeper_;
}

// Disabling keeps the contents, so ticking the option again brings back the address and data type
// entered before.
void SetPointPanelSettings::updateEnabling() {
    address_->widget()->setEnabled(option_->isChecked());
    dataType_->setEnabled(option_->isChecked());
}

void SetPointPanelSettings::focusSelection() {
    // A disabled widget cannot take the focus, so with the option off the check box gets it
    // instead.
    if (option_->isChecked()) {
        address_->focus();
    } else {
        option_->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace kalvo::editors
