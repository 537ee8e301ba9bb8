/*
 * Shows one set-point message in widgets and turns the widgets back into a message on request.
 * load() fills the fields and clears the pending flag; user changes go through edited(), which
 * sets the flag and refreshes the enabled fields and the preview. collect() checks everything and
 * replaces the caller's message only when all of it passes. The pane keeps the loaded number but
 * no pointer to the message, so the caller hands the message in each time. A wish for another
 * number is only signalled; the fields change when load() is called.
 */
#include "editors/setpoints/setpoint_edit_pane.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/user_interaction.h"
#include "editors/address_fields/address_field.h"
#include "editors/address_fields/address_field_factory.h"
#include "editors/address_fields/address_store.h"
#include "editors/setpoints/setpoint_message.h"
#include "editors/setpoints/setpoint_preview.h"
#include "editors/setpoints/setpoint_text_validator.h"
#include "editors/setpoints/setpoint_texts.h"
#include "model/message.h"
#include "model/panel_catalog.h"

namespace kalvo::editors {

using namespace setpoint;
namespace {

constexpr int kNumberDigits = 3;
// Eight digits hold a typed value to 99999999 at most, which fits the 32-bit limits that collect()
// stores.
constexpr int kValueDigits = 8;

QString latin(const char* text) {
    return QString::fromLatin1(text);
}

// The buddy lets the label's mnemonic key move the focus to the field, so the field must exist
// before its label.
QLabel* labelFor(const char* text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(latin(text), parent);
    label->setBuddy(buddy);
    return label;
}

QLineEdit* numberField(const QString& name, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    // The pattern accepts an empty field, so the user can clear it before typing a new value;
    // checkRange() refuses it later. A minus sign cannot be typed.
    field->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,%1}").arg(kValueDigits)), field));
    field->setMaxLength(kValueDigits);
    // Room for eight digits, not the whole row.
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("000000000000")));
    return field;
}

// An empty field gives nothing rather than 0, so callers can tell a missing value from a typed
// zero.
std::optional<std::int64_t> numberIn(const QLineEdit* field) {
    bool ok = false;
    const qlonglong value = field->text().toLongLong(&ok);
    return ok ? std::optional<std::int64_t>(value) : std::nullopt;
}

}  // namespace

// The widgets come first, then the layouts, then the connections. The closing load() touches
// nearly all the fields, so it has to stay last.
SetPointEditPane::SetPointEditPane(const AddressFieldFactory& fields, UserInteraction& ui,
                                   QWidget* parent)
    : QWidget(parent), ui_(ui) {
    number_ = new QComboBox(this);
    number_->setObjectName(QStringLiteral("number"));
    number_->setEditable(true);
    // Without this, Enter could add the typed number to the list and break the rule that entry n -
    // 1 stands for number n.
    number_->setInsertPolicy(QComboBox::NoInsert);
    // Number 7 is entry 6 and reads "007"; showLoadedNumber() relies on this order.
    for (int n = 1; n <= kMaxMessagesPerPanel; ++n)
        number_->addItem(QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')));
    number_->lineEdit()->setMaxLength(kNumberDigits);
    // Empty text and "000" pass here; whoever reads typedNumber() has to check the range.
    number_->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), number_));
    number_->lineEdit()->installEventFilter(this);
    // The list's typing field is a control of its own for a screen reader.
    number_->lineEdit()->setAccessibleName(
        latin(setpoint_text::kNumberLabel).remove(QLatin1Char('&')));
    selectButton_ = new QPushButton(latin(setpoint_text::kSelect), this);
    // An auto-default button in a dialog takes over the Enter key while it has the focus.
    selectButton_->setAutoDefault(false);

    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("text"));
    text_->setMaxLength(panelModelInfo(panel_model::VySP).charactersPerLine);
    // The pointer is kept because load() must tell the validator about each loaded text.
    textValidator_ = new SetPointTextValidator(text_);
    text_->setValidator(textValidator_);
    length_ = new QLabel(this);
    length_->setObjectName(QStringLiteral("length"));

    minimum_ = numberField(QStringLiteral("minimum"), this);
    maximum_ = numberField(QStringLiteral("maximum"), this);

    displayMethod_ = new QComboBox(this);
    displayMethod_->setObjectName(QStringLiteral("displayMethod"));
    // The entries follow the table order, because the current row is compared with kReadWriteRow
    // and kReadOnlyRow.
    for (const char* method : kDisplayMethods) displayMethod_->addItem(latin(method));
    dataType_ = new QComboBox(this);
    dataType_->setObjectName(QStringLiteral("dataType"));
    // The row serves as an index into kSetPointDataTypes, so the list must not be sorted or
    // extended by itself.
    for (const SetPointDataType& type : kSetPointDataTypes) dataType_->addItem(latin(type.text));
    decimalPoint_ = new QComboBox(this);
    decimalPoint_->setObjectName(QStringLiteral("decimalPoint"));
    // Rows 0 to 8: none, one to seven fixed places, variable.
    for (int row = 0; row <= kVariableDecimalPointRow; ++row)
        decimalPoint_->addItem(decimalPointEntry(row));

    valueAddress_ = fields.create(this);
    valueAddress_->widget()->setObjectName(QStringLiteral("valueAddress"));
    decimalPointAddress_ = fields.create(this);
    decimalPointAddress_->widget()->setObjectName(QStringLiteral("decimalPointAddress"));

    preview_ = new SetPointPreview(this);

    // Layout: the number and text beside the preview, then the value's
    // settings in a row of labelled lists, then the two addresses.
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(number_);
    numberRow->addWidget(selectButton_);
    numberRow->addStretch();
    auto* textColumn = new QVBoxLayout;
    textColumn->addWidget(text_);
    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(new QLabel(latin(setpoint_text::kMessageLength), this));
    lengthRow->addWidget(length_);
    lengthRow->addStretch();
    textColumn->addLayout(lengthRow);

    auto* head = new QGridLayout;
    head->addWidget(labelFor(setpoint_text::kNumberLabel, number_, this), 0, 0);
    head->addLayout(numberRow, 0, 1);
    head->addWidget(labelFor(setpoint_text::kTextLabel, text_, this), 1, 0, Qt::AlignTop);
    head->addLayout(textColumn, 1, 1);
    head->setColumnStretch(1, 1);
    // The empty third row takes the spare height and keeps the number and the text at the top.
    head->setRowStretch(2, 1);

    auto* top = new QHBoxLayout;
    top->addLayout(head, 3);
    top->addWidget(preview_, 2);

    auto* range = new QGroupBox(latin(setpoint_text::kRangeGroup), this);
    auto* rangeLayout = new QGridLayout(range);
    rangeLayout->addWidget(labelFor(setpoint_text::kMinimum, minimum_, range), 0, 0);
    rangeLayout->addWidget(minimum_, 0, 1);
    rangeLayout->addWidget(labelFor(setpoint_text::kMaximum, maximum_, range), 1, 0);
    rangeLayout->addWidget(maximum_, 1, 1);
    rangeLayout->setColumnStretch(2, 1);

    auto* lists = new QGridLayout;
    const std::pair<const char*, QWidget*> columns[] = {
        {setpoint_text::kDisplayMethod, displayMethod_},
        {setpoint_text::kDataType, dataType_},
        {setpoint_text::kDecimalPoint, decimalPoint_},
    };
    int column = 0;
    for (const auto& [text, list] : columns) {
        lists->addWidget(labelFor(text, list, this), 0, column, Qt::AlignBottom);
        lists->addWidget(list, 1, column, Qt::AlignTop);
        ++column;
    }
    // After the loop `column` is 3, so the range group stands to the right of the three lists and
    // spans both their label and entry rows.
    lists->addWidget(range, 0, column, 2, 1);
    lists->setColumnStretch(column, 1);

    auto* addresses = new QGridLayout;
    addresses->addWidget(labelFor(setpoint_text::kValueAddress, valueAddress_->widget(), this), 0,
                         0);
    addresses->addWidget(valueAddress_->widget(), 0, 1);
    addresses->addWidget(
        labelFor(setpoint_text::kDecimalPointAddress, decimalPointAddress_->widget(), this), 0, 2);
    addresses->addWidget(decimalPointAddress_->widget(), 0, 3);
    addresses->setColumnStretch(1, 1);
    addresses->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addLayout(lists);
    layout->addLayout(addresses);

    connect(selectButton_, &QPushButton::clicked, this, &SetPointEditPane::selectRequested);
    // activated and textEdited report only what the user does, so the setters called in load() do
    // not mark the message as changed.
    connect(number_, &QComboBox::activated, this, &SetPointEditPane::selectRequested);
    connect(text_, &QLineEdit::textEdited, this, &SetPointEditPane::edited);
    // textChanged also fires when the text is set by code, so the length follows that as well.
    connect(text_, &QLineEdit::textChanged, this, &SetPointEditPane::updateLength);
    connect(minimum_, &QLineEdit::textEdited, this, &SetPointEditPane::edited);
    connect(maximum_, &QLineEdit::textEdited, this, &SetPointEditPane::edited);
    connect(displayMethod_, &QComboBox::activated, this, &SetPointEditPane::edited);
    connect(dataType_, &QComboBox::activated, this, &SetPointEditPane::typeChosen);
    connect(decimalPoint_, &QComboBox::activated, this, &SetPointEditPane::edited);
    valueAddress_->onEdited([this] { edited(); });
    decimalPointAddress_->onEdited([this] { edited(); });

    load(1, nullptr);
}

// A null message means a number without one: the fields then get the defaults of the first data
// type, with the range from 0 to its top value.
void SetPointEditPane::load(int number, const TVyMessage* message) {
    loadedNumber_ = number;
    showLoadedNumber();

    const TVyTag empty;
    if (message) {
        const TVyReadWriteTag& item = message->dataItem1();
        const QString text = widgetText(message->text());
        // The validator learns the loaded text before the field receives it.
        textValidator_->setLoadedText(text);
        text_->setText(text);
        // An item without a stored range shows 0 up to the top value of its data type.
        const std::int32_t upper =
            item.options().rangeGiven ? item.options().upperLimit : topValue(item.valueKind());
        minimum_->setText(
            QString::number(item.options().rangeGiven ? item.options().lowerLimit : 0));
        maximum_->setText(QString::number(upper));
        displayMethod_->setCurrentIndex(displayMethodRow(item.options().accessType));
        dataType_->setCurrentIndex(dataTypeRow(item.valueKind()));
        decimalPoint_->setCurrentIndex(decimalPointOf(item).row());
        // The decimal point address shows only for a variable point; otherwise the field is
        // emptied, so an unused address in the item stays out of sight.
        valueAddress_->showRecord(item);
        decimalPointAddress_->showRecord(
            item.options().plcControlledDecimalPoint ? item.decimalPointAddress() : empty);
    } else {
        textValidator_->setLoadedText({});
        text_->clear();
        minimum_->setText(QStringLiteral("0"));
        // Row 0 matches the data type selected just below; the two must change together.
        maximum_->setText(QString::number(topValueOfRow(0)));
        displayMethod_->setCurrentIndex(kReadWriteRow);
        dataType_->setCurrentIndex(0);
        decimalPoint_->setCurrentIndex(kNoDecimalPointRow);
        valueAddress_->showRecord(empty);
        decimalPointAddress_->showRecord(empty);
    }
    // Cleared after the fields are filled, so nothing set off by filling them can leave the
    // message pending.
    pending_ = false;
    // These read the lists and fields set above, so they have to follow them.
    updateEnabling();
    updateLength();
    updatePreview();
}

// Leading zeros do no harm: "007" gives 7. An empty field gives nothing, and "000" gives 0, which
// is no valid message number.
std::optional<int> SetPointEditPane::typedNumber() const {
    bool ok = false;
    const int number = number_->currentText().trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

void SetPointEditPane::showLoadedNumber() {
    const int number = loadedNumber_;
    // The index goes first, because setting it replaces the typed text. Number 5 selects entry 4
    // and reads "005"; a number outside the list selects no entry, and only the next line makes it
    // visible.
    number_->setCurrentIndex(number >= 1 && number <= kMaxMessagesPerPanel ? number - 1 : -1);
    number_->setEditText(QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')));
}

void SetPointEditPane::focusNumber() {
    number_->setFocus(Qt::OtherFocusReason);
    number_->lineEdit()->selectAll();
}

// The order of the checks decides which field gets the focus: range, value address, then decimal
// point address. A failed check leaves both the message and the pending flag as they were.
bool SetPointEditPane::collect(TVyMessage& message) {
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;
    if (!checkRange(minimum, maximum)) return false;

    // All writing goes to a copy, because the address is stored before later checks can still
    // fail.
    TVyMessage candidate = message;
    TVyReadWriteTag& item = candidate.dataItem1();
    const std::int32_t kind = kSetPointDataTypes[std::size_t(dataTypeRowShown())].valueKind;
    const std::int32_t access = displayMethod_->currentIndex() == kReadOnlyRow
                                    ? access_type::ReadOnly
                                    : access_type::ReadWrite;
    if (!storeAddress(*valueAddress_, item, access, kind)) {
        valueAddress_->focus();
        return false;
    }
    TVyReadWriteTag::Options& options = item.options();
    const DecimalPointChoice decimalPoint = decimalPointChoiceOfRow(decimalPoint_->currentIndex());
    // The two kinds of decimal point exclude each other: a variable point clears the fixed places,
    // and a fixed point or none empties the address. The item therefore never leaves here with
    // both.
    if (decimalPoint.variable) {
        if (!storeAddress(*decimalPointAddress_, item.decimalPointAddress(), access_type::ReadWrite,
                          value_kind::BcdWord)) {
            decimalPointAddress_->focus();
            return false;
        }
        options.fixedDecimalPoint = TVyReadWriteTag::kNoFixedDecimalPoint;
    } else {
        item.decimalPointAddress().reset();
        options.fixedDecimalPoint = decimalPoint.fixedPlaces > 0
                                        ? std::uint16_t(decimalPoint.fixedPlaces)
                                        : TVyReadWriteTag::kNoFixedDecimalPoint;
    }
    options.plcControlledDecimalPoint = decimalPoint.variable;
    options.accessType = access;
    // The range is stored for read-only items too, so the next load() shows these limits and not
    // the defaults.
    options.rangeGiven = true;
    // The casts lose nothing: checkRange() has held both values between 0 and a top value that is
    // itself 32-bit.
    options.lowerLimit = std::int32_t(minimum);
    options.upperLimit = std::int32_t(maximum);
    candidate.setText(modelText(text_->text()));
    candidate.setSetPointValue(true);
    candidate.setPlcMessage(true);
    message = candidate;
    pending_ = false;
    return true;
}

// Writes the two results only when both fields pass. Equal limits are accepted.
bool SetPointEditPane::checkRange(std::int64_t& minimum, std::int64_t& maximum) {
    const std::int64_t top = topValueOfRow(dataTypeRowShown());
    // Returns false so that a failed check can report, focus the field and leave in one statement.
    const auto refuse = [this](QLineEdit* field, std::int64_t low, std::int64_t high) {
        ui_.showError(modelText(latin(setpoint_text::kRangeFormat).arg(low).arg(high)),
                      MessageIcon::Exclamation);
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        return false;
    };
    const auto low = numberIn(minimum_);
    if (!low || *low < 0 || *low > top) return refuse(minimum_, 0, top);
    const auto high = numberIn(maximum_);
    // The typed minimum is the lower bound here: with minimum 100 and maximum 50, the message
    // names 100 as the smallest value allowed.
    if (!high || *high < *low || *high > top) return refuse(maximum_, *low, top);
    minimum = *low;
    maximum = *high;
    return true;
}

// A list without a selection reports -1, which would index the type table out of bounds; it counts
// as row 0.
int SetPointEditPane::dataTypeRowShown() const {
    return std::max(0, dataType_->currentIndex());
}

// Only what the user does comes here; load() shows a message by itself.
void SetPointEditPane::edited() {
    pending_ = true;
    updateEnabling();
    updatePreview();
}

// Any choice in the type list, even of the same type again, sets the maximum to that type's top
// value; the minimum stays. Setting the text by code does not emit textEdited, so edited() is
// called here, after the new maximum is in place for the preview to read.
void SetPointEditPane::typeChosen() {
    maximum_->setText(
        QString::number(topValueOfRow(dataTypeRowShown())));
    edited();
}

// Disabled fields keep their text, so switching to read only and back brings the typed range back,
// and collect() reads it in either state.
void SetPointEditPane::updateEnabling() {
    const bool readWrite = displayMethod_->currentIndex() == kReadWriteRow;
    minimum_->setEnabled(readWrite);
    maximum_->setEnabled(readWrite);
    decimalPointAddress_->widget()->setEnabled(decimalPoint_->currentIndex() ==
                                               kVariableDecimalPointRow);
}

void SetPointEditPane::updateLength() {
    length_->setText(QString::number(text_->text().size()));
}

// The maximum serves as the sample value. While that field is empty, the top value of the data
// type stands in, so the preview still has a number to show.
void SetPointEditPane::updatePreview() {
    const auto maximum = numberIn(maximum_);
    const std::int64_t value =
        maximum ? *maximum : topValueOfRow(dataTypeRowShown());
    // The text takes the same conversion as in collect(), so the preview gets the bytes that would
    // be stored.
    preview_->showMessage(
        modelText(text_->text()),
        sampleDisplayValue(value, decimalPointChoiceOfRow(decimalPoint_->currentIndex())));
}

bool SetPointEditPane::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the number list selects that number instead of closing the
    // dialog through its default button.
    if (watched == number_->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit selectRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SetPointEditPane::focusField(ProjectPlace::Field field) {
    switch (field) {
        case ProjectPlace::Field::Item1:
            valueAddress_->focus();
            return;
        case ProjectPlace::Field::Item1DecimalPoint:
            decimalPointAddress_->focus();
            return;
        // Places without a field of their own here lead to the message text.
        default:
            text_->setFocus(Qt::OtherFocusReason);
            return;
    }
}

}  // namespace kalvo::editors
