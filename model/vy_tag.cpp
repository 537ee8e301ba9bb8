/*
 * Holds one PLC address record and carries it between text lines, the clipboard and the project's
 * plug-in. The clipboard pair goes through the virtual write() and read(), so a derived record's
 * own lines travel along. Reading stores only the value kind and the texts; the descriptor that
 * equals() compares is filled by assignAddress() or revalidate(), both of which need a plug-in for
 * a non-empty address.
 */
#include "vy_tag.h"

#include <algorithm>

#include "common/vy_exception.h"
#include "model/line_reader.h"
#include "model/line_writer.h"
#include "model/model_texts.h"
#include "model/plc_services.h"
#include "model/project.h"
#include "model/text_format.h"

namespace kalvo {

std::int32_t value_kind::byteWidth(std::int32_t kind) {
    if (kind == BcdWord || kind == BinaryWord) return 2;
    if (kind == BcdDouble || kind == BinaryDouble) return 4;
    return 0;
}

TVyTag::TVyTag(TVyProject* project) : project_(project) {}

TVyTag& TVyTag::operator=(const TVyTag& other) {
    if (this != &other) {
        listNumber_ = other.listNumber_;
        valueKind_ = other.valueKind_;
        address_ = other.address_;
        tagName_ = other.tagName_;
        descriptor_ = other.descriptor_;
    }
    return *this;
}

void TVyTag::reset() {
    valueKind_ = value_kind::BcdWord;
    address_.clear();
    tagName_.clear();
}

void TVyTag::write(LineWriter& out) const {
    writeTagLines(out);
}

bool TVyTag::read(LineReader& in, UserInteraction&) {
    readTagLines(in);
    return true;
}

std::string TVyTag::accessText() const {
    return model_texts::kAccessRead;
}

void TVyTag::writeTagLines(LineWriter& out) const {
    out.text(model_texts::kTagFirstLine);
    out.number(valueKind_);
    std::string line = address_;
    line += '\t';
    line += tagName_;
    out.text(line);
}

void TVyTag::readTagLines(LineReader& in) {
    in.nextLine();  // a fixed text nobody looks at
    // Checked before anything is stored, so an unknown kind throws with the tag's own fields
    // unchanged.
    const std::int32_t kind = in.nextNumber();
    if (!value_kind::isKnown(kind)) {
        throw TVyException(model_texts::kUnknownValueTypeId,
                           fillIn(model_texts::kUnknownValueType, "%1", kind));
    }
    valueKind_ = kind;
    // For D100, a tab and Pump, the tab is found at 4, giving address "D100" and tag name "Pump".
    // writeTagLines() puts the tab in even for an empty name, so reading such a line clears the
    // old name.
    const std::string_view line = in.nextLine();
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
        address_ = std::string(line);  // the tag name stays as it was
    } else {
        address_ = std::string(line.substr(0, tab));
        tagName_ = std::string(line.substr(tab + 1));
    }
}

void TVyTag::appendTextForm(std::string& text) const {
    LineWriter out(text, LineWriter::kClipboardLineEnd);
    write(out);
}

bool TVyTag::readTextForm(std::string& text, UserInteraction& ui) {
    LineReader in(text, LineReader::LineEnds::ClipboardLf);
    const bool ok = read(in, ui);
    // Leaves only what follows this record, so repeated calls can read records laid end to end.
    // This happens even when read() returned false.
    text = std::string(in.rest());
    return ok;
}

bool TVyTag::assignAddress(std::string text, std::int32_t access, bool keepText) {
    if (text.empty()) {
        address_.clear();
        return true;
    }
    PlcPlugin* plugin = project_ ? project_->plugin() : nullptr;
    if (!plugin) return false;
    // The plug-in works on a copy of the descriptor and on the by-value text, so a refusal leaves
    // both members as they were.
    AddressDescriptor candidate = descriptor_;
    if (!plugin->validateAndNormalise(candidate, text, access, valueKind_, keepText)) return false;
    descriptor_ = std::move(candidate);
    address_ = std::move(text);
    return true;
}

bool TVyTag::revalidate() {
    if (address_.empty()) return true;
    PlcPlugin* plugin = project_ ? project_->plugin() : nullptr;
    return plugin && plugin->revalidate(descriptor_, address_, valueKind_);
}

bool TVyTag::equals(const TVyTag& other) const {
    if (address_.empty() && other.address_.empty()) return true;
    if (valueKind_ != other.valueKind_) return false;
    // The largest size_t means no limit: std::min then picks the block's own size. With a PLC
    // length of 4, two 6-byte blocks compare by their first 4 bytes, while blocks of 3 and 4 bytes
    // differ because std::equal also compares the range lengths.
    std::size_t length = static_cast<std::size_t>(-1);
    if (project_ && project_->plc().encodedAddressLength > 0) {
        length = static_cast<std::size_t>(project_->plc().encodedAddressLength);
    }
    // A block shorter than the PLC's length compares only as far as it goes,
    // so two blocks of different lengths are never equal by accident.
    const auto mine = descriptor_.encoded();
    const auto theirs = other.descriptor_.encoded();
    const auto myEnd = mine.begin() + static_cast<std::ptrdiff_t>(std::min(length, mine.size()));
    const auto theirEnd =
        theirs.begin() + static_cast<std::ptrdiff_t>(std::min(length, theirs.size()));
    return std::equal(mine.begin(), myEnd, theirs.begin(), theirEnd);
}

}  // namespace kalvo
