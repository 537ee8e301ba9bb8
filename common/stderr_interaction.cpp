#include "stderr_interaction.h"

namespace kalvo {

MessageAnswer StderrInteraction::show(const Message& message) {
    std::lock_guard lock(mutex_);
    if (beforeMessage_) beforeMessage_();
    std::fwrite(message.text.data(), 1, message.text.size(), out_);
    std::fputc('\n', out_);
    std::fflush(out_);
    return agreeToAll_ ? affirmativeAnswer(message.buttons) : defaultAnswer(message);
}

std::optional<std::string> StderrInteraction::chooseFile(const FileChoice&) {
    // Nothing to choose from without a person: the caller takes it as cancelled.
    return std::nullopt;
}

}  // namespace kalvo
