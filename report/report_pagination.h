#pragma once

#include <vector>

namespace kalvo::report {

// One row of the message table as pagination sees it.
struct RowExtent {
    int height;      // units
    bool localItem;  // rows of another section than the row before start a new section
};

// Vertical room on a message page, in units.
struct TableRoom {
    int firstRowTop;     // below the section heading, column headings and rule
    int bottomLimit;     // no row may pass it
    int sectionHeading;  // height of a section heading that starts in mid-page
};

// Where each message page starts: the index of its first row. A row that
// does not fit starts the next page; a section heading in mid-page stays
// with its first row. A page always takes at least one row, so every row is
// printed exactly once even if one were taller than a page.
std::vector<int> paginate(const std::vector<RowExtent>& rows, const TableRoom& room);

// True when row `index` begins a section the row before did not belong to.
bool startsSection(const std::vector<RowExtent>& rows, int index);

}  // namespace kalvo::report
