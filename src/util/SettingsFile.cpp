#include "util/SettingsFile.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string_view>

#include "engine/Log.h"

namespace glimmora {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// Where a text stops being TOML, and why.
struct Fault {
    std::size_t at;
    std::string what;
};

/// Checks that a text is TOML. It reads no values: it only finds the first place where the text breaks the
/// grammar, so that the options' reader never takes such a text for settings.
class TomlCheck {
public:
    explicit TomlCheck(std::string_view text) : _text(text) {}

    std::optional<Fault> fault() try {
        document();
        return std::nullopt;
    } catch (const Fault& fault) {
        return fault;
    }

private:
    /// Deeper arrays and tables are refused, so that no text can exhaust the stack.
    static constexpr int MOST_NESTED = 32;
    /// Far more than any number, date or time needs.
    static constexpr std::size_t LONGEST_PLAIN = 256;

    bool done() const { return _at >= _text.size(); }
    char peek(std::size_t ahead = 0) const { return _at + ahead < _text.size() ? _text[_at + ahead] : '\0'; }
    bool ahead(std::string_view word) const { return _text.substr(_at).starts_with(word); }
    [[noreturn]] void fail(std::string what) const { throw Fault{_at, std::move(what)}; }
    bool atNewline() const { return peek() == '\n' || (peek() == '\r' && peek(1) == '\n'); }

    void skipBlanks() {
        while (peek() == ' ' || peek() == '\t') ++_at;
    }

    void skipComment() {
        if (peek() != '#') return;
        while (!done() && !atNewline()) {
            if (isControl(peek())) fail("a comment holds a control character");
            ++_at;
        }
    }

    void newline() { _at += peek() == '\r' ? 2 : 1; }

    /// Blanks, comments and line breaks, as between the values of an array.
    void skipSpace() {
        for (;;) {
            skipBlanks();
            skipComment();
            if (!atNewline()) return;
            newline();
        }
    }

    /// After a header or a key and its value only a comment may follow on the line.
    void endOfLine() {
        skipBlanks();
        skipComment();
        if (done()) return;
        if (!atNewline()) fail("unexpected text after the value");
        newline();
    }

    static bool isControl(char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7F;
    }

    static bool isBare(char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    }

    void document() {
        while (!done()) {
            skipBlanks();
            if (peek() == '#' || atNewline() || done()) {
                endOfLine();
            } else if (peek() == '[') {
                header();
            } else {
                key();
                skipBlanks();
                if (peek() != '=') fail("\"=\" is missing after the key");
                ++_at;
                skipBlanks();
                value(0);
                endOfLine();
            }
        }
    }

    void header() {
        const bool list = ahead("[[");
        _at += list ? 2 : 1;
        skipBlanks();
        key();
        skipBlanks();
        if (!ahead(list ? "]]" : "]")) fail(list ? "\"]]\" is missing after the table's name" : "\"]\" is missing");
        _at += list ? 2 : 1;
        endOfLine();
    }

    /// A name, or several joined by dots.
    void key() {
        for (;;) {
            if (peek() == '"') {
                basicString();
            } else if (peek() == '\'') {
                literalString();
            } else {
                const auto start = _at;
                while (isBare(peek())) ++_at;
                if (_at == start)
                    fail(done() || atNewline() ? "a key is missing"
                                               : "a key that is not quoted may hold only "
                                                 "letters, digits, \"_\" and \"-\"");
            }
            skipBlanks();
            if (peek() != '.') return;
            ++_at;
            skipBlanks();
        }
    }

    void value(int depth) {
        if (depth > MOST_NESTED) fail("values are nested too deeply");
        if (ahead("\"\"\"")) return longString("\"\"\"", true);
        if (ahead("'''")) return longString("'''", false);
        switch (peek()) {
            case '"': return basicString();
            case '\'': return literalString();
            case '[': return array(depth);
            case '{': return inlineTable(depth);
            default: return plain();
        }
    }

    void basicString() {
        ++_at;
        for (;;) {
            if (done() || atNewline()) fail("a string is not closed on its line");
            const char c = peek();
            if (c == '"') break;
            if (c == '\\') {
                escape();
                continue;
            }
            if (isControl(c)) fail("a string holds a control character");
            ++_at;
        }
        ++_at;
    }

    void escape() {
        ++_at;
        const char c = peek();
        ++_at;
        if (std::string_view("btnfre\"\\").find(c) != std::string_view::npos) return;
        const std::size_t digits = c == 'u' ? 4 : c == 'U' ? 8 : 0;
        if (digits == 0) fail("a string holds an unknown escape");
        for (std::size_t i = 0; i < digits; ++i, ++_at) {
            if (!std::isxdigit(static_cast<unsigned char>(peek()))) fail("a string holds a bad \\u escape");
        }
    }

    void literalString() {
        ++_at;
        while (peek() != '\'') {
            if (done() || atNewline()) fail("a string is not closed on its line");
            if (isControl(peek())) fail("a string holds a control character");
            ++_at;
        }
        ++_at;
    }

    void longString(std::string_view quotes, bool escapes) {
        const auto start = _at;
        _at += quotes.size();
        for (;;) {
            if (done()) {
                _at = start;
                fail("a string is not closed");
            }
            if (ahead(quotes)) break;
            if (escapes && peek() == '\\') {
                // Besides the escapes of a string, a backslash may end a line.
                const auto after = _text.find_first_not_of(" \t", _at + 1);
                if (after != std::string_view::npos && (_text[after] == '\n' || _text.substr(after, 2) == "\r\n")) {
                    _at = after;
                    continue;
                }
                escape();
                continue;
            }
            if (atNewline()) {
                newline();
                continue;
            }
            if (isControl(peek())) fail("a string holds a control character");
            ++_at;
        }
        _at += quotes.size();
        // Up to two quotes of the string's own may come before the closing three.
        for (int i = 0; i < 2 && ahead(quotes.substr(0, 1)); ++i) ++_at;
    }

    void array(int depth) {
        ++_at;
        for (;;) {
            skipSpace();
            if (peek() == ']') break;
            if (done()) fail("\"]\" is missing at the end of a list");
            value(depth + 1);
            skipSpace();
            if (peek() == ',') {
                ++_at;
            } else if (peek() != ']') {
                fail("\",\" or \"]\" is missing after a value in a list");
            }
        }
        ++_at;
    }

    void inlineTable(int depth) {
        ++_at;
        skipBlanks();
        if (peek() == '}') {
            ++_at;
            return;
        }
        for (;;) {
            skipBlanks();
            key();
            skipBlanks();
            if (peek() != '=') fail("\"=\" is missing after the key");
            ++_at;
            skipBlanks();
            value(depth + 1);
            skipBlanks();
            if (peek() == '}') break;
            if (peek() != ',') fail("\",\" or \"}\" is missing in a table");
            ++_at;
        }
        ++_at;
    }

    /// A boolean, a number, a date or a time.
    void plain() {
        const auto start = _at;
        const auto ends = [this] {
            const char c = peek();
            return done() || c == ' ' || c == '\t' || c == ',' || c == ']' || c == '}' || c == '#' || atNewline();
        };
        // The patterns below take stack in step with their text.
        const auto scan = [&] {
            while (!ends()) ++_at;
            if (_at - start <= LONGEST_PLAIN) return;
            _at = start;
            fail("a value that is not quoted is too long");
        };
        scan();
        // A date and its time may be parted by a space.
        static const std::regex date(R"(\d{4}-\d{2}-\d{2})");
        static const std::regex time(R"( \d{2}:\d{2}:\d{2}.*)");
        if (std::regex_match(_text.begin() + start, _text.begin() + _at, date) && _at + 9 <= _text.size() &&
            std::regex_match(_text.begin() + _at, _text.begin() + _at + 9, time)) {
            ++_at;
            scan();
        }
        const std::string_view token = _text.substr(start, _at - start);
        if (token.empty()) fail("a value is missing");
        static const std::regex scalar(
            R"(true|false|[+-]?(0|[1-9](_?\d)*)(\.\d(_?\d)*)?([eE][+-]?\d(_?\d)*)?|[+-]?(inf|nan)|)"
            R"(0x[0-9A-Fa-f](_?[0-9A-Fa-f])*|0o[0-7](_?[0-7])*|0b[01](_?[01])*|)"
            R"(\d{4}-\d{2}-\d{2}([Tt ]\d{2}:\d{2}:\d{2}(\.\d+)?([Zz]|[+-]\d{2}:\d{2})?)?|\d{2}:\d{2}:\d{2}(\.\d+)?)");
        if (!std::regex_match(token.begin(), token.end(), scalar)) {
            _at = start;
            fail("a value that is not quoted must be true, false, a number, a date or a time");
        }
    }

    std::string_view _text;
    std::size_t _at = 0;
};

}  // namespace

std::vector<CLI::ConfigItem> SettingsFile::from_config(std::istream& input) const {
    const std::string file = nextFileName();
    std::string text(std::istreambuf_iterator<char>(input), {});
    if (text.starts_with(BYTE_ORDER_MARK)) text.erase(0, BYTE_ORDER_MARK.size());

    if (const auto fault = TomlCheck(text).fault()) {
        const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(fault->at), '\n');
        throw CLI::ConfigError(file + ", line " + std::to_string(line) + ": not TOML: " + fault->what);
    }

    std::istringstream checked(text);
    std::vector<CLI::ConfigItem> items = ConfigBase::from_config(checked);
    std::erase_if(items, [&](const CLI::ConfigItem& item) {
        // What the reader adds at the end of a table.
        if (item.name == "--" || item.name == "++") return !item.parents.empty();
        const bool known =
            item.parents.empty() && (_app.get_option_no_throw("--" + item.name) ||
                                     (item.name.size() == 1 && _app.get_option_no_throw("-" + item.name)) ||
                                     _app.get_option_no_throw(item.name));
        if (!known) logging::warn(file + ": \"" + item.fullname() + "\" is no setting, and is left out");
        return !known;
    });
    return items;
}

std::string SettingsFile::nextFileName() const {
    const CLI::Option* option = _app.get_config_ptr();
    const auto files = option ? option->as<std::vector<std::string>>() : std::vector<std::string>{};
    const std::size_t read = _read++;
    return read < files.size() ? files[files.size() - 1 - read] : "the settings file";
}

void SettingsFile::use(CLI::App& app) {
    app.config_formatter(std::make_shared<SettingsFile>(app));
    // Each key that reaches the options names one of them.
    app.allow_config_extras(CLI::config_extras_mode::error);
}

}  // namespace glimmora
