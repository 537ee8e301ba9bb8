#pragma once

#include <cstdint>

#include "comm/link/reply_frame.h"

namespace kalvo {

// Made by the PC for a receive that failed (or a reply it had to refuse):
// carries the link error code.
class TVyErrorResp : public TVyXResp {
  public:
    explicit TVyErrorResp(std::int32_t code) : code_(code) {}

    std::int32_t code() const { return code_; }
    const char* errorText() const;

  private:
    std::int32_t code_;
};

}  // namespace kalvo
