#pragma once

#include <cstdint>
#include <span>

namespace kalvo {

// Base of every reply. Holds the envelope's first five bytes; a derived reply
// decodes its payload in its own constructor, after this part, from the same
// received frame. Replies the PC makes itself (a failed receive) start from
// the default constructor with all five bytes 0.
class TVyXResp {
  public:
    TVyXResp() = default;
    explicit TVyXResp(std::span<const std::uint8_t> frame);
    virtual ~TVyXResp();

    // Copies frame bytes 0..4 (as many as the frame holds).
    virtual void decodeFrame(std::span<const std::uint8_t> frame);

    std::uint8_t startByte() const { return start_; }
    std::uint8_t length() const { return length_; }
    std::uint8_t header1() const { return header1_; }
    std::uint8_t header2() const { return header2_; }
    std::uint8_t code() const { return code_; }

  private:
    void copyEnvelope(std::span<const std::uint8_t> frame);

    std::uint8_t start_ = 0;
    std::uint8_t length_ = 0;
    std::uint8_t header1_ = 0;
    std::uint8_t header2_ = 0;
    std::uint8_t code_ = 0;
};

}  // namespace kalvo
