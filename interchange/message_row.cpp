/*
 * Builds one panel message from the cells of a spreadsheet row and gathers the row's problems as
 * it goes, so a single pass can report several faulty cells. Number and kind come first, because
 * the kind sets the length limit and what the text may hold. The text is stored next, since the
 * markers in it decide whether the cells of items 2 and 3 must be filled or empty. Addresses go
 * through one shared routine that handles plain addresses and tag names alike. One reported
 * problem is enough to withhold the message, though the remaining cells are still read.
 */
#include "interchange/message_row.h"

#include <algorithm>
#include <charconv>

#include "interchange/marker_syntax.h"
#include "interchange/panel_characters.h"
#include "interchange/text_fill.h"
#include "model/address_field_text.h"
#include "model/message_markers.h"
#include "model/panel.h"
#include "model/project.h"
#include "plchost/quiet_address_check.h"
#include "tagmap/applicable_tag_map.h"

namespace kalvo::interchange {
namespace {

namespace texts = interchange_texts;

// Upper bound for a plain number in item 1's decimal point cell; 0 and 8 are both refused.
constexpr int kHighestFixedDecimalPlaces = 7;

// The trimmed cell has to be consumed to its last character: "12a" stops at the "a" and "1.5" at
// the point, so both give nothing. A number too large for long long gives nothing as well, while a
// minus sign is accepted and left to the callers' range checks.
std::optional<long long> wholeNumber(std::string_view cell) {
    cell = trimmed(cell);
    long long value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (cell.empty() || error != std::errc() || end != cell.data() + cell.size()) {
        return std::nullopt;
    }
    return value;
}

// Checks one row; collects its problems.
class RowReader {
  public:
    // Cells, panel and problem list are held by reference, so they must outlive the reader.
    RowReader(const std::vector<std::string>& cells, int line, TVyPanel& panel,
              std::vector<CellProblem>& problems)
        : cells_(cells), line_(line), panel_(panel), problems_(problems), message_(panel) {}

    std::optional<RowMessage> read() {
        readNumberAndKind();
        readText();
        readDataItem1();
        readReadOnlyItem(2, kItem2Address, kItem2Type, message_.dataItem2(), marker::DataItem2);
        readReadOnlyItem(3, kItem3Address, kItem3Type, message_.dataItem3(), marker::DataItem3);
        // The problem list is shared with the rows read before, so its size says nothing about
        // this row; failed_ does.
        if (failed_) return std::nullopt;
        return RowMessage{line_, message_};
    }

  private:
    // A vector shorter than the column list reads as empty cells instead of being indexed past its
    // end.
    std::string_view cell(Column column) const {
        return column < cells_.size() ? std::string_view(cells_[column]) : std::string_view();
    }
    bool empty(Column column) const { return trimmed(cell(column)).empty(); }
    // Problems must be added through here: an entry pushed straight into the list would leave
    // failed_ unset, and the row would be returned as good.
    void problem(Column column, std::string text) {
        problems_.push_back({line_, column, std::move(text)});
        failed_ = true;
    }

    // A bad number does not end the method, so the kind is still checked. An unknown kind does,
    // and kind_ then stays Plc, which means the text is measured against the message limit.
    void readNumberAndKind() {
        const auto number = wholeNumber(cell(kNumber));
        if (!number || *number < 1 || *number > kMaxMessagesPerPanel) {
            problem(kNumber, fill(texts::kBadNumber, {std::string(cell(kNumber))}));
        } else {
            message_.setNumber(static_cast<std::int32_t>(*number));
        }
        const auto kind = valueOf(kKindWords, cell(kKind));
        if (!kind) {
            problem(kKind, fill(texts::kBadKind, {std::string(cell(kKind))}));
            return;
        }
        kind_ = RowKind(*kind);
        if (panel_.isSetPointModel() && kind_ != RowKind::Plc) {
            problem(kKind, fill(texts::kSetPointKind, {panel_.modelName()}));
            return;
        }
        message_.setPlcMessage(kind_ == RowKind::Plc);
        message_.setFolder(kind_ == RowKind::Folder);
        message_.setSetPointValue(panel_.isSetPointModel());
        if (kind_ == RowKind::Plc) {
            if (!empty(kLevel)) problem(kLevel, texts::kPlcLevel);
            return;
        }
        // Folders stand one level above the deepest message. Level 0 is
        // taken as projects hold it: some count the entries below the root
        // from 0, others from 1; the order of the levels tells the tree.
        const int deepest = std::max(1, panel_.deepestFolderLevel()) - (kind_ == RowKind::Folder);
        // With a deepest folder level of 3, messages may stand at 0 to 3 and folders at 0 to 2.
        // With 0 or 1, messages may stand at 0 or 1 and folders only at 0.
        const auto level = wholeNumber(cell(kLevel));
        if (!level || *level < 0 || *level > deepest) {
            problem(kLevel, fill(texts::kBadLevel,
                                 {std::string(cell(kLevel)), std::to_string(deepest)}));
            return;
        }
        message_.setLevel(static_cast<std::uint16_t>(*level));
    }

    void readText() {
        const auto markup = decodeUtf8(cell(kText));
        // The file was decoded as a whole before; a cell is UTF-8 here.
        PanelTextResult result = panelTextFromMarkup(markup.value_or(std::u32string()));
        for (std::string& text : result.problems) problem(kText, std::move(text));
        const std::string& text = result.text;
        // Stored even when the markup had problems, because the item readers look for their
        // markers in the message's text.
        message_.setText(text);
        const bool folder = kind_ == RowKind::Folder;
        // The length is counted after the markup is converted, so a marker counts as one character
        // however long its spelling in the cell. If a line has 40 characters, a message may use 40
        // and a folder 39.
        const int limit = panel_.charactersPerLine() - (folder ? 1 : 0);
        if (static_cast<int>(text.size()) > limit) {
            problem(kText, fill(texts::kTooLong,
                                {std::to_string(text.size()), panel_.modelName(),
                                 folder ? texts::kFolderWord : texts::kMessageWord,
                                 std::to_string(limit)}));
        }
        const bool holdsItems = text.find_first_of("\xFC\xFD\xFE\xFF") != std::string::npos;
        if (holdsItems && folder) problem(kText, texts::kItemsInFolder);
        if (holdsItems && panel_.isSetPointModel()) {
            problem(kText, fill(texts::kItemsOnSetPoint, {panel_.modelName()}));
        }
        const char markers[] = {marker::DataItem1, marker::DataItem2, marker::DataItem3};
        // Each marker character is one digit position of its item. The index runs from 0 and the
        // items are told from 1, hence item + 1.
        for (int item = 0; item < 3; ++item) {
            const std::size_t positions = marker::count(text, markers[item]);
            if (positions > kMaxDataItemDigits) {
                problem(kText, fill(texts::kTooManyPositions,
                                    {std::to_string(item + 1), std::to_string(positions),
                                     std::to_string(kMaxDataItemDigits)}));
            }
        }
        // The decimal point stands after one of item 1's digits.
        const std::size_t point = text.find(marker::DecimalPoint);
        // The test for position 0 must come before text[point - 1], which would otherwise index
        // before the text. Only the character in front is looked at, so a point after the last
        // digit of item 1 passes, while one after a digit of item 2 is refused.
        if (point != std::string::npos &&
            (marker::count(text, marker::DecimalPoint) > 1 || point == 0 ||
             text[point - 1] != marker::DataItem1)) {
            problem(kText, texts::kDecimalPointPlace);
        }
    }

    // In tag-name mode the cell names a tag of the panel's map; its
    // address is the map's, kept as the map spells it.
    void storeAddress(Column column, TVyTag& record, std::int32_t access, std::int32_t kind) {
        // Builds the tab-separated form "tag name, tab, address" that storeFieldText takes.
        // Without tag names the part before the tab stays empty. An empty cell skips the map
        // lookup in tag-name mode too and is passed on as a lone tab, so storeFieldText decides
        // whether no address is acceptable.
        const std::string name = std::string(trimmed(cell(column)));
        const auto bytes = panelBytes(name);
        if (!bytes) return problem(column, fill(texts::kAddressRefused, {name}));
        const TVyProject* project = panel_.project();
        const bool tagNames = project && project->tagNameMode();
        std::string fieldText = "\t" + *bytes;
        if (tagNames && !bytes->empty()) {
            const TVyTagMap& map = applicableTagMap(*project);
            const auto found = map.entries.find(*bytes);
            if (found == map.entries.end()) {
                return problem(column, fill(texts::kUnknownTagName, {name}));
            }
            fieldText = found->first + '\t' + found->second;
        }
        // Has to be created before the address is checked and kept until heldBack() is read, since
        // the reasons for a refusal are taken from it.
        QuietAddressCheck quiet;
        if (storeFieldText(fieldText, tagNames, record, access, kind)) return;
        std::string why = fill(texts::kAddressRefused, {name});
        // Each reason is copied so that its line breaks can become spaces; the reasons are then
        // chained behind the refusal with colons.
        for (std::string said : quiet.heldBack()) {
            std::replace(said.begin(), said.end(), '\n', ' ');
            why += ": " + said;
        }
        problem(column, why);
    }

    // A cell in the panel's characters (addresses and tag names are 8-bit).
    static std::optional<std::string> panelBytes(const std::string& cell) {
        // Code points up to 0xFF become the byte of the same value: U+00E9 gives E9. U+20AC does
        // not fit in a byte, so the whole cell is refused.
        const auto decoded = decodeUtf8(cell);
        if (!decoded) return std::nullopt;
        std::string bytes;
        for (char32_t c : *decoded) {
            if (c > 0xFF) return std::nullopt;
            bytes += static_cast<char>(c);
        }
        return bytes;
    }

    std::optional<std::int32_t> typeOf(Column column) {
        const std::span<const Word> words =
            panel_.isSetPointModel() ? std::span<const Word>(kSetPointTypes)
                                     : std::span<const Word>(kTextPanelTypes);
        // An empty type cell means the first word of the table, so reordering either table changes
        // the default.
        if (empty(column)) return words.front().value;
        const auto kind = valueOf(words, cell(column));
        if (!kind) problem(column, fill(texts::kBadType, {std::string(cell(column)), choices(words)}));
        return kind;
    }

    // Every filled cell gets its own problem, so the user sees all the cells to clear at once.
    void mustBeEmpty(std::initializer_list<Column> columns, int item) {
        for (Column column : columns) {
            if (!empty(column)) problem(column, fill(texts::kItemAbsent, {std::to_string(item)}));
        }
    }

    // Both bounds are inclusive. The callers take them from 32-bit values, so a number that passes
    // the check fits the cast.
    std::optional<std::int32_t> limit(Column column, long long low, long long high) {
        const auto value = wholeNumber(cell(column));
        if (!value || *value < low || *value > high) {
            problem(column, fill(texts::kBadLimit, {std::string(cell(column)), std::to_string(low),
                                                    std::to_string(high)}));
            return std::nullopt;
        }
        return static_cast<std::int32_t>(*value);
    }

    void readDataItem1() {
        if (!message_.dataItem1Present()) {
            mustBeEmpty({kItem1Address, kItem1Type, kItem1Access, kItem1Min, kItem1Max,
                         kItem1Password, kItem1DecimalPoint},
                        1);
            message_.dataItem1().reset();
            return;
        }
        TVyReadWriteTag& item = message_.dataItem1();
        auto& options = item.options();
        // Without a valid type the range and the address cannot be checked and are passed over;
        // access, password and decimal point still are.
        const auto kind = typeOf(kItem1Type);
        // Also kept after an unknown access word, so that the address can still be checked; the
        // row has failed by then anyway.
        std::int32_t access = access_type::ReadWrite;
        if (!empty(kItem1Access)) {
            const auto word = valueOf(kAccessWords, cell(kItem1Access));
            if (!word) {
                problem(kItem1Access, fill(texts::kBadAccess, {std::string(cell(kItem1Access))}));
            } else {
                access = *word;
            }
        }
        options.accessType = access;
        // The problem is put on the empty one of the two cells, where the missing limit belongs.
        if (empty(kItem1Min) != empty(kItem1Max)) {
            problem(empty(kItem1Min) ? kItem1Min : kItem1Max, texts::kRangeTogether);
        } else if (!empty(kItem1Min) && kind) {
            // The type sets the highest value allowed. The maximum is checked from the minimum
            // upwards: after a minimum of 10, a maximum of 10 passes and 9 is refused. A bad
            // minimum leaves the maximum unchecked, as there is no lower bound to hold it against.
            const std::int32_t top = panel_.defaultUpperLimit(*kind);
            const auto low = limit(kItem1Min, 0, top);
            const auto high = low ? limit(kItem1Max, *low, top) : std::nullopt;
            if (low && high) {
                options.rangeGiven = true;
                options.lowerLimit = *low;
                options.upperLimit = *high;
            }
        }
        readPassword(options);
        readDecimalPoint(item);
        if (kind) storeAddress(kItem1Address, item, access, *kind);
    }

    void readPassword(TVyReadWriteTag::Options& options) {
        // Only VyDuoP asks for a password; the editors keep a stored
        // protection on the other models all the same, and so does this.
        if (empty(kItem1Password)) return;
        const std::string_view word = trimmed(cell(kItem1Password));
        const std::array<Word, 2> sources = {{{texts::kPasswordLocal, 1}, {texts::kPasswordPlc, 0}}};
        const auto local = valueOf(sources, word);
        if (!local) return problem(kItem1Password, fill(texts::kBadPassword, {std::string(word)}));
        options.passwordProtected = true;
        options.localPassword = *local == 1;
    }

    // The text marks a text panel's PLC-controlled decimal point; a number
    // is fixed decimal places; on the set-point model any other text is the
    // address of a variable decimal point.
    void readDecimalPoint(TVyReadWriteTag& item) {
        // The mark in the text goes before the look of the cell: with it, even "3" is taken as an
        // address. Without it, "3" means three fixed places on either kind of panel.
        auto& options = item.options();
        const bool marked = marker::holds(message_.text(), marker::DecimalPoint);
        const bool setPoint = panel_.isSetPointModel();
        const std::string_view value = trimmed(cell(kItem1DecimalPoint));
        // Only digits count as a number, so "-1" is an address on the set-point model and an
        // unmarked decimal point on a text panel.
        const bool number = !value.empty() && value.find_first_not_of("0123456789") ==
                                                  std::string_view::npos;
        // A place in the text without an address is no PLC control: that
        // is how project files without the flag hold it.
        if ((marked && !value.empty()) || (setPoint && !value.empty() && !number)) {
            options.plcControlledDecimalPoint = true;
            // The text panels' editor reads the decimal point as a read-only
            // BCD value, the set-point editor as a read and write one.
            storeAddress(kItem1DecimalPoint, item.decimalPointAddress(),
                         setPoint ? access_type::ReadWrite : access_type::ReadOnly,
                         value_kind::BcdWord);
            return;
        }
        if (value.empty()) return;
        if (!number) return problem(kItem1DecimalPoint, texts::kDecimalPointNotMarked);
        // A string of digits can still be too long for wholeNumber, so the empty result has to be
        // tested before the range.
        const auto places = wholeNumber(value);
        if (!places || *places < 1 || *places > kHighestFixedDecimalPlaces) {
            return problem(kItem1DecimalPoint,
                           fill(texts::kBadFixedDecimalPoint, {std::string(value)}));
        }
        options.fixedDecimalPoint = static_cast<std::uint16_t>(*places);
    }

    // The parameter marker does not hide the namespace in marker::holds, because a name before ::
    // is looked up among namespaces and types only.
    void readReadOnlyItem(int item, Column address, Column type, TVyTag& record, char marker) {
        if (!marker::holds(message_.text(), marker)) {
            mustBeEmpty({address, type}, item);
            record.reset();
            return;
        }
        if (const auto kind = typeOf(type)) storeAddress(address, record, access_type::ReadOnly, *kind);
    }

    const std::vector<std::string>& cells_;
    int line_;
    TVyPanel& panel_;
    std::vector<CellProblem>& problems_;
    TVyMessage message_;
    // Read by readText even when the kind cell was refused, so it needs a starting value.
    RowKind kind_ = RowKind::Plc;
    bool failed_ = false;
};

}  // namespace

// A new reader for each row keeps the failure flag and the kind of one row from reaching the next.
std::optional<RowMessage> messageOfRow(const std::vector<std::string>& cells, int line,
                                       TVyPanel& panel, std::vector<CellProblem>& problems) {
    return RowReader(cells, line, panel, problems).read();
}

}  // namespace kalvo::interchange
