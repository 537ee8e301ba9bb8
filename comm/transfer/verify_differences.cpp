/*
 * Compares two projects field by field and words the mismatches as lines of text, the PC's value
 * first. The comparison descends from listDifferences through the panels to their messages, data
 * items, buttons and LEDs, and ends with the PLC. One Differences collector is handed down by
 * reference, so the lines come out in the order the fields are visited. Panels and messages are
 * paired by index, not looked up by number or name. VerifyTarget prepares the PC side: for a
 * multi-panel project it builds a temporary project around the current panel.
 */
#include "comm/transfer/verify_differences.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "model/message_markers.h"
#include "model/panel.h"
#include "model/project.h"

namespace kalvo {
namespace {

// Bytes outside printable ASCII (the data-item markers) as \xNN.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // char may be signed, so a marker such as 0xFF could read as -1; the range test and the
        // %02X below need 255.
        const auto byte = static_cast<unsigned char>(c);
        // The quote and the backslash are escaped too, which keeps the output unambiguous: a quote
        // inside the text comes out as \x22 and cannot be taken for the closing one.
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            out += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        }
    }
    return out + "\"";
}

std::string addressText(const TVyTag& tag) {
    if (!tag.hasAddress()) return "none";
    // The value kind is printed as well, so tags with equal address text but different kinds still
    // read differently.
    return quoted(tag.address()) + " (value kind " + std::to_string(tag.valueKind()) + ")";
}

std::string yesNo(bool value) {
    return value ? "yes" : "no";
}

// number, flag and address compare first and call add only on a mismatch. add itself records
// without checking, for callers that have done their own comparison.
class Differences {
  public:
    void add(const std::string& where, const std::string& field, const std::string& pc,
             const std::string& panel) {
        lines_.push_back(where + ": " + field + ": PC " + pc + ", panel " + panel);
    }
    template <typename T>
    void number(const std::string& where, const std::string& field, T pc, T panel) {
        if (pc != panel) add(where, field, std::to_string(pc), std::to_string(panel));
    }
    void flag(const std::string& where, const std::string& field, bool pc, bool panel) {
        if (pc != panel) add(where, field, yesNo(pc), yesNo(panel));
    }
    // TVyTag::equals decides here, not the printed text, so the two sides of a line may look alike
    // if the tags differ in something addressText leaves out.
    void address(const std::string& where, const std::string& field, const TVyTag& pc,
                 const TVyTag& panel) {
        if (!pc.equals(panel)) add(where, field, addressText(pc), addressText(panel));
    }

    // Moves the lines out, so the collector is spent afterwards and empty() has to be asked
    // before.
    std::vector<std::string> take() { return std::move(lines_); }
    bool empty() const { return lines_.empty(); }

  private:
    std::vector<std::string> lines_;
};

void compareDataItem1(Differences& out, const std::string& where, const TVyReadWriteTag& pc,
                      const TVyReadWriteTag& panel) {
    out.address(where, "data item 1 address", pc, panel);
    const auto& a = pc.options();
    const auto& b = panel.options();
    out.flag(where, "data item 1 password protected", a.passwordProtected, b.passwordProtected);
    out.flag(where, "data item 1 local password", a.localPassword, b.localPassword);
    out.flag(where, "data item 1 PLC controlled decimal point", a.plcControlledDecimalPoint,
             b.plcControlledDecimalPoint);
    out.number(where, "data item 1 fixed decimal point", a.fixedDecimalPoint, b.fixedDecimalPoint);
    out.flag(where, "data item 1 range given", a.rangeGiven, b.rangeGiven);
    out.number(where, "data item 1 upper limit", a.upperLimit, b.upperLimit);
    out.number(where, "data item 1 lower limit", a.lowerLimit, b.lowerLimit);
    out.number(where, "data item 1 access type", a.accessType, b.accessType);
    out.address(where, "data item 1 decimal point address", pc.decimalPointAddress(),
                panel.decimalPointAddress());
}

// As TVyMessage::equals: the PC's text loses its trailing blanks, and the
// panel's markers decide which data items count.
void compareMessage(Differences& out, const TVyMessage& pc, const TVyMessage& panel) {
    // Messages are paired by position, so the label carries the PC's number: PC 5 against panel 6
    // gives "message 5: number: PC 5, panel 6".
    const std::string where = "message " + std::to_string(pc.number());
    out.number(where, "number", pc.number(), panel.number());
    out.flag(where, "folder", pc.isFolder(), panel.isFolder());
    out.number(where, "level", pc.level(), panel.level());
    out.flag(where, "set-point value", pc.setPointValue(), panel.setPointValue());
    // Text that is empty or all blanks has no such position and trims to an empty string. "RUN"
    // followed by two blanks gives 2, and three characters are kept.
    const std::size_t end = pc.text().find_last_not_of(' ');
    const std::string trimmed = end == std::string::npos ? "" : pc.text().substr(0, end + 1);
    if (trimmed != panel.text()) out.add(where, "text", quoted(trimmed), quoted(panel.text()));
    // Set-point models have data item 1 compared even without a marker in the text. For other
    // models, a marker that only the PC's text holds skips the data item, but the text line above
    // has then already reported the difference.
    if (marker::holds(panel.text(), marker::DataItem1) || pc.panel().isSetPointModel()) {
        compareDataItem1(out, where, pc.dataItem1(), panel.dataItem1());
    }
    if (marker::holds(panel.text(), marker::DataItem2)) {
        out.address(where, "data item 2 address", pc.dataItem2(), panel.dataItem2());
    }
    if (marker::holds(panel.text(), marker::DataItem3)) {
        out.address(where, "data item 3 address", pc.dataItem3(), panel.dataItem3());
    }
    out.flag(where, "PLC message", pc.isPlcMessage(), panel.isPlcMessage());
}

void compareButtonsLeds(Differences& out, const TVyButtonsLeds& pc, const TVyButtonsLeds& panel) {
    out.address("panel", "LED word", pc.ledWord(), panel.ledWord());
    out.address("panel", "button word", pc.buttonWord(), panel.buttonWord());
    for (int i = 0; i < TVyButtonsLeds::kCount; ++i) {
        // The arrays count from 0, the labels from 1.
        const std::string which = std::to_string(i + 1);
        out.number("panel", "LED " + which + " control", pc.ledControl()[i], panel.ledControl()[i]);
        out.number("panel", "button " + which + " action", pc.buttonAction()[i],
                   panel.buttonAction()[i]);
    }
}

void comparePanel(Differences& out, const TVyPanel& pc, const TVyPanel& panel) {
    if (pc.model() != panel.model()) {
        out.add("panel", "model", pc.modelName(), panel.modelName());
    }
    out.number("panel", "first local message number", pc.firstLocalMessageNumber(),
               panel.firstLocalMessageNumber());
    out.number("panel", "message count", pc.messages().size(), panel.messages().size());
    // Only the positions both sides have are compared; the count line above stands for the rest.
    // With 12 messages against 10, the first 10 are compared. A message inserted early shifts the
    // later pairs, so one edit can produce many lines.
    const std::size_t common = std::min(pc.messages().size(), panel.messages().size());
    for (std::size_t i = 0; i < common; ++i) {
        compareMessage(out, pc.messages()[i], panel.messages()[i]);
    }
    compareButtonsLeds(out, pc.buttonsLeds(), panel.buttonsLeds());
    out.number("panel", "local password", pc.localPassword(), panel.localPassword());
    out.address("panel", "PLC password register", pc.plcPasswordRegister(),
                panel.plcPasswordRegister());
    out.flag("panel", "beeper enabled", pc.beeperEnabled(), panel.beeperEnabled());
    // The PC's model decides how many registers count. The clamp keeps the index inside the
    // register arrays, and a negative line count compares none.
    const int lines = std::clamp(pc.displayLines(), 0, kLineRegisterCount);
    for (int line = 0; line < lines; ++line) {
        out.address("panel", "line register " + std::to_string(line + 1), pc.lineRegisters()[line],
                    panel.lineRegisters()[line]);
    }
    if (pc.model() == panel_model::VyDuoP) {
        out.address("panel", "annunciator word", pc.annunciatorWord(), panel.annunciatorWord());
    }
}

std::string systemKindText(const TVyProject& project) {
    return project.isMultiPanel() ? "multi-panel" : "single panel";
}

std::string bytesText(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    for (std::uint8_t byte : bytes) {
        char hex[4];
        // The separating blank goes before each byte but the first, so 01 and AB give "01 ab".
        // Four characters hold the blank, two digits and the terminating zero.
        std::snprintf(hex, sizeof hex, out.empty() ? "%02x" : " %02x", byte);
        out += hex;
    }
    return out.empty() ? "none" : out;
}

void comparePlc(Differences& out, const TVyProjectPlc& pc, const TVyProjectPlc& panel) {
    out.number("PLC", "encoded address length", pc.encodedAddressLength,
               panel.encodedAddressLength);
    if (pc.attributes != panel.attributes) {
        out.add("PLC", "attributes", bytesText(pc.attributes), bytesText(panel.attributes));
    }
    if (pc.name != panel.name) out.add("PLC", "name", quoted(pc.name), quoted(panel.name));
}

}  // namespace

std::vector<std::string> listDifferences(const TVyProject& pc, const TVyProject& panel) {
    Differences out;
    if (pc.systemKind() != panel.systemKind()) {
        out.add("project", "system", systemKindText(pc), systemKindText(panel));
    }
    out.number("project", "panel count", pc.panels().size(), panel.panels().size());
    const std::size_t common = std::min(pc.panels().size(), panel.panels().size());
    // A panel missing on one side gets no lines of its own, only the panel count line.
    for (std::size_t i = 0; i < common; ++i) comparePanel(out, *pc.panels()[i], *panel.panels()[i]);
    comparePlc(out, pc.plc(), panel.plc());
    // Whatever the equality weighs that has no line of its own above.
    if (out.empty() && !pc.equals(panel)) out.add("project", "contents", "differ", "differ");
    return out.take();
}

// whole_ is a reference, so the project must outlive this object.
VerifyTarget::VerifyTarget(const TVyProject& project) : whole_(project) {
    const TVyPanel* current = project.currentPanel();
    // single_ stays null here, and project() then hands out the original project.
    if (!project.isMultiPanel() || !current) return;
    single_ = std::make_unique<TVyProject>(project.services());
    // The PLC belongs to the project and not to the panel, so it has to be copied separately;
    // otherwise comparePlc would hold a blank PLC against the panel's.
    single_->plc() = project.plc();
    single_->putPanelCopy(*current);
}

// Defined here because the header only forward-declares TVyProject, and unique_ptr needs the
// complete type to delete it.
VerifyTarget::~VerifyTarget() = default;

}  // namespace kalvo
