#pragma once

#include <stdexcept>
#include <string>

namespace kalvo {

// The program's error object: raised deep inside a reader or a transfer and
// caught by the operation that started it, which shows it as one message. It
// carries either a text-table number or a ready text.
class TVyException : public std::runtime_error {
public:
    explicit TVyException(std::string text) : std::runtime_error(text), textId_(0) {}
    explicit TVyException(int textId, std::string text)
        : std::runtime_error(std::move(text)), textId_(textId) {}

    int textId() const { return textId_; }  // 0 for a ready text
    std::string text() const { return what(); }

private:
    int textId_;
};

}  // namespace kalvo
