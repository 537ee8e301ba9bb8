#pragma once

#include <optional>
#include <string>
#include <vector>

#include "interchange/message_columns.h"
#include "model/message.h"

namespace kalvo {
class TVyPanel;
}

namespace kalvo::interchange {

// One problem, where the spreadsheet shows it.
struct CellProblem {
    int line = 0;
    Column column = kNumber;
    std::string text;
};

// A spreadsheet row made into a message of the panel, with the line it came
// from: every cell checked as Message edit (or, on the set-point model, the
// set-point editor) checks what it stores, addresses through the project's
// plug-in.
struct RowMessage {
    int line = 0;
    TVyMessage message;
};

// The message of `cells` (UTF-8, one per column), or nothing after adding
// every problem of the row to `problems`.
std::optional<RowMessage> messageOfRow(const std::vector<std::string>& cells, int line,
                                       TVyPanel& panel, std::vector<CellProblem>& problems);

}  // namespace kalvo::interchange
