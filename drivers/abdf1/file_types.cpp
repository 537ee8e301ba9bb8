/*
 * Keeps the rules for the DF1 file types in constant tables and answers lookups on them for both
 * parsing and printing. A FileType serves directly as index into kFileTypes, and its sub-elements
 * are found by name or by code. Returned pointers, references and spans refer to these static
 * tables, so callers own nothing.
 */
#include "drivers/abdf1/file_types.h"

#include <array>

namespace kalvo::drivers::abdf1 {
namespace {

// Rows must follow the order of FileType, since an index is cast to the enum and back: row 7 is N,
// and kInteger is 7.
constexpr std::array<FileTypeInfo, kFileTypeCount> kFileTypes{{
    {'O', 0, false, true, false},
    {'I', 1, false, true, false},
    {'S', 2, false, true, false},
    {'B', 3, true, false, false},
    {'T', 4, true, false, true},
    {'C', 5, true, false, true},
    {'R', 6, true, false, true},
    {'N', 7, true, false, false},
    {'F', 8, true, false, false},
}};

// Codes must stay unique within a table: the lookup by code returns the first match, so a repeated
// code would print the wrong name.
constexpr SubElement kTimerParts[] = {
    {"EN", 15, true}, {"TT", 14, true}, {"DN", 13, true}, {"PRE", 0, false}, {"ACC", 1, false},
};
constexpr SubElement kCounterParts[] = {
    {"CU", 15, true}, {"CD", 14, true},  {"DN", 13, true},  {"OV", 12, true},
    {"UN", 11, true}, {"PRE", 0, false}, {"ACC", 1, false},
};
constexpr SubElement kControlParts[] = {
    {"EN", 15, true}, {"EU", 14, true}, {"DN", 13, true}, {"EM", 12, true},  {"ER", 11, true},
    {"UL", 10, true}, {"IN", 9, true},  {"FD", 8, true},  {"LEN", 0, false}, {"POS", 1, false},
};

constexpr unsigned kFirstExtraFile = 9;
constexpr unsigned kLastExtraFile = 255;

// Changes only a to z, whatever the locale.
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::optional<FileType> fileTypeFromLetter(char letter) {
    const char wanted = upper(letter);
    for (std::size_t i = 0; i < kFileTypes.size(); ++i) {
        if (kFileTypes[i].letter == wanted) return static_cast<FileType>(i);
    }
    return std::nullopt;
}

const FileTypeInfo& fileTypeInfo(FileType type) {
    // No range check: a raw number must be compared with kFileTypeCount before it is cast and
    // passed here.
    return kFileTypes[type];
}

bool fileNumberAllowed(FileType type, unsigned fileNumber) {
    const FileTypeInfo& info = kFileTypes[type];
    if (fileNumber == info.defaultFile) return true;
    // N takes 7 and 9 to 255 but not 8, which is neither its default nor an extra file.
    return info.takesFileNumber && fileNumber >= kFirstExtraFile && fileNumber <= kLastExtraFile;
}

std::span<const SubElement> subElementsOf(FileType type) {
    switch (type) {
        case kTimer:
            return kTimerParts;
        case kCounter:
            return kCounterParts;
        case kControl:
            return kControlParts;
        default:
            // The empty span makes both lookups return null for types without sub-elements.
            return {};
    }
}

const SubElement* findSubElement(FileType type, std::string_view name) {
    for (const SubElement& part : subElementsOf(type)) {
        const std::string_view partName(part.name);
        // Comparing lengths first keeps partName[i] within bounds and stops "AC" from matching
        // "ACC".
        if (partName.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) same = upper(name[i]) == partName[i];
        if (same) return &part;
    }
    return nullptr;
}

const SubElement* findSubElement(FileType type, std::uint8_t code) {
    for (const SubElement& part : subElementsOf(type)) {
        if (part.code == code) return &part;
    }
    return nullptr;
}

}  // namespace kalvo::drivers::abdf1
