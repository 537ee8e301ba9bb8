#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "common/vy_exception.h"

namespace kalvo {

// Reads an Intel HEX file (a panel-side driver image or panel firmware) into
// one contiguous byte image whose first byte stands for the start address.
// Data records must ascend without overlapping; holes between them are
// filled with 0xFF; the first record of another type ends the image, and its
// data bytes are appended too. A bad record leaves valid() false and the
// image empty; the caller reports comm_texts::kFileCorrupted.
class TVyExec {
  public:
    static constexpr std::uint32_t kDriverImageStart = 0x8000;
    static constexpr std::uint32_t kFirmwareStart = 0;

    // Raised when the stream itself fails; the caller reports the file error.
    class ReadError : public TVyException {
      public:
        ReadError() : TVyException("HEX file read error") {}
    };

    // Reads the whole image from `file` (opened in binary mode; a carriage
    // return before a line feed belongs to the line end).
    TVyExec(std::istream& file, std::uint32_t startAddress);
    virtual ~TVyExec();

    bool valid() const { return valid_; }
    const std::vector<std::uint8_t>& image() const { return image_; }
    std::uint8_t lastRecordType() const { return lastRecordType_; }

  private:
    bool readLine();
    bool parseRecord();

    std::istream& file_;
    std::uint32_t nextAddress_;
    std::uint8_t lastRecordType_ = 0;
    std::vector<std::uint8_t> image_;
    bool valid_ = true;
    std::string line_;
};

}  // namespace kalvo
