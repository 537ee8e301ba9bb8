#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kalvo::drivers::abdf1 {

// File types by their number, which is also the letter's position in "OISBTCRNF".
enum FileType : std::uint8_t {
    kOutput,
    kInput,
    kStatus,
    kBit,
    kTimer,
    kCounter,
    kControl,
    kInteger,
    kFloat,
    kFileTypeCount
};

inline constexpr std::uint8_t kMaxElement = 255;
inline constexpr std::uint8_t kMaxBit = 15;
inline constexpr std::uint8_t kNoBit = 0xFF;
inline constexpr std::uint8_t kNoStation = 0xFF;
inline constexpr std::uint8_t kMaxStation = 31;

struct FileTypeInfo {
    char letter;
    std::uint8_t defaultFile;
    bool takesFileNumber;  // B, T, C, R, N: default or 9..255; O, I, S: default only
    bool readOnly;         // the whole type (O, I, S)
    bool hasSubElements;   // T, C, R
};

struct SubElement {
    const char* name;
    std::uint8_t code;  // bit number for status bits; 0 or 1 for words
    bool statusBit;
};

std::optional<FileType> fileTypeFromLetter(char letter);
const FileTypeInfo& fileTypeInfo(FileType type);
bool fileNumberAllowed(FileType type, unsigned fileNumber);
std::span<const SubElement> subElementsOf(FileType type);
// Exact, case-insensitive match of one to three letters.
const SubElement* findSubElement(FileType type, std::string_view name);
const SubElement* findSubElement(FileType type, std::uint8_t code);

}  // namespace kalvo::drivers::abdf1
