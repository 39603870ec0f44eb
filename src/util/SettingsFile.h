#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>

namespace glimmora {

/// A program's settings file: TOML whose keys are the long names of its options. The command line is read first,
/// and the file then gives its values to the options that the command line left out. A fault stops the program
/// with a line that names the file and, within it, the line.
class SettingsFile final {
public:
    /// What a key that names no option does. The game leaves it out with a warning, since it may be a setting
    /// of another version; a server stops, so that a mistyped key never starts it on defaults.
    enum class Stranger { WARN, STOP };

    /// Adds `--config FILE` to `app`. `fallback` is read when no option names another file, unless it is missing.
    SettingsFile(CLI::App& app, Stranger stranger, const std::string& fallback, const std::string& help);
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    /// Reads the command line into the options, then the file. Throws as `CLI::App::parse` does.
    void parse(int argc, const char* const* argv);

    /// Gives the options that the command line left out the values of `text`, the settings file `name`.
    void apply(const std::string& name, std::string_view text) const;

private:
    CLI::App& _app;
    Stranger _stranger;
    /// The option's own.
    std::string _file;
    CLI::Option* _option;
};

}  // namespace glimmora
