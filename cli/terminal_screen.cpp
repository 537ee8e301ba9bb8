/*
 * Drives the terminal through curses: open starts the session, the destructor ends it, and drawing
 * and reading happen in between. Those calls work on curses' current screen and its global state,
 * not on screen_, which is kept for the final release. Both reading methods set the input timeout
 * themselves, so neither inherits the other's.
 */
#include "terminal_screen.h"

#include <clocale>
#include <curses.h>

namespace kalvo::cli {
namespace {

constexpr int kEscape = 27;
constexpr int kDeleteAscii = 127;

}  // namespace

std::unique_ptr<TerminalScreen> TerminalScreen::open() {
    // Curses writes the UTF-8 of the report only under the user's locale.
    std::setlocale(LC_ALL, "");
    // newterm returns null for a terminal it cannot drive, where initscr would end the program.
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (!screen) return nullptr;
    set_term(screen);
    cbreak();
    noecho();
    keypad(stdscr, TRUE);
    curs_set(0);
    // Escape alone is BACK: do not wait long for the rest of a sequence.
    set_escdelay(25);
    return std::unique_ptr<TerminalScreen>(new TerminalScreen(screen));
}

TerminalScreen::~TerminalScreen() {
    // endwin restores the terminal and must come before delscreen frees the screen it works on.
    endwin();
    delscreen(static_cast<SCREEN*>(screen_));
}

void TerminalScreen::draw(const std::vector<std::string>& lines) {
    erase();
    for (int row = 0; row < LINES && row < static_cast<int>(lines.size()); ++row) {
        mvaddnstr(row, 0, lines[static_cast<std::size_t>(row)].c_str(), -1);
    }
    refresh();
}

TerminalScreen::Input TerminalScreen::readKey(int timeoutMs) {
    timeout(timeoutMs);
    const int key = getch();
    Input input;
    switch (key) {
    case ERR:
        break;
    case KEY_UP:
        input.kind = Input::Kind::Up;
        break;
    case KEY_DOWN:
        input.kind = Input::Kind::Down;
        break;
    case KEY_ENTER:
    case '\n':
    case '\r':
        input.kind = Input::Kind::Enter;
        break;
    case kEscape:
    case KEY_BACKSPACE:
    case kDeleteAscii:
    case '\b':
        input.kind = Input::Kind::Back;
        break;
    case KEY_DC:
        input.kind = Input::Kind::Delete;
        break;
    default:
        if (key >= KEY_F(1) && key <= KEY_F(12)) {
            input.kind = Input::Kind::Function;
            // Counting from KEY_F(0) makes F1 give 1 and F12 give 12.
            input.function = key - KEY_F(0);
        } else if (key > 0 && key < 128) {
            input.kind = Input::Kind::Character;
            input.character = static_cast<char>(key);
        }
        break;
    }
    // A key without a case above leaves Kind::None, the same as a timeout.
    return input;
}

std::optional<std::string> TerminalScreen::readLine(const std::string& prompt) {
    std::string line;
    timeout(-1);
    curs_set(1);
    for (;;) {
        // The whole line is redrawn for each key, so a removed character disappears from the
        // screen too.
        move(LINES - 1, 0);
        clrtoeol();
        addnstr((prompt + line).c_str(), -1);
        refresh();
        const int key = getch();
        if (key == kEscape) {
            curs_set(0);
            return std::nullopt;
        }
        if (key == '\n' || key == '\r' || key == KEY_ENTER) break;
        if ((key == KEY_BACKSPACE || key == kDeleteAscii || key == '\b') && !line.empty()) {
            line.pop_back();
        } else if (key >= ' ' && key < 256) {
            line.push_back(static_cast<char>(key));
        }
    }
    curs_set(0);
    return line;
}

}  // namespace kalvo::cli
