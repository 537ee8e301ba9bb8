/*
 * Renders a project as plain lines of key and value. projectText writes the system-wide lines,
 * then the PLC's, then each panel's, while the helpers above it turn addresses, modes, data items
 * and messages into words. The lines go through one Lines object that appends to the string being
 * returned, so the order of the calls is the order of the text. PLC names, tag names and addresses
 * are held in the panel's 8-bit characters and become UTF-8 on the way out.
 */
#include "interchange/project_text.h"

#include <array>
#include <cstdio>

#include "interchange/marker_syntax.h"
#include "interchange/message_columns.h"
#include "interchange/panel_characters.h"
#include "model/panel.h"
#include "model/project.h"

namespace kalvo::interchange {
namespace {

// An attribute file starts with a 32-byte identity and a 2-byte length; the
// settings follow.
constexpr std::size_t kAttributeHeader = 34;

// The stored mode is the index, so the order must stay that of the numbers TVyButtonsLeds keeps.
constexpr std::array<const char*, 3> kLedControls = {"By Button", "By Button & Flash", "By PLC"};
constexpr std::array<const char*, 3> kButtonActions = {"Momentary", "Alternate",
                                                       "Panel Set & PLC Release"};

// Holds only a reference, so the string must outlive this object.
class Lines {
  public:
    explicit Lines(std::string& out) : out_(out) {}
    void add(const std::string& key, const std::string& value) { out_ += key + ": " + value + "\n"; }

  private:
    std::string& out_;
};

// Makes blanks at either end of a text visible. Quotation marks inside are not escaped.
std::string quoted(const std::string& utf8Text) {
    return "\"" + utf8Text + "\"";
}

// A mode outside 0 to 2 is given as its number, which also keeps the index inside the array: in
// kLedControls 1 gives "By Button & Flash", 7 gives "7".
std::string modeName(const std::array<const char*, 3>& names, std::int32_t mode) {
    if (mode >= 0 && mode < 3) return names[std::size_t(mode)];
    return std::to_string(mode);
}

// The table depends on the panel's model, so the same kind number is looked up in different words
// for set-point and text panels. A kind without a word still shows as its number.
std::string typeName(const TVyPanel& panel, std::int32_t kind) {
    const std::string word =
        wordOf(panel.isSetPointModel() ? std::span<const Word>(kSetPointTypes)
                                       : std::span<const Word>(kTextPanelTypes),
               kind);
    return word.empty() ? "value kind " + std::to_string(kind) : word;
}

// An address as its record holds it: the address text and, in tag-name
// mode, the tag name in front.
std::string addressText(const TVyTag& tag) {
    // Both must be missing for "none": a tag name without an address still shows.
    if (!tag.hasAddress() && tag.tagName().empty()) return "none";
    std::string text = utf8FromPanel(tag.address());
    if (!tag.tagName().empty()) text = utf8FromPanel(tag.tagName()) + " = " + text;
    return text;
}

std::string wordAddress(const TVyPanel& panel, const TVyTag& tag) {
    return addressText(tag) + " (" + typeName(panel, tag.valueKind()) + ")";
}

// Builds one bracketed list: kind and access are present in every case, the other options only
// when they are switched on.
std::string item1Text(const TVyPanel& panel, const TVyReadWriteTag& item) {
    const auto& options = item.options();
    std::string text = "item 1 " + addressText(item) + " (" + typeName(panel, item.valueKind()) +
                       ", " + wordOf(kAccessWords, options.accessType);
    if (options.rangeGiven) {
        text += ", " + std::to_string(options.lowerLimit) + " to " +
                std::to_string(options.upperLimit);
    }
    if (options.passwordProtected) {
        text += options.localPassword ? ", local password" : ", PLC password";
    }
    // PLC control wins: a fixed number of places that is also stored stays out of the text while
    // it is on.
    if (options.plcControlledDecimalPoint) {
        text += ", decimal point " + addressText(item.decimalPointAddress());
    } else if (options.fixedDecimalPoint != TVyReadWriteTag::kNoFixedDecimalPoint) {
        text += ", " + std::to_string(options.fixedDecimalPoint) + " decimal places";
    }
    return text + ")";
}

// The PLC test comes first, so a folder mark or level still held by a PLC message is not shown.
std::string messageText(const TVyPanel& panel, const TVyMessage& message) {
    std::string text = message.isPlcMessage() ? "PLC"
                       : message.isFolder()   ? "Folder, level " + std::to_string(message.level())
                                              : "Local, level " + std::to_string(message.level());
    text += " " + quoted(markupFromPanelText(message.text()));
    // An item appears only while the message counts it as present. An address left behind in an
    // unused item is not told.
    if (message.dataItem1Present()) text += "; " + item1Text(panel, message.dataItem1());
    if (message.dataItem2Present()) {
        text += "; item 2 " + wordAddress(panel, message.dataItem2());
    }
    if (message.dataItem3Present()) {
        text += "; item 3 " + wordAddress(panel, message.dataItem3());
    }
    return text;
}

// Covers `from` up to but not including `to`, and stops early when there are fewer bytes: 10 and
// 255 give "0a ff".
std::string hexBytes(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to && i < bytes.size(); ++i) {
        // Room for a blank, two digits and the closing zero.
        char hex[4];
        std::snprintf(hex, sizeof hex, text.empty() ? "%02x" : " %02x", bytes[i]);
        text += hex;
    }
    return text;
}

void plcLines(Lines& out, const TVyProject& project, const PlcSettings& settings) {
    const TVyProjectPlc& plc = project.plc();
    const auto& bytes = plc.attributes;
    out.add("PLC", quoted(utf8FromPanel(plc.name)));
    // The first two attribute bytes in decimal, so 1 and 12 give "1:12".
    out.add("PLC codes", bytes.size() >= 2 ? std::to_string(bytes[0]) + ":" + std::to_string(bytes[1])
                                           : "none");
    out.add("PLC encoded address length", std::to_string(plc.encodedAddressLength));
    // Starts at 2 because the line above has told the first two bytes; 32 header bytes remain.
    out.add("PLC attribute header", hexBytes(bytes, 2, kAttributeHeader));
    if (settings.empty()) {
        for (std::size_t i = kAttributeHeader; i < bytes.size(); ++i) {
            out.add("PLC attribute byte " + std::to_string(i), std::to_string(bytes[i]));
        }
        return;
    }
    for (const auto& [name, value] : settings) out.add("PLC setting " + name, value);
}

void panelLines(Lines& out, const TVyPanel& panel) {
    // The port in front of each key keeps the lines of several panels apart.
    const std::string key = "panel " + std::to_string(panel.port()) + ": ";
    out.add(key + "model", panel.modelName().empty() ? std::to_string(panel.model())
                                                     : panel.modelName());
    out.add(key + "beeper", panel.beeperEnabled() ? "on" : "off");
    out.add(key + "first local message number", std::to_string(panel.firstLocalMessageNumber()));
    // Stops at the smaller of the two counts, so a display with more lines than there are
    // registers never indexes past the last register. Keys count from 1.
    for (int line = 0; line < panel.displayLines() && line < kLineRegisterCount; ++line) {
        out.add(key + "line register " + std::to_string(line + 1),
                wordAddress(panel, panel.lineRegisters()[std::size_t(line)]));
    }
    // Function keys and LEDs belong to the text panels, so a set-point panel gets none of these
    // lines.
    if (!panel.isSetPointModel()) {
        const TVyButtonsLeds& keys = panel.buttonsLeds();
        out.add(key + "LED word", addressText(keys.ledWord()));
        out.add(key + "button word", addressText(keys.buttonWord()));
        for (int i = 0; i < TVyButtonsLeds::kCount; ++i) {
            out.add(key + "LED " + std::to_string(i + 1),
                    modeName(kLedControls, keys.ledControl()[i]));
            out.add(key + "button " + std::to_string(i + 1),
                    modeName(kButtonActions, keys.buttonAction()[i]));
        }
    }
    if (panel.model() == panel_model::VyDuoP) {
        out.add(key + "annunciator word", addressText(panel.annunciatorWord()));
    }
    out.add(key + "PLC password register", wordAddress(panel, panel.plcPasswordRegister()));
    out.add(key + "local password", panel.localPassword() != 0 ? "set" : "none");
    out.add(key + "messages", std::to_string(panel.messages().size()));
    // Messages follow the panel's own order. The key holds the message's number and not its
    // position, so an insertion leaves the lines of messages that keep their number as they were.
    for (const TVyMessage& message : panel.messages()) {
        out.add(key + "message " + std::to_string(message.number()), messageText(panel, message));
    }
}

}  // namespace

std::string projectText(const TVyProject& project, const PlcSettings& plcSettings) {
    std::string text;
    Lines out(text);
    out.add("system", project.isMultiPanel() ? "multi-panel" : "single panel");
    if (project.isMultiPanel()) {
        const TVyPortTable& ports = project.portTable();
        // Ports count from 1. Each one gets a line, an unused one as "none", so connecting a panel
        // changes a line and adds none in this table.
        for (int port = 1; port <= kMaxPanels; ++port) {
            const std::string model = panelModelName(ports.model(port));
            out.add("port " + std::to_string(port), model.empty() ? "none" : model);
        }
        out.add("selected port", std::to_string(ports.selectedPort()));
    }
    out.add("tag-name mode", project.tagNameMode() ? "on" : "off");
    if (project.tagNameMode()) out.add("tag map", quoted(utf8FromPanel(project.tagMapPath())));
    plcLines(out, project, plcSettings);
    for (const auto& panel : project.panels()) panelLines(out, *panel);
    return text;
}

}  // namespace kalvo::interchange
