#include "util/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <toml++/toml.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "engine/Log.h"

namespace glimmora {
namespace {

/// Far longer than any setting needs. A key cannot span lines, so this also bounds how deeply its dotted names
/// nest tables, which the reader builds and takes down again by recursion.
constexpr std::size_t LONGEST_LINE = 4096;
/// Far larger than any settings file needs, so that a huge file, such as a sparse one, is never read whole.
constexpr std::size_t LARGEST_FILE = 1 << 20;

[[noreturn]] void stop(const std::string& where, const std::string& what) {
    throw CLI::ConfigError(where + ": " + what);
}

std::string lineOf(const std::string& file, std::size_t line) {
    return file + ", line " + std::to_string(line);
}

std::string systemError() {
    return std::error_code(errno, std::generic_category()).message();
}

/// Closes a file as it goes.
struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }

    const int number;
};

/// The text of the file `name`, or nothing where it is missing and `mayBeMissing`.
std::optional<std::string> readRegularFile(const std::string& name, bool mayBeMissing) {
    // Opened so, a FIFO does not wait for someone to write into it, and is then refused with the rest.
    const Descriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.number < 0) {
        if (errno == ENOENT && mayBeMissing) return std::nullopt;
        stop(name, systemError());
    }
    struct stat status {};
    if (fstat(file.number, &status) != 0) stop(name, systemError());
    if (!S_ISREG(status.st_mode)) stop(name, "not a regular file");

    std::string text;
    std::array<char, 1 << 14> buffer{};
    for (;;) {
        const ssize_t got = ::read(file.number, buffer.data(), buffer.size());
        if (got == 0) return text;
        if (got > 0) {
            text.append(buffer.data(), static_cast<std::size_t>(got));
            if (text.size() > LARGEST_FILE)
                stop(name, "larger than " + std::to_string(LARGEST_FILE) + " bytes, which no settings file needs");
        } else if (errno != EINTR) {
            stop(name, systemError());
        }
    }
}

void checkLineLengths(const std::string& file, std::string_view text) {
    std::size_t line = 1;
    for (std::size_t start = 0; start <= text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end - start > LONGEST_LINE)
            stop(lineOf(file, line), "longer than " + std::to_string(LONGEST_LINE) + " bytes, which no setting needs");
        start = end + 1;
    }
}

toml::table parseToml(const std::string& file, std::string_view text) try {
    return toml::parse(text, file);
} catch (const toml::parse_error& error) {
    const toml::source_position& at = error.source().begin;
    stop(lineOf(file, at.line) + ", column " + std::to_string(at.column),
         "not TOML: " + std::string(error.description()));
}

/// A key in quotes, with any control character in it escaped as TOML does, so that a message stays one line.
std::string quotedKey(std::string_view key) {
    std::string text = "\"";
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        text += byte < 0x20 || byte == 0x7F ? fmt::format("\\u{:04X}", byte) : std::string(1, c);
    }
    return text + "\"";
}

/// A key of the file, which may lie in tables.
struct Key {
    toml::source_position at;
    std::string name;
    const toml::node* value;
    /// The option that it names, if any.
    CLI::Option* option = nullptr;
    bool inTable = false;

    bool operator<(const Key& other) const {
        return at.line != other.at.line ? at.line < other.at.line : at.column < other.at.column;
    }
};

/// Adds `key`, or where it is a table with keys in it, each of those, named with the tables above them.
void addInnermost(const Key& key, std::vector<Key>& keys) {
    const toml::table* table = key.value->as_table();
    if (table == nullptr || table->empty()) {
        keys.push_back(key);
        return;
    }
    for (const auto& [name, value] : *table)
        addInnermost({name.source().begin, key.name + "." + std::string(name.str()), &value, nullptr, true}, keys);
}

/// A value as an option would take it from the command line; nothing for a list or a table.
std::optional<std::string> optionText(const toml::node& value) {
    if (const auto* string = value.as_string()) return string->get();
    if (const auto* whole = value.as_integer()) return std::to_string(whole->get());
    if (const auto* truth = value.as_boolean()) return truth->get() ? "true" : "false";
    if (value.is_table() || value.is_array()) return std::nullopt;
    std::ostringstream text;
    value.visit([&text](const auto& node) { text << node; });
    return text.str();
}

/// Gives `option` the value of `key`, with the option's own checks.
void give(const std::string& where, const Key& key, CLI::Option& option) {
    const std::string name = quotedKey(key.name);
    const bool flag = option.get_expected_min() == 0;
    if (flag && !key.value->is_boolean()) stop(where, name + " must be true or false");

    std::vector<std::string> values;
    if (const toml::array* list = key.value->as_array()) {
        if (option.get_items_expected_max() <= 1) stop(where, name + " takes one value, not a list");
        for (const toml::node& item : *list) {
            auto text = optionText(item);
            if (!text) stop(where, name + " takes a list of values, without lists or tables in it");
            values.push_back(std::move(*text));
        }
        // An empty list leaves the option as it was.
        if (values.empty()) return;
    } else if (auto text = optionText(*key.value)) {
        values.push_back(std::move(*text));
    } else {
        stop(where, name + " takes a value, not a table");
    }
    // No command line can hold a NUL, and a file's name cut short at one would quietly name another file.
    if (std::ranges::any_of(values, [](const std::string& value) { return value.find('\0') != std::string::npos; }))
        stop(where, name + " holds a NUL character, which no setting takes");

    try {
        option.add_result(values);
        option.run_callback();
    } catch (const CLI::ParseError& error) {
        stop(where, error.what());
    }
}

}  // namespace

SettingsFile::SettingsFile(CLI::App& app, Stranger stranger, const std::string& fallback, const std::string& help)
    : _app(app), _stranger(stranger), _file(fallback), _option(app.add_option("--config", _file, help)) {
    _option->type_name("FILE")->configurable(false);
    if (!fallback.empty()) _option->capture_default_str();
}

void SettingsFile::parse(int argc, const char* const* argv) {
    _app.parse(argc, argv);
    if (_file.empty()) return;
    // The fallback may be missing; a file that the command line names may not.
    if (const auto text = readRegularFile(_file, _option->count() == 0)) apply(_file, *text);
}

void SettingsFile::apply(const std::string& file, std::string_view text) const {
    checkLineLengths(file, text);
    const toml::table document = parseToml(file, text);

    std::vector<Key> keys;
    for (const auto& [name, value] : document) {
        Key key{name.source().begin, std::string(name.str()), &value};
        CLI::Option* option = _app.get_option_no_throw("--" + key.name);
        if (option != nullptr && option->get_configurable()) {
            key.option = option;
            keys.push_back(key);
        } else {
            addInnermost(key, keys);
        }
    }
    // The table holds its keys in order of their names; the file's first fault is the one to name.
    std::sort(keys.begin(), keys.end());

    for (const Key& key : keys) {
        const std::string where = lineOf(file, key.at.line);
        if (key.option == nullptr) {
            const std::string said = quotedKey(key.name) + " is no setting";
            if (_stranger == Stranger::WARN) {
                logging::warn(where + ": " + said + ", and is left out");
            } else {
                stop(where, said + (key.inTable ? "; settings lie outside any table" : ""));
            }
        } else if (key.option->count() == 0) {
            // Else the command line gave it, and holds.
            give(where, key, *key.option);
        }
    }
}

}  // namespace glimmora
