/*
 * Turns one panel of a project into the program a test run plays, and finds that program's PLC
 * points by name. make takes the panel through a simulated write and read, then decodes what came
 * back, while the spellings and tag names come from the written copy. decode passes the addresses
 * it meets through word into the point table, where equal encodings share a point. The lookups
 * search that table, first by text and then through the plug-in.
 */
#include "runtime/run_program.h"

#include <algorithm>
#include <map>

#include "model/message.h"
#include "model/message_markers.h"
#include "model/panel.h"
#include "model/project.h"
#include "plchost/quiet_address_check.h"
#include "runtime/plc_value.h"
#include "runtime/program_transfer.h"
#include "runtime/runtime_texts.h"
#include "tagmap/fill_in_order.h"

namespace kalvo {
namespace {

using Spellings = std::map<PointTable::Encoded, std::pair<std::string, std::string>>;

// The set-point model shows a value in eight digits of its own.
constexpr int kSetPointDigits = 8;

// An unset port means the project's current panel. A port no panel has gives null, which make
// turns into an error text.
const TVyPanel* panelOnPort(const TVyProject& project, std::optional<int> port) {
    if (!port) return project.currentPanel();
    for (const auto& panel : project.panels()) {
        if (panel->port() == *port) return panel.get();
    }
    return nullptr;
}

// How the written project spells each encoded address where it first uses
// it, with its tag name.
Spellings spellingsOf(TVyProject& written) {
    Spellings spellings;
    written.visitAddresses([&spellings](TVyTag& tag) {
        if (!tag.hasAddress() || !tag.descriptor().isValid()) return;
        // emplace leaves an existing entry alone, so the first visited spelling of an encoded
        // address wins over later ones.
        spellings.emplace(tag.descriptor().encoded(), std::make_pair(tag.address(), tag.tagName()));
    });
    return spellings;
}

// The places are indexes into the text in rising order, and an alsoMarker of 0 means there is no
// second marker. With '#' and '.' as the two markers, "T ##.#" gives 2, 3, 4 and 5.
std::vector<std::size_t> positionsOf(const std::string& text, char marker, char alsoMarker = 0) {
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == marker || (alsoMarker != 0 && text[i] == alsoMarker)) places.push_back(i);
    }
    return places;
}

std::string number(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace

bool RunMessage::editable() const {
    // Entry works on data item 1 alone. Its point is empty when the tag has no address, and then
    // there is no place to write the value to.
    return items[0].present && items[0].word.point && entry.access != access_type::ReadOnly;
}

RunProgram::RunProgram() = default;
RunProgram::~RunProgram() = default;

RunProgram::Made RunProgram::make(const TVyProject& project, std::optional<int> panelPort,
                                  UserInteraction& ui) {
    const TVyPanel* panel = panelOnPort(project, panelPort);
    if (!panel) {
        return {nullptr, panelPort ? fillInOrder(runtime_texts::kNoPanelOnPort, {number(*panelPort)})
                                   : runtime_texts::kNoPanel};
    }
    ProgramTransfer transfer = transferThroughPanel(project, *panel, ui);
    // A failed write and a failed read both leave readBack null, so this one test covers the two
    // steps.
    if (!transfer.readBack) {
        return {nullptr, fillInOrder(runtime_texts::kTransferFailed, {transfer.error})};
    }
    std::shared_ptr<RunProgram> program(new RunProgram);
    program->tagNameMode_ = project.tagNameMode();
    program->tagMaps_ = project.tagMaps();
    // Has to come before decode: a point takes its spelling at the moment it is added, and later
    // spellings would not reach it.
    program->table_.setSpellings(spellingsOf(*transfer.written));
    // The program keeps the project that was read back, because pointOfAddress needs its plug-in
    // long after decoding.
    program->project_ = std::move(transfer.readBack);
    program->decode(*program->project_->currentPanel());
    return {std::move(program), {}};
}

bool RunProgram::isSetPointModel() const {
    return panelModelInfo(model_).isSetPoint;
}
bool RunProgram::isKeypadModel() const {
    return panelModelInfo(model_).isKeypad;
}
int RunProgram::displayLines() const {
    return panelModelInfo(model_).displayLines;
}
int RunProgram::charactersPerLine() const {
    return panelModelInfo(model_).charactersPerLine;
}

RunWord RunProgram::word(const TVyTag& tag, std::string use) {
    // Keeps the tag's own kind beside the shared point, whose kind may be wider because of another
    // use. The point is empty for a tag without an address.
    return {table_.addUse(tag, std::move(use)), tag.valueKind()};
}

// In the order of the panel's address list, so the points come in that order.
void RunProgram::decode(const TVyPanel& panel) {
    namespace texts = runtime_texts;
    // Set first, because isSetPointModel, isKeypadModel and displayLines all read it further down.
    model_ = panel.model();
    beeper_ = panel.beeperEnabled();
    localPassword_ = panel.localPassword();
    const bool setPoint = isSetPointModel();

    for (const TVyMessage& message : panel.messages()) {
        RunMessage run;
        run.number = message.number();
        run.plc = message.isPlcMessage();
        run.folder = message.isFolder();
        run.level = message.level();
        run.text = message.text();
        const std::string n = number(run.number);
        const TVyReadWriteTag& item1 = message.dataItem1();
        const auto& options = item1.options();
        if (message.dataItem1Present()) {
            RunItem& item = run.items[0];
            item.present = true;
            item.word = word(item1, fillInOrder(texts::kUseItem, {n, "1"}));
            if (setPoint) {
                item.digits = kSetPointDigits;
            } else {
                // The places include the decimal point but the digit count does not: if '#' marks
                // data item 1, "##.#" has four places and three digits.
                item.places = positionsOf(run.text, marker::DataItem1, marker::DecimalPoint);
                item.digits = static_cast<int>(marker::count(run.text, marker::DataItem1));
            }
            // The sources of the decimal point rank in this order, and at most one is used: a PLC
            // word, a fixed setting, then the text. With '#' as the marker of data item 1, "##.#"
            // gives one decimal from the text.
            if (options.plcControlledDecimalPoint) {
                run.entry.decimalPoint =
                    word(item1.decimalPointAddress(), fillInOrder(texts::kUseDecimalPoint, {n}));
            } else if (options.fixedDecimalPoint != TVyReadWriteTag::kNoFixedDecimalPoint) {
                run.entry.fixedDecimals = options.fixedDecimalPoint;
            } else if (const auto point = run.text.find(marker::DecimalPoint);
                       !setPoint && point != std::string::npos) {
                // A point the PLC does not control stands where the text puts
                // it: the digits after it are decimals.
                run.entry.fixedDecimals = static_cast<int>(
                    marker::count(std::string_view(run.text).substr(point), marker::DataItem1));
            }
        }
        const std::pair<char, const TVyTag*> others[] = {{marker::DataItem2, &message.dataItem2()},
                                                         {marker::DataItem3, &message.dataItem3()}};
        for (int i = 1; i <= 2; ++i) {
            const auto [marker, tag] = others[i - 1];
            // Items 2 and 3 count as present when the text holds their marker; item 1 has a flag
            // of its own. Skipping an absent item also keeps its address out of the point table.
            if (!marker::holds(run.text, marker)) continue;
            RunItem& item = run.items[static_cast<std::size_t>(i)];
            item.present = true;
            item.word = word(*tag, fillInOrder(texts::kUseItem, {n, number(i + 1)}));
            item.places = positionsOf(run.text, marker);
            item.digits = static_cast<int>(item.places.size());
        }
        run.entry.access = options.accessType;
        const std::int32_t kind = item1.valueKind();
        if (options.rangeGiven) {
            // Negative limits become 0 before the cast, since -1 would otherwise turn into
            // 4294967295.
            run.entry.lower = static_cast<std::uint32_t>(std::max(0, options.lowerLimit));
            run.entry.upper = static_cast<std::uint32_t>(std::max(0, options.upperLimit));
        } else {
            // Without a given range the upper limit is what the kind can hold, for example 9999
            // for BCD 16.
            run.entry.upper = plc_value::largest(kind);
        }
        // Passwords are typed on the keypad, which only the keypad model has.
        if (options.passwordProtected && isKeypadModel()) {
            run.entry.password =
                options.localPassword ? RunEntry::Password::Local : RunEntry::Password::Plc;
        }
        messages_.push_back(std::move(run));
    }

    if (model_ == panel_model::VyDuoP) {
        annunciatorWord_ = word(panel.annunciatorWord(), texts::kUseAnnunciatorWord);
    }
    if (!setPoint) {
        ledWord_ = word(panel.buttonsLeds().ledWord(), texts::kUseLedWord);
        buttonWord_ = word(panel.buttonsLeds().buttonWord(), texts::kUseButtonWord);
        // The counts come from the program's own arrays, so the panel's arrays must hold at least
        // as many entries.
        std::copy_n(panel.buttonsLeds().ledControl().begin(), ledModes_.size(), ledModes_.begin());
        std::copy_n(panel.buttonsLeds().buttonAction().begin(), buttonModes_.size(),
                    buttonModes_.begin());
    }
    // The cap keeps the register index below kLineRegisterCount even if a model has more display
    // lines than that.
    const int lines = std::min(displayLines(), kLineRegisterCount);
    for (int line = 0; line < lines; ++line) {
        lineRegisters_.push_back(
            word(panel.lineRegisters()[static_cast<std::size_t>(line)],
                 setPoint ? std::string(texts::kUseMessageSelection)
                          : fillInOrder(texts::kUseLine, {number(line + 1)})));
    }
    plcPassword_ = word(panel.plcPasswordRegister(), texts::kUsePlcPassword);
}

// Separates two kinds of failure for lookUp: accepted stays false when no kind passes the
// plug-in's check or no plug-in is loaded, while accepted without a point means a valid address
// that this panel does not use.
RunProgram::AddressMatch RunProgram::pointOfAddress(const std::string& text) const {
    AddressMatch match;
    PlcPlugin* plugin = project_->plugin();
    if (!plugin) return match;
    // The plug-in's and the host's refusals are the caller's to report.
    const QuietAddressCheck quiet;
    // The kind takes part in some plug-ins' encoding: try each.
    for (std::int32_t kind = value_kind::BcdWord; kind <= value_kind::BinaryDouble; ++kind) {
        AddressDescriptor descriptor;
        // A fresh copy for each kind, because the check may rewrite the text it is given.
        std::string checked = text;
        if (!plugin->validateAndNormalise(descriptor, checked, access_type::ReadOnly, kind, true)) {
            continue;
        }
        match.accepted = true;
        match.point = table_.find(descriptor.encoded());
        // A kind that passes the check but encodes to an unknown block does not end the search;
        // the next kind may match a point.
        if (match.point) break;
    }
    return match;
}

// Tries the cheap exact matches first: tag names in tag-name mode, then addresses as spelled. What
// remains goes through the tag maps and the plug-in, so "n7:0" can still find a point spelled
// "N7:0" when both encode alike.
PointLookup RunProgram::lookUp(std::string_view name) const {
    const std::string text(name);
    const auto& all = points();
    if (tagNameMode_) {
        for (PointId point = 0; point < all.size(); ++point) {
            if (!all[point].tagName.empty() && all[point].tagName == text) return {point, {}};
        }
    }
    for (PointId point = 0; point < all.size(); ++point) {
        if (all[point].address == text) return {point, {}};
    }
    std::string address = text;
    if (tagNameMode_) {
        // The general map comes before the set-point map, so a name in both takes the general
        // one's address.
        for (const TVyTagMap* map : {&tagMaps_.general, &tagMaps_.setPoint}) {
            const auto it = map->entries.find(text);
            if (it != map->entries.end()) {
                address = it->second;
                break;
            }
        }
    }
    // An empty text would pass the plug-in's check without naming anything.
    const AddressMatch match = address.empty() ? AddressMatch{} : pointOfAddress(address);
    // Both errors quote the name as the caller gave it, even when a tag map has replaced it with
    // an address.
    if (!match.accepted) return {std::nullopt, fillInOrder(runtime_texts::kAddressRefused, {text})};
    if (!match.point) return {std::nullopt, fillInOrder(runtime_texts::kAddressUnused, {text})};
    return {match.point, {}};
}

std::string RunProgram::pointName(PointId point) const {
    // at throws std::out_of_range for an id beyond the table instead of reading past its end.
    const PlcPoint& named = points().at(point);
    if (tagNameMode_ && !named.tagName.empty()) return named.tagName;
    return named.address;
}

}  // namespace kalvo
