#pragma once

#include <cstdio>
#include <functional>
#include <mutex>

#include "user_interaction.h"

namespace kalvo {

// For kalvoctl: every message goes to stderr as it stands, one line break after
// it; questions take their default answer, or Yes/OK when told to agree.
class StderrInteraction : public UserInteraction {
public:
    explicit StderrInteraction(bool agreeToAll = false, std::FILE* out = stderr)
        : agreeToAll_(agreeToAll), out_(out) {}

    MessageAnswer show(const Message& message) override;
    std::optional<std::string> chooseFile(const FileChoice& choice) override;

    // Called before and after each message so that a progress bar on the same
    // stream can step aside.
    void setBeforeMessage(std::function<void()> hook) { beforeMessage_ = std::move(hook); }

private:
    bool agreeToAll_;
    std::FILE* out_;
    std::mutex mutex_;
    std::function<void()> beforeMessage_;
};

}  // namespace kalvo
