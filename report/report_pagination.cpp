/*
 * Splits measured rows into pages by filling each page from the top until the next row no longer
 * fits.
 */
#include "report/report_pagination.h"

namespace kalvo::report {

bool startsSection(const std::vector<RowExtent>& rows, int index) {
    return index > 0 && rows[index].localItem != rows[index - 1].localItem;
}

std::vector<int> paginate(const std::vector<RowExtent>& rows, const TableRoom& room) {
    std::vector<int> pageStarts;
    const int count = static_cast<int>(rows.size());
    int index = 0;
    while (index < count) {
        pageStarts.push_back(index);
        int y = room.firstRowTop;
        for (bool first = true; index < count; first = false) {
            // The page's own heading names the section of its first row.
            const int heading = !first && startsSection(rows, index) ? room.sectionHeading : 0;
            // With firstRowTop 100, bottomLimit 200, sectionHeading 34 and rows of 40, 20 and a
            // local 20, y reaches 160; 160 + 34 + 20 is 214, so the third row opens a new page.
            if (!first && y + heading + rows[index].height > room.bottomLimit) break;
            y += heading + rows[index].height;
            ++index;
        }
    }
    return pageStarts;
}

}  // namespace kalvo::report
