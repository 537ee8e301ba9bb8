/*
 * Turns a line of script text into a checked command and runs such commands against a panel and
 * its PLC memory. Parsing splits the line into tokens, picks a handler by the first word and
 * checks counts, ranges, key names and addresses against the program. The runner relies on these
 * checks: it indexes display lines, LEDs, lamps and points without testing them again. An
 * expectation ends either as an "ok" line of output or as the failure text that run returns.
 */
#include "simulate_script.h"

#include <QString>
#include <algorithm>
#include <cctype>
#include <charconv>

#include "runtime/panel_runtime.h"
#include "runtime/plc_value.h"
#include "runtime/run_program.h"
#include "simulate_report.h"
#include "simulate_texts.h"
#include "tagmap/fill_in_order.h"

namespace kalvo::cli {
namespace {

namespace texts = simulate_texts;

// Commands wait at most a day at a time.
constexpr std::uint32_t kLongestWaitMs = 86'400'000;

// A word of the line with its outer quotes and escapes already removed. Only a quoted token can be
// empty, since a bare word holds at least one character.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits at blanks; "..." is one token (with \" and \\ inside), and "#"
// outside quotes ends the line. False for a quote that is not closed.
bool tokenize(std::string_view line, std::vector<Token>& tokens) {
    std::size_t at = 0;
    while (at < line.size()) {
        const char c = line[at];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++at;
            continue;
        }
        // Reached only where a token would begin; a # inside a bare word, as in D1#x, is kept as
        // text by the loop below.
        if (c == '#') break;
        Token token;
        if (c != '"') {
            // A bare word runs to the next blank, and a quote inside it is plain text: ab"c d"
            // gives the two words ab"c and d".
            while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r' &&
                   line[at] != '\n') {
                token.text.push_back(line[at++]);
            }
            tokens.push_back(std::move(token));
            continue;
        }
        token.quoted = true;
        bool closed = false;
        for (++at; at < line.size(); ++at) {
            // A backslash takes whatever character follows as it is, so \n gives the letter n. As
            // the last character of the line it has nothing to take and is kept as text, and the
            // quote counts as open.
            if (line[at] == '\\' && at + 1 < line.size()) {
                token.text.push_back(line[++at]);
            } else if (line[at] == '"') {
                closed = true;
                // Steps past the closing quote here because break skips the loop's own ++at.
                // Otherwise the quote would open another token.
                ++at;
                break;
            } else {
                token.text.push_back(line[at]);
            }
        }
        if (!closed) return false;
        tokens.push_back(std::move(token));
    }
    return true;
}

// The lambda takes unsigned char because std::tolower is undefined for the negative values a plain
// char can have in UTF-8 text.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// For an empty or all-blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the
// erase leaves an empty string.
std::string trimmedEnd(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// An all-blank text needs its own case, as substr(npos) would throw.
std::string trimmedFront(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string{} : text.substr(first);
}

// The number must fill the whole text: for "12x" from_chars stops at the x and the end check
// refuses it. A plus sign or a leading blank is refused too, and a value too large for long comes
// back as an error. Both min and max are allowed values.
std::optional<long> wholeNumber(const std::string& text, long min, long max) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min ||
        value > max) {
        return std::nullopt;
    }
    return value;
}

// What one line's parse found: a command or an error; either may be empty.
class LineParser {
  public:
    LineParser(std::vector<Token> tokens, int line, const RunProgram& program)
        : tokens_(std::move(tokens)), line_(line), program_(program) {}

    ParsedLine parse();

  private:
    ParsedLine command(script::Action action, std::string expectation = {}) const {
        return {ScriptCommand{line_, std::move(action), std::move(expectation)}, {}};
    }
    static ParsedLine error(std::string text) { return {std::nullopt, std::move(text)}; }
    std::string model() const { return panelModelName(program_.model()); }
    bool count(std::size_t n) const { return tokens_.size() == n; }
    // Does not check the index, so callers test the number of tokens first.
    const std::string& word(std::size_t i) const { return tokens_[i].text; }

    // The key a token names, or the error.
    std::variant<PanelKey, std::string> key(const std::string& name) const;
    ParsedLine keys();
    ParsedLine setValue();
    ParsedLine expect();
    ParsedLine expectValue();

    std::vector<Token> tokens_;
    int line_;
    const RunProgram& program_;
};

// Tells two mistakes apart: a name that is no key at all, and a key that exists but not on this
// program's model. The second message uses the key's own name, not the spelling in the script.
std::variant<PanelKey, std::string> LineParser::key(const std::string& name) const {
    const auto key = keyFromName(name);
    if (!key) return fillInOrder(texts::kUnknownKey, {name});
    if (!modelHasKey(program_.model(), *key)) {
        return fillInOrder(texts::kMissingKey, {model(), keyName(*key)});
    }
    return *key;
}

ParsedLine LineParser::parse() {
    // A blank line or a comment leaves no tokens; the result then has neither command nor error.
    if (tokens_.empty()) return {};
    const std::string name = lower(word(0));
    if (name == "set") return setValue();
    if (name == "press" || name == "release" || name == "key") return keys();
    if (name == "wait") {
        if (!count(2)) return error(fillInOrder(texts::kWrongArguments, {texts::kWaitSyntax}));
        // The range check comes before the cast: at most 86,400,000 gets through, which fits 32
        // unsigned bits.
        const auto ms = wholeNumber(word(1), 0, kLongestWaitMs);
        if (!ms) return error(fillInOrder(texts::kNotMilliseconds, {word(1)}));
        return command(script::Wait{static_cast<std::uint32_t>(*ms)});
    }
    if (name == "show") {
        if (!count(1)) return error(fillInOrder(texts::kWrongArguments, {texts::kShowSyntax}));
        return command(script::Show{});
    }
    if (name == "expect") return expect();
    return error(fillInOrder(texts::kUnknownCommand, {word(0)}));
}

ParsedLine LineParser::keys() {
    const std::string name = lower(word(0));
    const char* syntax = name == "press"     ? texts::kPressSyntax
                         : name == "release" ? texts::kReleaseSyntax
                                             : texts::kKeySyntax;
    // press and release take exactly one key, key takes one or more.
    if (tokens_.size() < 2 || (name != "key" && !count(2))) {
        return error(fillInOrder(texts::kWrongArguments, {syntax}));
    }
    std::vector<PanelKey> keys;
    for (std::size_t i = 1; i < tokens_.size(); ++i) {
        const auto found = key(word(i));
        // The first bad name refuses the whole line, so "key F1 X F2" with an unknown X taps
        // nothing, not even F1.
        if (const auto* text = std::get_if<std::string>(&found)) return error(*text);
        keys.push_back(std::get<PanelKey>(found));
    }
    if (name == "press") return command(script::PressKey{keys.front()});
    if (name == "release") return command(script::ReleaseKey{keys.front()});
    return command(script::TapKeys{std::move(keys)});
}

// The address is looked up before the value is read, because the point's kind decides how the
// value's text is parsed. The command then carries only the point and the raw word.
ParsedLine LineParser::setValue() {
    if (!count(3)) return error(fillInOrder(texts::kWrongArguments, {texts::kSetSyntax}));
    const PointLookup found = program_.lookUp(word(1));
    if (!found.point) return error(found.error);
    const auto kind = program_.points()[*found.point].valueKind;
    const plc_value::Parsed value = plc_value::parse(word(2), kind, word(1));
    if (!value.raw) return error(value.error);
    return command(script::SetValue{*found.point, *value.raw});
}

ParsedLine LineParser::expect() {
    // A lone "expect" leaves this empty, matches no branch and ends at the last return with the
    // syntax text.
    const std::string what = tokens_.size() > 1 ? lower(word(1)) : std::string{};
    const ParsedLine wrong = error(fillInOrder(texts::kWrongArguments, {texts::kExpectSyntax}));
    if (what == "line") {
        if (!count(4)) return wrong;
        const int lines = program_.displayLines();
        // Text that is no number gets the same message as a line the display lacks; both come back
        // as nullopt.
        const auto n = wholeNumber(word(2), 1, lines);
        if (!n) return error(fillInOrder(texts::kMissingLine, {model(), word(2)}));
        return command(script::ExpectLine{static_cast<int>(*n), word(3)},
                       "line " + std::to_string(*n) + " " + quoted(word(3)));
    }
    if (what == "digits") {
        if (!count(3)) return wrong;
        if (!program_.isSetPointModel()) return error(fillInOrder(texts::kMissingDigits, {model()}));
        return command(script::ExpectDigits{word(2)}, "digits " + quoted(word(2)));
    }
    if (what == "led") {
        if (!count(4)) return wrong;
        // On a set-point model every LED number is refused as missing; other models take 1 to 5.
        const auto n = program_.isSetPointModel() ? std::nullopt : wholeNumber(word(2), 1, 5);
        if (!n) return error(fillInOrder(texts::kMissingLed, {model(), word(2)}));
        const std::string state = lower(word(3));
        for (int i = 0; i < 3; ++i) {
            if (state == texts::kLedStates[i]) {
                // The word's index becomes the LedState, so kLedStates must keep that enum's
                // order: "flash" is index 2.
                return command(script::ExpectLed{static_cast<int>(*n), static_cast<LedState>(i)},
                               "led " + std::to_string(*n) + " " + state);
            }
        }
        return error(fillInOrder(texts::kNotOneOf, {word(3), texts::kLedStateChoice}));
    }
    if (what == "lamp") {
        if (!count(4)) return wrong;
        // The annunciator lamps are the keypad model's.
        const auto n = program_.isKeypadModel() ? wholeNumber(word(2), 1, 3) : std::nullopt;
        if (!n) return error(fillInOrder(texts::kMissingLamp, {model(), word(2)}));
        const std::string colour = lower(word(3));
        // The bound must match the length of kLampColours, whose order must be that of LampColour,
        // since the index is cast.
        for (int i = 0; i < 4; ++i) {
            if (colour == texts::kLampColours[i]) {
                return command(
                    script::ExpectLamp{static_cast<int>(*n), static_cast<LampColour>(i)},
                    "lamp " + std::to_string(*n) + " " + colour);
            }
        }
        return error(fillInOrder(texts::kNotOneOf, {word(3), texts::kLampColourChoice}));
    }
    if (what == "value") {
        if (!count(4)) return wrong;
        return expectValue();
    }
    return wrong;
}

// Reads address and value the same way as setValue, so a text given to set means the same raw word
// here. The expectation keeps both words as the script wrote them.
ParsedLine LineParser::expectValue() {
    const PointLookup found = program_.lookUp(word(2));
    if (!found.point) return error(found.error);
    const auto kind = program_.points()[*found.point].valueKind;
    const plc_value::Parsed value = plc_value::parse(word(3), kind, word(2));
    if (!value.raw) return error(value.error);
    return command(script::ExpectValue{*found.point, *value.raw},
                   "value " + word(2) + " " + word(3));
}

}  // namespace

// Latin-1 has one byte for each character, and those above 127 become two in UTF-8: 0xB0, the
// degree sign, turns into 0xC2 0xB0. Lengths in bytes can therefore differ before and after.
std::string panelTextToUtf8(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))
        .toUtf8()
        .toStdString();
}

ParsedLine parseScriptLine(std::string_view text, int line, const RunProgram& program) {
    std::vector<Token> tokens;
    if (!tokenize(text, tokens)) return {std::nullopt, texts::kOpenQuote};
    return LineParser(std::move(tokens), line, program).parse();
}

std::optional<std::string> ScriptRunner::run(const ScriptCommand& command) {
    // Comes before the view is taken, so an expectation compares with what this refresh left.
    panel_.refresh();
    const PanelView& view = panel_.view();
    std::optional<std::string> shows;  // set for an expectation that failed
    // Branches that act rather than check must clear this, or the command would print an "ok" line
    // with an empty expectation. An action type added without a branch would also compile and
    // count as an expectation that held.
    bool expectation = true;
    std::visit(
        [&](const auto& action) {
            using A = std::decay_t<decltype(action)>;
            if constexpr (std::is_same_v<A, script::SetValue>) {
                memory_.write(action.point, action.raw);
                panel_.refresh();
                expectation = false;
            } else if constexpr (std::is_same_v<A, script::PressKey>) {
                panel_.press(action.key);
                expectation = false;
            } else if constexpr (std::is_same_v<A, script::ReleaseKey>) {
                panel_.release(action.key);
                expectation = false;
            } else if constexpr (std::is_same_v<A, script::TapKeys>) {
                for (PanelKey key : action.keys) panel_.tap(key);
                expectation = false;
            } else if constexpr (std::is_same_v<A, script::Wait>) {
                panel_.advance(std::chrono::milliseconds(action.ms));
                expectation = false;
            } else if constexpr (std::is_same_v<A, script::Show>) {
                for (const std::string& line : panelReport(panel_, memory_)) output_(line);
                expectation = false;
            } else if constexpr (std::is_same_v<A, script::ExpectLine>) {
                // Converted to UTF-8 first, since the script's text is UTF-8. Blanks at the end
                // are dropped on both sides, so "Tank" matches a display line padded to "Tank
                // "; leading blanks still count.
                const std::string shown =
                    trimmedEnd(panelTextToUtf8(view.lines[static_cast<std::size_t>(action.line - 1)]));
                if (shown != trimmedEnd(action.text)) {
                    shows = fillInOrder(texts::kPanelShows, {command.expectation, quoted(shown)});
                }
            } else if constexpr (std::is_same_v<A, script::ExpectDigits>) {
                // Here the leading blanks are dropped instead, so "12" matches digits shown as "
                // 12".
                const std::string shown = trimmedFront(view.digits);
                if (shown != trimmedFront(action.text)) {
                    shows = fillInOrder(texts::kPanelShows, {command.expectation, quoted(shown)});
                }
            } else if constexpr (std::is_same_v<A, script::ExpectLed>) {
                const LedState state = view.leds[static_cast<std::size_t>(action.led - 1)];
                if (state != action.state) {
                    shows = fillInOrder(texts::kPanelShows,
                                        {command.expectation,
                                         texts::kLedStates[static_cast<int>(state)]});
                }
            } else if constexpr (std::is_same_v<A, script::ExpectLamp>) {
                const LampColour colour = view.lamps[static_cast<std::size_t>(action.lamp - 1)];
                if (colour != action.colour) {
                    shows = fillInOrder(texts::kPanelShows,
                                        {command.expectation,
                                         texts::kLampColours[static_cast<int>(colour)]});
                }
            } else if constexpr (std::is_same_v<A, script::ExpectValue>) {
                const std::int32_t kind = panel_.program().points()[action.point].valueKind;
                // A point without a value counts as 0, so expecting 0 there holds.
                const std::uint32_t held = memory_.read(action.point).value_or(0);
                const std::uint32_t mask = plc_value::rawMask(kind);
                // Both sides are masked, so bits outside the kind's mask cannot fail the check:
                // under a mask of 0xFFFF, 0x10005 equals 0x5.
                if ((held & mask) != (action.raw & mask)) {
                    shows = fillInOrder(texts::kPlcHolds,
                                        {command.expectation, plc_value::reading(held, kind)});
                }
            }
        },
        command.action);
    // A failure goes back to the caller and is not sent to output_.
    if (shows) return shows;
    if (expectation) {
        output_(fillInOrder(texts::kOk, {std::to_string(command.line), command.expectation}));
    }
    return std::nullopt;
}

}  // namespace kalvo::cli
