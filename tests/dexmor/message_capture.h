/*
 * Lets a test see the messages Dexmor shows and choose the answer they get. Construct it before
 * the call under test; set answer first if the default OK will not do.
 */
#pragma once

#include <string>
#include <vector>

#include "dexmor/dexmor.h"

// Takes Dexmor's message route for the life of a test and records what passes.
class MessageCapture {
  public:
    struct Shown {
        std::string text;
        unsigned style;
    };

    MessageCapture() { DexmorSetMessageHandler(&MessageCapture::record, this); }
    ~MessageCapture() { DexmorSetMessageHandler(nullptr, nullptr); }
    // The handler holds this object's address, and a copy's destructor would clear it too early.
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    std::vector<Shown> shown;
    int answer = VY_IDOK;

    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const auto& message : shown) result.push_back(message.text);
        return result;
    }

  private:
    static int record(void* context, const char* text, unsigned style) {
        auto* self = static_cast<MessageCapture*>(context);
        self->shown.push_back({text, style});
        return self->answer;
    }
};
