/*
 * Replays queued answers and file paths in the order they were queued, while logging each request.
 * The public methods share one mutex, and the log readers return copies, so a test can inspect
 * them while another thread is still showing messages. Answers and files sit in separate queues,
 * so only the order within each matters.
 */
#include "scripted_interaction.h"

namespace kalvo {

MessageAnswer ScriptedInteraction::show(const Message& message) {
    std::lock_guard lock(mutex_);
    messages_.push_back(message);
    if (answers_.empty()) return defaultAnswer(message);
    MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedInteraction::chooseFile(const FileChoice& choice) {
    std::lock_guard lock(mutex_);
    fileChoices_.push_back(choice);
    // An empty queue and a queued nullopt both come back as a cancelled dialog.
    if (files_.empty()) return std::nullopt;
    auto path = files_.front();
    files_.pop_front();
    return path;
}

void ScriptedInteraction::queueAnswer(MessageAnswer answer) {
    std::lock_guard lock(mutex_);
    answers_.push_back(answer);
}

void ScriptedInteraction::queueFile(std::optional<std::string> path) {
    std::lock_guard lock(mutex_);
    files_.push_back(std::move(path));
}

std::vector<Message> ScriptedInteraction::messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

std::vector<std::string> ScriptedInteraction::texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> result;
    for (const auto& m : messages_) result.push_back(m.text);
    return result;
}

std::vector<FileChoice> ScriptedInteraction::fileChoices() const {
    std::lock_guard lock(mutex_);
    return fileChoices_;
}

// Drops unused answers and files too, not just the log.
void ScriptedInteraction::clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
    fileChoices_.clear();
    answers_.clear();
    files_.clear();
}

}  // namespace kalvo
