#pragma once

// Column widths of a table remembered per user: one section per table,
// entries "Width 0", "Width 1", ... as the program has always stored them.

#include <QHeaderView>
#include <algorithm>
#include <string>

#include "common/settings_store.h"

namespace kalvo::editors {

inline std::string columnWidthEntry(int column) {
    return "Width " + std::to_string(column);
}

// Widths stored under `section`. A column without one gets `fallback`, or
// more where its heading would not fit. A stored width of zero or less would
// hide the column for good, so it counts as none.
inline void restoreColumnWidths(QHeaderView& header, const std::string& section, int fallback) {
    const UserSettings settings;
    for (int column = 0; column < header.count(); ++column) {
        const int width = settings.integer(section, columnWidthEntry(column), 0);
        header.resizeSection(
            column, width > 0 ? width : std::max(fallback, header.sectionSizeHint(column)));
    }
}

inline void saveColumnWidths(const QHeaderView& header, const std::string& section) {
    UserSettings settings;
    for (int column = 0; column < header.count(); ++column) {
        settings.setInteger(section, columnWidthEntry(column), header.sectionSize(column));
    }
}

}  // namespace kalvo::editors
