#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo {
class TVyPanel;
}

namespace kalvo::interchange {

// One panel's messages as a spreadsheet: a header row, then one row per
// message in the panel's order (the columns of message_columns.h).
std::string exportMessages(const TVyPanel& panel);

// How an import treats the messages the file does not name.
enum class ImportMode {
    Merge,    // they stay; a row replaces the message of its number or adds one
    Replace,  // the file's messages are all the panel keeps
};

struct MessageImport {
    // Every problem found, each naming its CSV line and column; or the one
    // problem of a file that cannot be read as a message spreadsheet.
    std::vector<std::string> problems;
    // The panel with the imported messages, stored as the message editor
    // stores them; null when there are problems or nothing would change.
    std::unique_ptr<TVyPanel> panel;
    // Messages the file holds.
    int rows = 0;

    bool ok() const { return problems.empty(); }
    bool changed() const { return panel != nullptr; }
};

// Checks every row of `csv` against `panel` (addresses through its
// project's plug-in, as Message edit and the set-point editor check them)
// before anything is built. `panel` is not changed; `fileName` names the
// file in problems that concern it as a whole.
MessageImport importMessages(std::string_view csv, const std::string& fileName, TVyPanel& panel,
                             ImportMode mode);

}  // namespace kalvo::interchange
