#pragma once

#include <cstddef>
#include <string_view>

namespace kalvo::drivers::korvo {

// Walks a writable zero-terminated text once, front to back, never past its terminator.
class TextCursor {
  public:
    explicit TextCursor(char* text) : pos_(text) {}

    // The field from here up to the next `delimiter`, which is overwritten by a
    // terminator; the cursor moves past it. Null, cursor unmoved, when the text ends first.
    char* cutAt(char delimiter) {
        for (char* p = pos_; *p != '\0'; ++p) {
            if (*p == delimiter) {
                char* field = pos_;
                *p = '\0';
                pos_ = p + 1;
                return field;
            }
        }
        return nullptr;
    }

    // How many characters from here on satisfy `pred`.
    template <class Pred>
    std::size_t countWhile(Pred pred) const {
        std::size_t n = 0;
        while (pos_[n] != '\0' && pred(pos_[n])) ++n;
        return n;
    }

    // The next `n` characters (n no more than countWhile reported); the cursor moves past them.
    std::string_view take(std::size_t n) {
        std::string_view taken(pos_, n);
        pos_ += n;
        return taken;
    }

    // Everything from here to the terminator.
    char* rest() const { return pos_; }

  private:
    char* pos_;
};

}  // namespace kalvo::drivers::korvo
