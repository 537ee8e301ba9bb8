/*
 * Provides the form groups in which a message's data items are edited: a read-only group with
 * address and data type, and a read-write group that adds limits, access, password and decimal
 * point. show() fills the fields from a record. The read-only group writes back through store(),
 * while the read-write group offers its values through getters. Both send edited() on user input,
 * and the read-write group first brings dependent fields into line, so a listener sees a
 * consistent state.
 */
#include "editors/messages/data_item_groups.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "editors/address_fields/address_field.h"
#include "editors/address_fields/address_field_factory.h"
#include "editors/address_fields/address_store.h"
#include "editors/address_fields/data_type_list.h"
#include "editors/messages/message_texts.h"
#include "model/read_write_tag.h"

namespace kalvo::editors {
namespace {

namespace texts = message_texts;

// Several groups share label texts ("PLC Address:", "Data Type:"); a screen
// reader tells the fields apart by their group.
void nameInGroup(QWidget* field, const QString& group, const QString& label) {
    // Drops the mnemonic marks, which would otherwise be part of the spoken name: group "Item"
    // with "&Data Type:" becomes "Item Data Type:".
    QString plain = label;
    plain.remove(QLatin1Char('&'));
    field->setAccessibleName(group + QLatin1Char(' ') + plain);
}

QLabel* labelFor(const char* text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    // The buddy link lets a mnemonic in the label's text move the focus to the field.
    label->setBuddy(buddy);
    return label;
}

QLineEdit* limitField(QWidget* parent) {
    auto* field = new QLineEdit(parent);
    // Signs and digits only; the range is checked when the edit is accepted.
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,7}")), field));
    // Seven digits and a sign. Such a number fits 32 bits, so the conversion in wholeNumber()
    // cannot overflow on typed text.
    field->setMaxLength(8);
    const QFontMetrics metrics(field->font());
    field->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("0000000")) + 12);
    return field;
}

// Gives nothing for an empty field or a lone "-", both of which the validator lets the user type;
// callers must handle that case.
std::optional<std::int32_t> wholeNumber(const QLineEdit* field) {
    bool ok = false;
    const int value = field->text().trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}

}  // namespace

std::int32_t topValue(std::int32_t kind) {
    // The largest unsigned 16-bit number for a binary word, four decimal digits for the rest.
    return kind == value_kind::BinaryWord ? 65535 : 9999;
}

ReadOnlyItemGroup::ReadOnlyItemGroup(const QString& title, const QString& addressLabel,
                                     const AddressFieldFactory& fields, QWidget* parent)
    : QGroupBox(title, parent),
      address_(fields.create(this)),
      dataType_(new CDataTypeComboBox(this)) {
    auto* layout = new QGridLayout(this);
    // The temporary Latin-1 bytes live until the end of this statement, which is enough because
    // labelFor() copies them into a QString.
    layout->addWidget(labelFor(addressLabel.toLatin1().constData(), address_->widget(), this), 0,
                      0);
    layout->addWidget(address_->widget(), 0, 1);
    layout->addWidget(labelFor(texts::kDataType, dataType_, this), 0, 2);
    layout->addWidget(dataType_, 0, 3);
    layout->addWidget(new QLabel(QString::fromLatin1(texts::kManualDecimalNote), this), 1, 0, 1, 4);
    layout->setColumnStretch(1, 1);
    nameInGroup(address_->widget(), title, addressLabel);
    nameInGroup(dataType_, title, texts::kDataType);
    address_->onEdited([this] { emit edited(); });
    // activated comes from the user's choice alone, so show() can set the list without reporting
    // an edit.
    connect(dataType_, &QComboBox::activated, this, &ReadOnlyItemGroup::edited);
}

void ReadOnlyItemGroup::show(const TVyTag& item) {
    address_->showRecord(item);
    dataType_->setValueKind(item.valueKind());
}

void ReadOnlyItemGroup::reset() {
    show(TVyTag());
}

// Stores address and data type, with access fixed to read-only. On failure the focus goes to the
// address field and the result is false, so the caller can keep the form open.
bool ReadOnlyItemGroup::store(TVyTag& item) {
    if (storeAddress(*address_, item, access_type::ReadOnly, dataType_->valueKind())) return true;
    address_->focus();
    return false;
}

ReadWriteItemGroup::ReadWriteItemGroup(const AddressFieldFactory& fields, bool passwordModel,
                                       QWidget* parent)
    : QGroupBox(QString::fromLatin1(texts::kItem1Group), parent),
      passwordModel_(passwordModel),
      address_(fields.create(this)),
      dataType_(new CDataTypeComboBox(this)),
      minimum_(limitField(this)),
      maximum_(limitField(this)),
      access_(new QComboBox(this)),
      password_(new QCheckBox(QString::fromLatin1(texts::kPassword), this)),
      local_(new QRadioButton(QString::fromLatin1(texts::kPasswordLocal), this)),
      plc_(new QRadioButton(QString::fromLatin1(texts::kPasswordPlc), this)),
      decimalPointBox_(new QCheckBox(QString::fromLatin1(texts::kDecimalPoint), this)),
      decimalPoint_(fields.create(this)) {
    // The order matters: show() and accessType() take index 1 as read-only.
    access_->addItem(QString::fromLatin1(texts::kReadWrite));
    access_->addItem(QString::fromLatin1(texts::kReadOnly));
    const QString group = title();

    auto* layout = new QGridLayout(this);
    layout->addWidget(labelFor(texts::kItem1Address, address_->widget(), this), 0, 0);
    layout->addWidget(address_->widget(), 0, 1, 1, 3);
    layout->addWidget(labelFor(texts::kItem1DataType, dataType_, this), 0, 4);
    layout->addWidget(dataType_, 0, 5);

    layout->addWidget(labelFor(texts::kMin, minimum_, this), 1, 0);
    layout->addWidget(minimum_, 1, 1);
    layout->addWidget(labelFor(texts::kMax, maximum_, this), 1, 2);
    layout->addWidget(maximum_, 1, 3);
    layout->addWidget(labelFor(texts::kAccess, access_, this), 1, 4);
    layout->addWidget(access_, 1, 5);

    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(password_);
    passwordRow->addSpacing(12);
    passwordRow->addWidget(local_);
    passwordRow->addWidget(plc_);
    passwordRow->addStretch(1);
    layout->addLayout(passwordRow, 2, 0, 1, 6);

    auto* decimalRow = new QHBoxLayout;
    decimalRow->addWidget(decimalPointBox_);
    decimalRow->addSpacing(12);
    auto* decimalLabel = labelFor(texts::kDecimalPointAddress, decimalPoint_->widget(), this);
    decimalRow->addWidget(decimalLabel);
    decimalRow->addWidget(decimalPoint_->widget(), 1);
    layout->addLayout(decimalRow, 3, 0, 1, 6);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 1);

    nameInGroup(address_->widget(), group, texts::kItem1Address);
    nameInGroup(dataType_, group, texts::kItem1DataType);
    nameInGroup(decimalPoint_->widget(), QStringLiteral("Decimal Point"),
                texts::kDecimalPointAddress);
    // The two choices of the password source name their group.
    local_->setAccessibleName(QStringLiteral("Password source Local"));
    plc_->setAccessibleName(QStringLiteral("Password source PLC"));

    address_->onEdited([this] { emit edited(); });
    // The check box is adjusted before edited() goes out, so listeners do not read a box that
    // disagrees with the address.
    decimalPoint_->onEdited([this] {
        followDecimalPointAddress();
        emit edited();
    });
    connect(dataType_, &QComboBox::activated, this, [this](int index) {
        followDataType(index);
        emit edited();
    });
    // textEdited, like clicked and activated here, is not sent for changes made by code, so
    // filling these fields in show() or followDataType() does not report edits.
    connect(minimum_, &QLineEdit::textEdited, this, &ReadWriteItemGroup::edited);
    connect(maximum_, &QLineEdit::textEdited, this, &ReadWriteItemGroup::edited);
    connect(access_, &QComboBox::activated, this, &ReadWriteItemGroup::edited);
    connect(password_, &QCheckBox::clicked, this, [this] {
        updatePasswordChoice();
        emit edited();
    });
    connect(local_, &QRadioButton::clicked, this, &ReadWriteItemGroup::edited);
    connect(plc_, &QRadioButton::clicked, this, &ReadWriteItemGroup::edited);
    connect(decimalPointBox_, &QCheckBox::clicked, this, [this](bool on) {
        emit decimalPointToggled(on);
        emit edited();
    });
    // Starts with default values and disabled, until the owner reports an item through
    // setItemPresent().
    reset();
    setItemPresent(false);
}

void ReadWriteItemGroup::show(const TVyReadWriteTag& item) {
    const auto& options = item.options();
    address_->showRecord(item);
    dataType_->setValueKind(item.valueKind());
    // Read back from the list, so followDataType() later compares with the kind that is really on
    // display.
    shownKind_ = dataType_->valueKind();
    minimum_->setText(QString::number(options.lowerLimit));
    maximum_->setText(QString::number(options.upperLimit));
    access_->setCurrentIndex(options.accessType == access_type::ReadOnly ? 1 : 0);
    password_->setChecked(options.passwordProtected);
    (options.localPassword ? local_ : plc_)->setChecked(true);
    decimalPointBox_->setChecked(options.plcControlledDecimalPoint);
    // Without PLC control a blank record clears the field, so the address of an item shown earlier
    // does not linger.
    if (options.plcControlledDecimalPoint) {
        decimalPoint_->showRecord(item.decimalPointAddress());
    } else {
        decimalPoint_->showRecord(TVyTag());
    }
    updatePasswordChoice();
}

void ReadWriteItemGroup::reset() {
    // A fresh item built with 9999, the top value of a BCD word.
    show(TVyReadWriteTag(nullptr, topValue(value_kind::BcdWord)));
}

void ReadWriteItemGroup::setItemPresent(bool present) {
    present_ = present;
    setEnabled(present);
    // Renews the fields' own enabled states, so switching the group on does not open password
    // choices that should stay closed.
    updatePasswordChoice();
}

void ReadWriteItemGroup::updatePasswordChoice() {
    password_->setEnabled(passwordModel_);
    // The local or PLC choice needs both a model with passwords and a checked box. On other models
    // the check mark itself is kept, so passwordProtected() still reports what the item held.
    const bool choice = passwordModel_ && password_->isChecked();
    local_->setEnabled(choice);
    plc_->setEnabled(choice);
}

void ReadWriteItemGroup::followDataType(int index) {
    const std::int32_t kind = index == 1 ? value_kind::BinaryWord : value_kind::BcdWord;
    // A maximum at the old kind's top follows the type: from BCD to binary, 9999 becomes 65535,
    // while 500 stays as typed. An empty field is left alone. The comparison needs the old
    // shownKind_, so that is updated afterwards.
    if (const auto max = wholeNumber(maximum_); max && *max >= topValue(shownKind_)) {
        maximum_->setText(QString::number(topValue(kind)));
    }
    shownKind_ = kind;
}

void ReadWriteItemGroup::followDecimalPointAddress() {
    const bool holdsText = !splitFieldText(decimalPoint_->fieldText()).address.empty();
    // Typing the first character of an address checks the box and clearing the address unchecks
    // it. Further characters change nothing, so the signal goes out once per change. It is sent by
    // hand because setChecked() does not trigger clicked.
    if (holdsText != decimalPointBox_->isChecked()) {
        decimalPointBox_->setChecked(holdsText);
        emit decimalPointToggled(holdsText);
    }
}

// Nothing when the field holds no whole number; the range is not checked here.
std::optional<std::int32_t> ReadWriteItemGroup::minimum() const {
    return wholeNumber(minimum_);
}

std::optional<std::int32_t> ReadWriteItemGroup::maximum() const {
    return wholeNumber(maximum_);
}

std::int32_t ReadWriteItemGroup::valueKind() const {
    return dataType_->valueKind();
}

std::int32_t ReadWriteItemGroup::accessType() const {
    return access_->currentIndex() == 1 ? access_type::ReadOnly : access_type::ReadWrite;
}

bool ReadWriteItemGroup::passwordProtected() const {
    return password_->isChecked();
}

bool ReadWriteItemGroup::localPassword() const {
    return local_->isChecked();
}

bool ReadWriteItemGroup::decimalPointChecked() const {
    return decimalPointBox_->isChecked();
}

void ReadWriteItemGroup::setDecimalPointChecked(bool checked) {
    // Sends neither decimalPointToggled() nor edited(), so the owner can set the box in answer to
    // a signal without starting a loop.
    decimalPointBox_->setChecked(checked);
}

void ReadWriteItemGroup::focusMinimum() {
    minimum_->setFocus();
    // Selects the old value, so typing replaces it at once.
    minimum_->selectAll();
}

void ReadWriteItemGroup::focusMaximum() {
    maximum_->setFocus();
    maximum_->selectAll();
}

}  // namespace kalvo::editors
