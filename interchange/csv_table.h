#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo::interchange {

// One record of a CSV file and the line of the file it starts on (the
// header is line 1); a quoted cell may run over several lines.
struct CsvRow {
    int line = 0;
    std::vector<std::string> cells;
};

// A whole CSV file as RFC 4180 has it: comma separated, cells that hold a
// comma, a quote or a line break in double quotes, a quote in a quoted cell
// doubled. Read as spreadsheets write it: CR LF or LF line ends, a UTF-8
// byte-order mark, blank lines (a trailing one too) skipped. Cells keep
// their blanks; bytes are passed through as they are.
struct CsvTable {
    std::vector<CsvRow> rows;
};

struct CsvReadError {
    int line = 0;
    std::string reason;
};

// The table, or why the bytes are not CSV (a stray quote, a quoted cell
// without its end, a NUL byte).
std::optional<CsvTable> readCsv(std::string_view bytes, CsvReadError& error);

// One CSV line of `cells` with CR LF, quoting only the cells that need it
// (a comma, a quote, a line break, or blanks at either end).
std::string csvLine(const std::vector<std::string>& cells);

}  // namespace kalvo::interchange
