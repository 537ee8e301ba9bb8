// A spreadsheet of messages into a panel: every row checked, then merged by
// number and stored as the message editor stores a panel.
#include <algorithm>
#include <map>
#include <set>

#include "interchange/csv_table.h"
#include "interchange/message_csv.h"
#include "interchange/message_row.h"
#include "interchange/panel_characters.h"
#include "interchange/text_fill.h"
#include "model/line_writer.h"
#include "model/panel.h"
#include "model/project.h"
#include "plchost/quiet_address_check.h"

namespace kalvo::interchange {
namespace {

namespace texts = interchange_texts;

// The header is line 1: whole-panel problems that no row caused are told there.
constexpr int kHeaderLine = 1;

// A problem of no one cell (a row too long) names no column.
std::string describe(const CellProblem& problem) {
    if (problem.column == kColumnCount) {
        return fill(texts::kRowProblem, {std::to_string(problem.line), problem.text});
    }
    return fill(texts::kProblem, {std::to_string(problem.line), kColumnNames[problem.column],
                                  problem.text});
}

// Column positions of the file's header; nothing after telling why.
std::optional<std::array<std::size_t, kColumnCount>> columnsOf(const CsvRow& header,
                                                               const std::string& fileName,
                                                               std::vector<std::string>& problems) {
    constexpr std::size_t kAbsent = ~std::size_t(0);
    std::array<std::size_t, kColumnCount> at;
    at.fill(kAbsent);
    for (std::size_t i = 0; i < header.cells.size(); ++i) {
        const std::string_view name = trimmed(header.cells[i]);
        const auto known = std::find(kColumnNames.begin(), kColumnNames.end(), name);
        if (known == kColumnNames.end()) {
            problems.push_back(fill(texts::kUnknownColumn, {fileName, std::string(name)}));
            return std::nullopt;
        }
        std::size_t& slot = at[std::size_t(known - kColumnNames.begin())];
        if (slot != kAbsent) {
            problems.push_back(fill(texts::kDuplicateColumn, {fileName, std::string(name)}));
            return std::nullopt;
        }
        slot = i;
    }
    std::string missing;
    for (std::size_t column = 0; column < kColumnCount; ++column) {
        if (at[column] != kAbsent) continue;
        missing += (missing.empty() ? "\"" : ", \"") + std::string(kColumnNames[column]) + "\"";
    }
    if (!missing.empty()) {
        problems.push_back(fill(texts::kMissingColumns, {fileName, missing}));
        return std::nullopt;
    }
    return at;
}

bool blank(const CsvRow& row) {
    return std::all_of(row.cells.begin(), row.cells.end(),
                       [](const std::string& cell) { return trimmed(cell).empty(); });
}

// What the project file holds of a message: two messages with the same
// lines are the same message.
std::string fileForm(const TVyMessage& message) {
    std::string lines;
    LineWriter out(lines);
    message.write(out);
    return lines;
}

// The same message, though the project may spell an address otherwise than
// the plug-in writes it (a file made by hand): the row's addresses are in the
// plug-in's form, so the project's are compared in that form too.
bool sameMessage(const TVyMessage& before, const TVyMessage& row) {
    TVyMessage normalised = before;
    const bool tagNames = before.panel().project() && before.panel().project()->tagNameMode();
    const QuietAddressCheck quiet;
    normalised.visitAddresses([tagNames](TVyTag& tag) {
        TVyTag candidate = tag;
        if (candidate.assignAddress(candidate.address(), access_type::ReadWrite, tagNames) ||
            candidate.assignAddress(candidate.address(), access_type::ReadOnly, tagNames)) {
            tag = candidate;
        }
    });
    return fileForm(normalised) == fileForm(row);
}

// A message of the merged panel and the row it came from (0: kept from the
// project as it was).
struct Entry {
    const TVyMessage* message;
    int line;
};

class Merge {
  public:
    Merge(TVyPanel& panel, std::vector<RowMessage>& rows, ImportMode mode)
        : panel_(panel), rows_(rows), mode_(mode) {}

    // False when the merged panel would break a limit or the tree; the
    // problems name the rows concerned. Numbers 1 to 256, each once, keep
    // the 256 messages; local entries lower the highest PLC number.
    bool build(std::vector<CellProblem>& problems) {
        std::set<std::int32_t> numbers;
        for (const RowMessage& row : rows_) numbers.insert(row.message.number());
        for (const TVyMessage& message : panel_.messages()) {
            if (numbers.count(message.number())) continue;
            if (mode_ == ImportMode::Replace) {
                changed_ = true;
                continue;
            }
            kept_.push_back({&message, 0});
        }
        for (RowMessage& row : rows_) {
            const TVyMessage* before = existing(row.message.number());
            if (!before || !sameMessage(*before, row.message)) {
                changed_ = true;
            } else {
                // An untouched row leaves its message exactly as it was, an
                // address spelled otherwise than the plug-in would included.
                row.message = *before;
            }
        }
        splitAndOrder();
        const std::size_t count = problems.size();
        checkTree(problems);
        checkPlcNumbers(problems);
        checkAddressCount(problems);
        return problems.size() == count;
    }

    bool changed() const { return changed_; }

    // The panel's messages as Message edit (or the set-point editor) stores
    // them: PLC messages by number, then the local tree in order, numbered
    // from 256 downwards.
    void storeInto(TVyPanel& panel) const {
        // Built aside: the entries may be the panel's own messages.
        std::vector<TVyMessage> messages;
        messages.reserve(plc_.size() + local_.size());
        for (const Entry& entry : plc_) {
            TVyMessage& message = messages.emplace_back(panel, *entry.message);
            if (!panel.isSetPointModel()) {
                message.setLevel(0);
                message.setFolder(false);
            }
        }
        std::int32_t number = kMaxMessagesPerPanel;
        for (const Entry& entry : local_) {
            messages.emplace_back(panel, *entry.message).setNumber(number--);
        }
        // Read while the entries still point at live messages.
        const std::int32_t firstLocal =
            panel.isSetPointModel() ? (plc_.empty() ? 0 : plc_.front().message->number())
                                    : highestPlcNumber() + 1;
        panel.messages() = std::move(messages);
        panel.setFirstLocalMessageNumber(firstLocal);
    }

  private:
    const TVyMessage* existing(std::int32_t number) const {
        for (const TVyMessage& message : panel_.messages()) {
            if (message.number() == number) return &message;
        }
        return nullptr;
    }

    // Local entries follow their numbers: 256 is the first of the tree.
    void splitAndOrder() {
        std::vector<Entry> all = kept_;
        for (const RowMessage& row : rows_) all.push_back({&row.message, row.line});
        for (const Entry& entry : all) (entry.message->isPlcMessage() ? plc_ : local_).push_back(entry);
        std::stable_sort(plc_.begin(), plc_.end(), [](const Entry& a, const Entry& b) {
            return a.message->number() < b.message->number();
        });
        std::stable_sort(local_.begin(), local_.end(), [](const Entry& a, const Entry& b) {
            return a.message->number() > b.message->number();
        });
    }

    int highestPlcNumber() const { return plc_.empty() ? 0 : plc_.back().message->number(); }

    // An entry stands at most one level below the one before it, and only
    // below a folder. The first sets where the tree starts (0 or 1).
    void checkTree(std::vector<CellProblem>& problems) const {
        int previousLevel = local_.empty() ? 0 : std::min<int>(local_.front().message->level(), 1) - 1;
        bool previousFolder = true;  // the root
        for (const Entry& entry : local_) {
            const int level = entry.message->level();
            const bool folder = entry.message->isFolder();
            if (level > previousLevel + 1) {
                problems.push_back({entry.line ? entry.line : kHeaderLine, kLevel,
                                    fill(texts::kLevelWithoutParent,
                                         {std::to_string(level), std::to_string(level - 1)})});
            } else if (level == previousLevel + 1 && !previousFolder) {
                problems.push_back({entry.line ? entry.line : kHeaderLine, kLevel,
                                    fill(texts::kLevelBelowMessage, {std::to_string(level)})});
            }
            previousLevel = level;
            previousFolder = folder;
        }
    }

    void checkPlcNumbers(std::vector<CellProblem>& problems) const {
        const int highest = kMaxMessagesPerPanel - static_cast<int>(local_.size());
        for (const Entry& entry : plc_) {
            if (entry.message->number() <= highest) continue;
            problems.push_back({entry.line ? entry.line : kHeaderLine, kNumber,
                                fill(texts::kPlcNumberTooHigh, {std::to_string(local_.size()),
                                                                std::to_string(highest)})});
        }
    }

    void checkAddressCount(std::vector<CellProblem>& problems) const {
        TVyPanel merged(panel_);
        storeInto(merged);
        const int total = merged.addressCount();
        if (total <= kMaxAddressesPerPanel) return;
        // The fixed addresses and the kept messages come first; the row that
        // tips the count over is the one to blame.
        int running = panel_.fixedAddressCount();
        for (const Entry& entry : kept_) running += entry.message->addressCount();
        int line = kHeaderLine;
        for (const RowMessage& row : rows_) {
            running += row.message.addressCount();
            if (running > kMaxAddressesPerPanel) {
                line = row.line;
                break;
            }
        }
        problems.push_back({line, kText, fill(texts::kTooManyAddresses,
                                              {std::to_string(total),
                                               std::to_string(kMaxAddressesPerPanel)})});
    }

    TVyPanel& panel_;
    std::vector<RowMessage>& rows_;
    ImportMode mode_;
    std::vector<Entry> kept_;
    std::vector<Entry> plc_;
    std::vector<Entry> local_;
    bool changed_ = false;
};

}  // namespace

MessageImport importMessages(std::string_view csv, const std::string& fileName, TVyPanel& panel,
                             ImportMode mode) {
    MessageImport result;
    CsvReadError error;
    const std::optional<CsvTable> table = readCsv(csv, error);
    if (!table) {
        result.problems.push_back(
            fill(texts::kNotCsv, {fileName, fill(texts::kRowProblem,
                                                 {std::to_string(error.line), error.reason})}));
        return result;
    }
    if (table->rows.empty()) {
        result.problems.push_back(fill(texts::kEmptyFile, {fileName}));
        return result;
    }
    for (const CsvRow& row : table->rows) {
        for (const std::string& cell : row.cells) {
            if (!decodeUtf8(cell)) {
                result.problems.push_back(fill(texts::kNotUtf8, {fileName, std::to_string(row.line)}));
                return result;
            }
        }
    }
    const CsvRow& header = table->rows.front();
    const auto columns = columnsOf(header, fileName, result.problems);
    if (!columns) return result;

    // Rows are read against a copy, which becomes the imported panel.
    auto imported = std::make_unique<TVyPanel>(panel);
    std::vector<CellProblem> problems;
    std::vector<RowMessage> rows;
    std::map<std::int32_t, int> lineOfNumber;
    for (std::size_t r = 1; r < table->rows.size(); ++r) {
        const CsvRow& row = table->rows[r];
        if (blank(row)) continue;
        if (row.cells.size() > header.cells.size()) {
            problems.push_back({row.line, kColumnCount,
                                fill(texts::kTooManyCells, {std::to_string(row.cells.size()),
                                                            std::to_string(header.cells.size())})});
            continue;
        }
        std::vector<std::string> cells(kColumnCount);
        for (std::size_t column = 0; column < kColumnCount; ++column) {
            if ((*columns)[column] < row.cells.size()) cells[column] = row.cells[(*columns)[column]];
        }
        auto message = messageOfRow(cells, row.line, *imported, problems);
        if (!message) continue;
        const std::int32_t number = message->message.number();
        if (const auto seen = lineOfNumber.find(number); seen != lineOfNumber.end()) {
            problems.push_back({row.line, kNumber,
                                fill(texts::kDuplicateNumber,
                                     {std::to_string(number), std::to_string(seen->second)})});
            continue;
        }
        lineOfNumber.emplace(number, row.line);
        rows.push_back(std::move(*message));
    }
    result.rows = static_cast<int>(rows.size());
    if (problems.empty()) {
        Merge merge(*imported, rows, mode);
        if (merge.build(problems) && merge.changed()) {
            merge.storeInto(*imported);
            result.panel = std::move(imported);
        }
    }
    std::stable_sort(problems.begin(), problems.end(),
                     [](const CellProblem& a, const CellProblem& b) { return a.line < b.line; });
    for (const CellProblem& problem : problems) result.problems.push_back(describe(problem));
    return result;
}

}  // namespace kalvo::interchange
