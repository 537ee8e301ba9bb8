#pragma once

#include <deque>
#include <mutex>

#include "user_interaction.h"

namespace kalvo {

// For tests: records every message and answers from a queue (then from each
// box's default). Thread-safe, since transfers report from a worker.
class ScriptedInteraction : public UserInteraction {
public:
    MessageAnswer show(const Message& message) override;
    std::optional<std::string> chooseFile(const FileChoice& choice) override;

    void queueAnswer(MessageAnswer answer);
    // An empty optional scripts a cancelled file dialog.
    void queueFile(std::optional<std::string> path);

    std::vector<Message> messages() const;
    std::vector<std::string> texts() const;
    std::vector<FileChoice> fileChoices() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::deque<MessageAnswer> answers_;
    std::deque<std::optional<std::string>> files_;
    std::vector<Message> messages_;
    std::vector<FileChoice> fileChoices_;
};

}  // namespace kalvo
