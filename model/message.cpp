/*
 * Holds one message of a panel with its text, level and three data items. The markers in the text
 * decide which items count, and the address list and the written form follow them, with an extra
 * rule for item 1 on set-point panels. write and read share one order of lines and the same
 * conditions, so they must change together. The clipboard form is the same text with other line
 * ends.
 */
#include "message.h"

#include "model/line_reader.h"
#include "model/line_writer.h"
#include "model/message_markers.h"
#include "model/panel.h"

namespace kalvo {

TVyMessage::TVyMessage(TVyPanel& panel)
    : panel_(&panel),
      item1_(panel.project(), panel.defaultUpperLimit(value_kind::BcdWord)),
      item2_(panel.project()),
      item3_(panel.project()) {}

// Built for `panel` first and then filled, so a message copied from another panel belongs to the
// new one.
TVyMessage::TVyMessage(TVyPanel& panel, const TVyMessage& source) : TVyMessage(panel) {
    *this = source;
}

// panel_ is not assigned: the message stays with its own panel, whose model goes on deciding how
// item 1 is treated.
TVyMessage& TVyMessage::operator=(const TVyMessage& other) {
    if (this != &other) {
        number_ = other.number_;
        folder_ = other.folder_;
        level_ = other.level_;
        text_ = other.text_;
        item1_ = other.item1_;
        item2_ = other.item2_;
        item3_ = other.item3_;
        plcMessage_ = other.plcMessage_;
        setPointValue_ = other.setPointValue_;
    }
    return *this;
}

bool TVyMessage::onSetPointPanel() const {
    return panel_->model() == panel_model::VySP;
}

// On a set-point panel the flag alone is enough, without a marker in the text.
bool TVyMessage::dataItem1Present() const {
    return marker::holds(text_, marker::DataItem1) || (onSetPointPanel() && setPointValue_);
}
bool TVyMessage::dataItem2Present() const {
    return marker::holds(text_, marker::DataItem2);
}
bool TVyMessage::dataItem3Present() const {
    return marker::holds(text_, marker::DataItem3);
}

// Must count exactly what visitAddresses visits: items 1 and 3 with a PLC-controlled decimal point
// give 3.
int TVyMessage::addressCount() const {
    int count = 0;
    if (dataItem1Present()) count += item1_.options().plcControlledDecimalPoint ? 2 : 1;
    if (dataItem2Present()) ++count;
    if (dataItem3Present()) ++count;
    return count;
}

// The order of the visits sets the list numbers, with the decimal point's address right after item
// 1.
void TVyMessage::visitAddresses(const AddressVisitor& visit) {
    if (dataItem1Present()) {
        visit(item1_);
        if (item1_.options().plcControlledDecimalPoint) visit(item1_.decimalPointAddress());
    }
    if (dataItem2Present()) visit(item2_);
    if (dataItem3Present()) visit(item3_);
}

void TVyMessage::addToAddressList(AddressList& list) {
    visitAddresses([&list](TVyTag& record) { kalvo::addToAddressList(record, list); });
}

// Does not ask which items are present; each record goes by the list number it holds. Item 1's
// options must be filled in beforehand, because they decide whether the decimal point's address is
// resolved.
void TVyMessage::resolveFromAddressList(const AddressList& list) {
    kalvo::resolveFromAddressList(item1_, list);
    if (item1_.options().plcControlledDecimalPoint) {
        kalvo::resolveFromAddressList(item1_.decimalPointAddress(), list);
    }
    kalvo::resolveFromAddressList(item2_, list);
    kalvo::resolveFromAddressList(item3_, list);
}

void TVyMessage::resetAddresses() {
    item1_.reset();
    item2_.reset();
    item3_.reset();
}

void TVyMessage::write(LineWriter& out) const {
    out.number(number_);
    out.text(text_);
    out.number(plcMessage_);
    // Folder and level lines exist only for local messages, so the line before them tells a reader
    // how to go on.
    if (plcMessage_ == 0) {
        out.number(folder_);
        out.number(level_);
    }
    const bool setPoint = onSetPointPanel();
    if (setPoint) out.flag(setPointValue_);
    // A set-point panel's message has item 1 written even with the flag off, so this test is wider
    // than dataItem1Present().
    if (setPoint || marker::holds(text_, marker::DataItem1)) item1_.write(out);
    if (marker::holds(text_, marker::DataItem2)) item2_.write(out);
    if (marker::holds(text_, marker::DataItem3)) item3_.write(out);
}

// Fills the message as it goes, so after a failure the fields read so far hold the new values. For
// a PLC message folder and level keep their old ones.
bool TVyMessage::read(LineReader& in, UserInteraction& ui) {
    number_ = in.nextNumber();
    text_ = std::string(in.nextLine());
    plcMessage_ = in.nextNumber();
    if (plcMessage_ == 0) {
        folder_ = in.nextNumber();
        level_ = static_cast<std::uint16_t>(in.nextNumber());
    }
    // What follows depends on the text just read and on the panel's model.
    const bool setPoint = onSetPointPanel();
    if (setPoint) setPointValue_ = in.nextNumber() == 1;
    if (setPoint || marker::holds(text_, marker::DataItem1)) {
        if (!item1_.read(in, ui)) return false;
    }
    if (marker::holds(text_, marker::DataItem2) && !item2_.read(in, ui)) return false;
    if (marker::holds(text_, marker::DataItem3) && !item3_.read(in, ui)) return false;
    return true;
}

void TVyMessage::appendTextForm(std::string& text) const {
    LineWriter out(text, LineWriter::kClipboardLineEnd);
    write(out);
}

// Takes one message off the front of `text`, so repeated calls read several in a row. The part
// already read is gone after a failure too.
bool TVyMessage::readTextForm(std::string& text, UserInteraction& ui) {
    LineReader in(text, LineReader::LineEnds::ClipboardLf);
    const bool ok = read(in, ui);
    // The reader looks into `text` itself, so the rest is copied out before `text` is replaced.
    text = std::string(in.rest());
    return ok;
}

bool TVyMessage::equals(const TVyMessage& other) const {
    if (number_ != other.number_ || folder_ != other.folder_ || level_ != other.level_ ||
        setPointValue_ != other.setPointValue_) {
        return false;
    }
    const std::size_t end = text_.find_last_not_of(' ');
    const std::string_view trimmed =
        end == std::string::npos ? std::string_view{} : std::string_view(text_).substr(0, end + 1);
    if (trimmed != other.text_) return false;
    // Items without a marker are not compared, so leftovers in them make no difference. Item 1 on
    // a set-point panel is the exception, as it is written there in every case.
    if ((marker::holds(other.text_, marker::DataItem1) || onSetPointPanel()) &&
        !item1_.equals(other.item1_)) {
        return false;
    }
    if (marker::holds(other.text_, marker::DataItem2) && !item2_.equals(other.item2_)) return false;
    if (marker::holds(other.text_, marker::DataItem3) && !item3_.equals(other.item3_)) return false;
    return plcMessage_ == other.plcMessage_;
}

}  // namespace kalvo
