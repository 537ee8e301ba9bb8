/*
 * Registers a Dexmor handler whose context is the capture itself; a message is appended to
 * `messages` and gets the preset `answer`, until the destructor unregisters the handler.
 */
#include "message_capture.h"

namespace kalvo::test {
namespace {

int record(void* context, const char* text, unsigned style) {
    auto* capture = static_cast<MessageCapture*>(context);
    // Null text is stored as an empty string.
    capture->messages.push_back({text ? text : "", style});
    return capture->answer;
}

}  // namespace

MessageCapture::MessageCapture() {
    DexmorSetMessageHandler(record, this);
}
MessageCapture::~MessageCapture() {
    DexmorSetMessageHandler(nullptr, nullptr);
}

std::vector<std::string> MessageCapture::texts() const {
    std::vector<std::string> result;
    for (const CapturedMessage& message : messages) result.push_back(message.text);
    return result;
}

}  // namespace kalvo::test
