/*
 * Searches a project's panels for a text and lists each hit with its place. The text is first
 * tried as a PLC address: AddressKey asks the plug-in through a probe tag and keeps the address
 * text and encoded block it gets back. Search then walks each panel, handing address records to
 * address() and messages to message(), and both pass their hits to add(). add() reads panel_ and
 * message_, so panel_ must be set before a hit is added.
 */
#include "project_search.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "model/message_markers.h"
#include "model/project.h"
#include "quiet_address_check.h"

namespace kalvo {
namespace {

using Field = ProjectPlace::Field;

unsigned char folded(char c) {
    return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
}

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    // std::search finds an empty part at the start of every text, so without this line an empty
    // text would match everywhere.
    if (part.empty()) return false;
    const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                   [](char a, char b) { return folded(a) == folded(b); });
    return found != text.end();
}

std::string shownText(std::string_view text) {
    std::string shown(text);
    std::transform(shown.begin(), shown.end(), shown.begin(), marker::shownAs);
    return shown;
}

// The search text as a PLC address of the project, when its plug-in takes
// it: its rebuilt text and its encoded block.
class AddressKey {
  public:
    AddressKey(TVyProject& project, std::string_view text) : project_(project), text_(text) {
        // A refused probe could otherwise show a message for each combination tried.
        const QuietAddressCheck quiet;
        // The kind and access only matter to what the plug-in accepts; the
        // first combination it takes gives the address.
        for (const std::int32_t access : {access_type::ReadOnly, access_type::ReadWrite}) {
            // Every kind from BcdWord to BinaryDouble is tried with read-only access before
            // read-write access begins. When none is taken, canonical_ stays empty and matches()
            // falls back to looking for the text as a part.
            for (std::int32_t kind = value_kind::BcdWord; kind <= value_kind::BinaryDouble;
                 ++kind) {
                TVyTag probe(&project);
                probe.setValueKind(kind);
                if (!probe.assignAddress(text_, access, project.tagNameMode())) continue;
                canonical_ = probe.address();
                encoded_ = encodedOf(probe);
                return;
            }
        }
    }

    bool matches(const TVyTag& tag) const {
        if (!tag.hasAddress()) return false;
        if (!canonical_) return containsIgnoringCase(tag.address(), text_);
        // Equal texts settle it at once; different spellings still match when they encode to the
        // same bytes. An empty block is no match, since tags without a valid descriptor would
        // otherwise look alike.
        if (tag.address() == *canonical_) return true;
        const auto encoded = encodedOf(tag);
        return !encoded.empty() && encoded == encoded_;
    }

  private:
    std::vector<std::uint8_t> encodedOf(const TVyTag& tag) const {
        if (!tag.descriptor().isValid()) return {};
        auto bytes = tag.descriptor().encoded();
        const auto length = project_.plc().encodedAddressLength;
        // Only the first encodedAddressLength bytes are compared: with a length of 4, a block of
        // 10 bytes is cut to 4. A length of 0 or less leaves the block whole.
        if (length > 0 && bytes.size() > static_cast<std::size_t>(length)) bytes.resize(length);
        return bytes;
    }

    TVyProject& project_;
    std::string text_;
    std::optional<std::string> canonical_;
    std::vector<std::uint8_t> encoded_;
};

class Search {
  public:
    Search(TVyProject& project, std::string_view text) : text_(text), key_(project, text) {}

    void panel(const TVyPanel& panel) {
        panel_ = &panel;
        const bool setPoint = panel.isSetPointModel();
        const bool keypad = panel.model() == panel_model::VyDuoP;
        for (int line = 0; line < panel.displayLines(); ++line) {
            address(panel.lineRegisters()[line], place(Field::LineRegister, -1, line));
        }
        if (!setPoint) {
            address(panel.buttonsLeds().ledWord(), place(Field::LedWord));
            address(panel.buttonsLeds().buttonWord(), place(Field::ButtonWord));
        }
        if (keypad) {
            address(panel.annunciatorWord(), place(Field::AnnunciatorWord));
            address(panel.plcPasswordRegister(), place(Field::PlcPasswordRegister));
        }
        const auto& messages = panel.messages();
        for (int index = 0; index < static_cast<int>(messages.size()); ++index) {
            message(messages[index], index);
        }
    }

    std::vector<SearchHit> hits;

  private:
    ProjectPlace place(Field field, int messageIndex = -1, int line = 0) const {
        ProjectPlace at;
        at.port = panel_->port();
        at.field = field;
        at.messageIndex = messageIndex;
        at.line = line;
        return at;
    }

    void message(const TVyMessage& message, int index) {
        // While message_ is set, add() stamps hits with the message's number; it is cleared at the
        // end so that the next panel's own addresses carry none.
        message_ = &message;
        const std::string shown = shownText(message.text());
        if (containsIgnoringCase(shown, text_)) add(place(Field::MessageText, index), SearchHit::Match::Text, shown);
        // On a set-point panel the first item is searched even when the message does not mark it
        // as present.
        if (message.dataItem1Present() || panel_->isSetPointModel()) {
            address(message.dataItem1(), place(Field::Item1, index));
            if (message.dataItem1().options().plcControlledDecimalPoint) {
                address(message.dataItem1().decimalPointAddress(),
                        place(Field::Item1DecimalPoint, index));
            }
        }
        if (message.dataItem2Present()) address(message.dataItem2(), place(Field::Item2, index));
        if (message.dataItem3Present()) address(message.dataItem3(), place(Field::Item3, index));
        message_ = nullptr;
    }

    void address(const TVyTag& tag, const ProjectPlace& at) {
        if (key_.matches(tag)) add(at, SearchHit::Match::Address, tag.address());
        if (containsIgnoringCase(tag.tagName(), text_)) add(at, SearchHit::Match::TagName, tag.tagName());
    }

    void add(const ProjectPlace& at, SearchHit::Match match, std::string found) {
        SearchHit hit;
        hit.place = at;
        hit.match = match;
        hit.found = std::move(found);
        hit.panelModel = panel_->model();
        if (message_) {
            hit.messageNumber = message_->number();
            hit.plcMessage = message_->isPlcMessage();
        }
        hits.push_back(std::move(hit));
    }

    std::string text_;
    AddressKey key_;
    const TVyPanel* panel_ = nullptr;
    const TVyMessage* message_ = nullptr;
};

}  // namespace

std::vector<SearchHit> searchProject(TVyProject& project, std::string_view text) {
    if (text.empty()) return {};
    Search search(project, text);
    for (const auto& panel : project.panels()) search.panel(*panel);
    // A plain return would copy the hits, because they are a member of a local object and not the
    // object itself.
    return std::move(search.hits);
}

}  // namespace kalvo
