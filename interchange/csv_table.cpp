/*
 * Reads CSV bytes into rows with libcsv and writes rows back as CSV lines. readCsv feeds the
 * parser, whose callbacks collect cells in a Reading and close them into a row, while readCsv
 * itself keeps the line numbers in the same Reading. The first error ends the reading and no
 * partial table is returned. csvLine stands apart and needs no parser.
 */
#include "interchange/csv_table.h"

#include <csv.h>

namespace kalvo::interchange {
namespace {

// U+FEFF in UTF-8. Left in place, it would become part of the first header cell.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What the parser's callbacks fill, and where in the file it is.
struct Reading {
    CsvTable table;
    std::vector<std::string> cells;
    int line = 1;
    int rowLine = 0;  // 0 between rows
};

// The bytes lie in the parser's own buffer, which the next cell overwrites, so they are copied
// here.
void endOfCell(void* data, std::size_t size, void* reading) {
    auto& r = *static_cast<Reading*>(reading);
    r.cells.emplace_back(static_cast<const char*>(data), size);
}

void endOfRow(int, void* reading) {
    auto& r = *static_cast<Reading*>(reading);
    r.table.rows.push_back({r.rowLine, std::move(r.cells)});
    // A moved-from vector has no guaranteed content; clear() makes it surely empty for the next
    // row.
    r.cells.clear();
    r.rowLine = 0;
}

// Blanks belong to the cell: a text may begin or end with them.
int noSpace(unsigned char) {
    return 0;
}

class Parser {
  public:
    // Strict mode makes a stray quote an error; the second flag does the same for a quoted cell
    // still open at the end of the input.
    Parser() { ok_ = csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) == 0; }
    ~Parser() {
        if (ok_) csv_free(&parser_);
    }
    // A copy would free the same parser buffer a second time.
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    bool ok() const { return ok_; }
    csv_parser* get() { return &parser_; }

  private:
    csv_parser parser_{};
    bool ok_ = false;
};

}  // namespace

std::optional<CsvTable> readCsv(std::string_view bytes, CsvReadError& error) {
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    Parser parser;
    if (!parser.ok()) {
        error = {0, "out of memory"};
        return std::nullopt;
    }
    // By default libcsv strips spaces and tabs around unquoted cells.
    csv_set_space_func(parser.get(), noSpace);
    Reading reading;
    // One byte at a time, so that every record knows the line it starts on.
    for (char byte : bytes) {
        if (byte == '\0') {
            error = {reading.line, "it holds a NUL byte"};
            return std::nullopt;
        }
        if (reading.rowLine == 0 && byte != '\r' && byte != '\n') reading.rowLine = reading.line;
        if (csv_parse(parser.get(), &byte, 1, endOfCell, endOfRow, &reading) != 1) {
            error = {reading.line, csv_strerror(csv_error(parser.get()))};
            return std::nullopt;
        }
        // Counted after parsing, so a line break belongs to the line it ends. In CR LF only the LF
        // counts.
        if (byte == '\n') ++reading.line;
    }
    // Also delivers a last record that has no line end. An open quote swallows everything up to
    // the end of the file, so the error names the line where that record starts.
    if (csv_fini(parser.get(), endOfCell, endOfRow, &reading) != 0 ||
        csv_error(parser.get()) != CSV_SUCCESS) {
        error = {reading.rowLine, "a quoted cell has no closing quote"};
        return std::nullopt;
    }
    // A member is not moved implicitly on return; without std::move the whole table would be
    // copied.
    return std::move(reading.table);
}

std::string csvLine(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) line += ',';
        const std::string& cell = cells[i];
        // A cell a"b comes out as "a""b", while a b needs no quotes because its blank is inside.
        const bool quoted = cell.find_first_of(",\"\r\n") != std::string::npos ||
                            (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
        if (!quoted) {
            line += cell;
            continue;
        }
        line += '"';
        for (char c : cell) {
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    return line + "\r\n";
}

}  // namespace kalvo::interchange
