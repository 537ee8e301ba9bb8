/*
 * Shows one message in edit fields and writes it back once the whole edit has passed its checks.
 * load fills the fields, user changes set pending_ through markPending, and acceptEdit reads and
 * checks the fields, builds a candidate copy and assigns it to the message in one step. The
 * markers in the text decide which data items exist: they switch the item groups on and off, and
 * storeItems resets the records of absent items. message_ is a plain pointer that the pane does
 * not own, so another record or null must be loaded before the shown one is destroyed.
 */
#include "editors/messages/message_text_pane.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/user_interaction.h"
#include "editors/address_fields/address_field.h"
#include "editors/address_fields/address_store.h"
#include "editors/messages/data_item_groups.h"
#include "editors/messages/marker_text.h"
#include "editors/messages/message_lists.h"
#include "editors/messages/message_preview.h"
#include "editors/messages/message_texts.h"
#include "editors/messages/parsed_rich_edit.h"
#include "model/message_markers.h"
#include "model/panel.h"

namespace kalvo::editors {
namespace {

namespace texts = message_texts;

QLabel* labelFor(const char* text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    // With a buddy set, the label's shortcut letter moves the focus to the field.
    label->setBuddy(buddy);
    return label;
}

}  // namespace

MessageTextPane::MessageTextPane(MessageLists& lists, const AddressFieldFactory& fields,
                                 UserInteraction& ui, QWidget* parent)
    : QWidget(parent),
      lists_(lists),
      ui_(ui),
      number_(new QLineEdit(this)),
      text_(new CParsedRichEdit(this)),
      length_(new QLabel(this)),
      accept_(new QPushButton(QString::fromLatin1(texts::kAccept), this)),
      preview_(new MessagePreview(lists.panel().model(), this)),
      item1_(new ReadWriteItemGroup(fields, lists.panel().model() == panel_model::VyDuoP, this)),
      item2_(new ReadOnlyItemGroup(QString::fromLatin1(texts::kItem2Group),
                                   QString::fromLatin1(texts::kItem2Address), fields, this)),
      item3_(new ReadOnlyItemGroup(QString::fromLatin1(texts::kItem3Group),
                                   QString::fromLatin1(texts::kItem3Address), fields, this)) {
    // A coarse filter for typing. It lets 0 through, which load shows for tree messages; the range
    // that really applies depends on the lists and is tested in checkNumber.
    number_->setValidator(new QIntValidator(0, 99999, number_));
    number_->setMaxLength(5);
    number_->setMaximumWidth(number_->fontMetrics().horizontalAdvance(QStringLiteral("000000")) +
                             16);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a field could
    // then press Accept.
    accept_->setAutoDefault(false);

    auto* top = new QGridLayout;
    top->addWidget(labelFor(texts::kMessageNumber, number_, this), 0, 0);
    top->addWidget(number_, 0, 1, Qt::AlignLeft);
    top->addWidget(labelFor(texts::kMessageText, text_, this), 1, 0);
    top->addWidget(text_, 1, 1);
    auto* underText = new QHBoxLayout;
    underText->addWidget(length_);
    underText->addStretch(1);
    underText->addWidget(accept_);
    top->addLayout(underText, 2, 1);
    top->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(preview_);
    layout->addWidget(item1_);
    layout->addWidget(item2_);
    layout->addWidget(item3_);
    layout->addStretch(1);

    connect(text_, &CParsedRichEdit::lengthChanged, this, [this](int length) {
        length_->setText(QString::asprintf(texts::kLengthFormat, length));
    });
    connect(text_, &CParsedRichEdit::itemPresenceChanged, this, [this](int item, bool present) {
        if (item == 1) item1_->setItemPresent(present);
        if (item == 2) item2_->setEnabled(present);
        if (item == 3) item3_->setEnabled(present);
    });
    // The box and the point in the text follow each other: a point deleted from the text clears
    // the box here, and a toggled box goes to followDecimalPoint.
    connect(text_, &CParsedRichEdit::decimalPointRemoved, this,
            [this] { item1_->setDecimalPointChecked(false); });
    connect(text_, &CParsedRichEdit::displayChanged, this, &MessageTextPane::showPreview);
    connect(text_, &CParsedRichEdit::edited, this, &MessageTextPane::markPending);
    connect(text_, &CParsedRichEdit::acceptRequested, this, &MessageTextPane::acceptRequested);
    connect(number_, &QLineEdit::textEdited, this, &MessageTextPane::markPending);
    connect(item1_, &ReadWriteItemGroup::edited, this, &MessageTextPane::markPending);
    connect(item1_, &ReadWriteItemGroup::decimalPointToggled, this,
            &MessageTextPane::followDecimalPoint);
    connect(item2_, &ReadOnlyItemGroup::edited, this, &MessageTextPane::markPending);
    connect(item3_, &ReadOnlyItemGroup::edited, this, &MessageTextPane::markPending);
    // The answer of acceptEdit is for callers that must know whether they may go on; on a click it
    // is dropped, as a refused edit has already been reported.
    connect(accept_, &QPushButton::clicked, this, [this] { acceptEdit(); });
    // Comes last, when the widgets and connections exist. Until a message is loaded, the number,
    // the text and Accept are disabled.
    load(nullptr);
}

void MessageTextPane::markPending() {
    // Signals raised while load fills the fields are not edits by the user, and without a message
    // there is nothing to accept.
    if (loading_ || !message_) return;
    pending_ = true;
    emit editPending();
}

void MessageTextPane::followDecimalPoint(bool on) {
    // The text may refuse the point. The box is then cleared again so that it does not claim a
    // point the text lacks.
    if (text_->setDecimalPoint(on)) return;
    item1_->setDecimalPointChecked(false);
    ui_.showError(texts::kZ005);
}

void MessageTextPane::showPreview() {
    if (!message_) {
        preview_->clear();
        return;
    }
    preview_->showText(text_->markerText(), text_->caretIndex(), message_->isFolder());
}

// Drops an edit that is still pending, so a caller who wants to keep it must call acceptEdit
// first. message_ is set before the fields are filled, because showPreview may run on their
// signals and reads it.
void MessageTextPane::load(TVyMessage* message) {
    loading_ = true;
    message_ = message;
    const bool plc = message && message->isPlcMessage();
    number_->setEnabled(plc);
    // A tree message has no number of its own to edit, as saving numbers the tree anew, so the
    // disabled field shows 0.
    number_->setText(QString::number(plc ? message->number() : 0));
    text_->setEnabled(message != nullptr);
    accept_->setEnabled(message != nullptr);
    if (!message) {
        text_->load({}, lists_.panel().charactersPerLine(), false);
        item1_->reset();
        item2_->reset();
        item3_->reset();
    } else {
        const int characters = lists_.panel().charactersPerLine();
        const bool folder = message->isFolder();
        // The groups are filled before the text, so that presence signals from loading the text
        // meet groups that already hold this message.
        item1_->show(message->dataItem1());
        item2_->show(message->dataItem2());
        item3_->show(message->dataItem3());
        // A folder name gets one character less, because the display puts a lead character before
        // it: of 20 characters, 19 are left for the name.
        text_->load(message->text(), folder ? characters - 1 : characters, !folder);
        // The box follows the text: a stored flag without its place (or a
        // place without the flag) is shown as the text has it.
        item1_->setDecimalPointChecked(marker_edit::hasDecimalPoint(text_->markerText()));
    }
    showPreview();
    pending_ = false;
    loading_ = false;
}

// Stops at the first field that does not hold a number, reports it and puts the focus there. The
// three results may be used only when the answer is true.
bool MessageTextPane::readNumbers(int& number, int& minimum, int& maximum) {
    auto notANumber = [this](auto focus) {
        ui_.show({texts::kNotANumber, MessageIcon::Exclamation, MessageButtons::Ok, {}, {}});
        focus();
        return false;
    };
    bool whole = true;
    // An empty field also fails the conversion. For a tree message the field is not read: the
    // number is 0 and `whole` stays true.
    number = message_->isPlcMessage() ? number_->text().trimmed().toInt(&whole) : 0;
    if (!whole) {
        return notANumber([this] {
            number_->setFocus();
            number_->selectAll();
        });
    }
    const auto min = item1_->minimum();
    if (!min) return notANumber([this] { item1_->focusMinimum(); });
    const auto max = item1_->maximum();
    if (!max) return notANumber([this] { item1_->focusMaximum(); });
    minimum = *min;
    maximum = *max;
    return true;
}

bool MessageTextPane::checkNumber(int number) {
    // Puts the old number back and selects it, so the field never keeps a refused number.
    auto refuse = [this] {
        number_->setText(QString::number(message_->number()));
        number_->setFocus();
        number_->selectAll();
        return false;
    };
    // The ceiling shrinks as the tree grows: with 10 tree entries out of 256, 246 passes and 247
    // is refused. The message itself is left out of the search for duplicates, or its unchanged
    // number would count as used.
    if (number < 1 || number > lists_.highestAllowedPlcNumber() ||
        lists_.plcNumberUsed(number, message_)) {
        ui_.showError(texts::kM002);
        return refuse();
    }
    // The caution is shown only for a number that differs from the stored one; an answer other
    // than Yes counts as a refusal.
    if (number != message_->number() && ui_.ask(texts::kNumberCaution, MessageButtons::YesNo,
                                                MessageIcon::Question) != MessageAnswer::Yes) {
        return refuse();
    }
    return true;
}

bool MessageTextPane::acceptEdit() {
    // Nothing is loaded, so nothing stands in the way of the caller, and the answer is true.
    if (!message_) return true;
    int number = 0, minimum = 0, maximum = 0;
    if (!readNumbers(number, minimum, maximum)) return false;
    const std::int32_t top = topValue(item1_->valueKind());
    if (minimum < 0 || minimum > top) {
        ui_.showError(texts::kT003);
        item1_->focusMinimum();
        return false;
    }
    // Equal limits are allowed: with minimum 10, a maximum of 5 is refused and 10 passes. The
    // minimum is already known to be within range here.
    if (maximum < minimum || maximum > top) {
        ui_.showError(texts::kT003);
        item1_->focusMaximum();
        return false;
    }
    // Asked after the limits, so that the user does not confirm a new number for an edit that the
    // limits would stop.
    if (message_->isPlcMessage() && !checkNumber(number)) return false;

    // All changes go into a copy. A refusal further down then leaves the stored message as it was,
    // and the fields keep what was typed.
    TVyMessage candidate(*message_);
    if (message_->isPlcMessage()) candidate.setNumber(number);
    candidate.setText(text_->markerText());
    // These options are set before the addresses are counted, because the count looks at the
    // password options: a protected item 1 without a local password needs one more address for the
    // panel.
    auto& options = candidate.dataItem1().options();
    options.plcControlledDecimalPoint = item1_->decimalPointChecked();
    options.passwordProtected = item1_->passwordProtected();
    options.localPassword = item1_->localPassword();
    // Counts both lists with the candidate standing in for the stored message, so its old
    // addresses are not counted along with the new ones.
    if (lists_.addressCount(message_, &candidate) > kMaxAddressesPerPanel) {
        ui_.show({texts::kT001, MessageIcon::Information, MessageButtons::Ok, {}, {}});
        text_->setFocus();
        return false;
    }
    // Limits and access type belong to item 1 and are taken over only when the text has its
    // marker; otherwise storeItems resets the item.
    if (marker::holds(candidate.text(), marker::DataItem1)) {
        options.lowerLimit = minimum;
        options.upperLimit = maximum;
        options.accessType = item1_->accessType();
        options.rangeGiven = true;
    }
    if (!storeItems(candidate)) return false;

    *message_ = candidate;
    // A receiver of accepted may load another message and so change message_. The local pointer
    // keeps the accepted one, which is then loaded again to show the stored values and clear
    // pending_. It must still exist after the signal.
    TVyMessage* stored = message_;
    emit accepted(stored);
    load(stored);
    return true;
}

// Data item 1 with its decimal point, then items 2 and 3; absent items are
// reset so that no stale address stays behind a text that lost its markers.
bool MessageTextPane::storeItems(TVyMessage& candidate) {
    const std::string& text = candidate.text();
    TVyReadWriteTag& item1 = candidate.dataItem1();
    if (marker::holds(text, marker::DataItem1)) {
        if (!storeAddress(item1_->address(), item1, item1_->accessType(), item1_->valueKind())) {
            item1_->address().focus();
            return false;
        }
        // The decimal point has an address of its own, stored as a read-only BCD word whatever
        // access and value kind the item has. With the option off, an address left from before is
        // reset.
        if (item1.options().plcControlledDecimalPoint) {
            if (!storeAddress(item1_->decimalPointAddress(), item1.decimalPointAddress(),
                              access_type::ReadOnly, value_kind::BcdWord)) {
                item1_->decimalPointAddress().focus();
                return false;
            }
        } else {
            item1.decimalPointAddress().reset();
        }
    } else {
        item1.reset();
    }
    const struct {
        char marker;
        ReadOnlyItemGroup* group;
        TVyTag& record;
    } readOnly[] = {{marker::DataItem2, item2_, candidate.dataItem2()},
                    {marker::DataItem3, item3_, candidate.dataItem3()}};
    // A failure can leave the candidate partly filled; acceptEdit then returns without assigning
    // it to the message.
    for (const auto& item : readOnly) {
        if (!marker::holds(text, item.marker)) {
            item.record.reset();
        } else if (!item.group->store(item.record)) {
            return false;
        }
    }
    return true;
}

// Moves the focus within the message already shown, so the right message has to be loaded first. A
// place that names none of the item fields leads to the text.
void MessageTextPane::focusField(ProjectPlace::Field field) {
    switch (field) {
        case ProjectPlace::Field::Item1:
            item1_->address().focus();
            return;
        case ProjectPlace::Field::Item1DecimalPoint:
            item1_->decimalPointAddress().focus();
            return;
        case ProjectPlace::Field::Item2:
            item2_->address().focus();
            return;
        case ProjectPlace::Field::Item3:
            item3_->address().focus();
            return;
        default:
            text_->setFocus(Qt::OtherFocusReason);
            return;
    }
}

}  // namespace kalvo::editors
