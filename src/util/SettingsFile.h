#pragma once

#include <CLI/CLI.hpp>

namespace glimmora {

/// Reads a program's settings file, in TOML, for its options. A key that names no option is left out with a
/// warning that names it and the file, a byte-order mark is skipped, and text that is not TOML stops the
/// program with a line that names the file, the line and TOML.
class SettingsFile final : public CLI::ConfigBase {
public:
    /// The options that the file may set are those of `app`.
    explicit SettingsFile(const CLI::App& app) : _app(app) {}

    std::vector<CLI::ConfigItem> from_config(std::istream& input) const override;

    /// Has `app` read its settings file so.
    static void use(CLI::App& app);

private:
    std::string nextFileName() const;

    const CLI::App& _app;
    /// How many files were read: the app reads them from the last one named.
    mutable std::size_t _read = 0;
};

}  // namespace glimmora
