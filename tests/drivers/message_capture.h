#pragma once

#include <string>
#include <vector>

#include "dexmor/dexmor.h"

namespace kalvo::test {

struct CapturedMessage {
    std::string text;
    unsigned style;  // VY_MB_* bits; (style & VY_MB_ICON_MASK) is the icon

    unsigned icon() const { return style & VY_MB_ICON_MASK; }
};

// Routes every Dexmor and plug-in message into `messages` while it lives.
class MessageCapture {
  public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    std::vector<CapturedMessage> messages;
    int answer = VY_IDOK;

    std::vector<std::string> texts() const;
    void clear() { messages.clear(); }
};

}  // namespace kalvo::test
