/*
 * Turns the relative names of shipped files into disk paths and reads whole files in one go.
 */
#include "engine/Package.h"

#include <filesystem>
#include <fstream>

namespace glimmora {

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::string content(size, '\0');
    // A file that shrank since its size was taken ends the read early, which counts as a failure
    // rather than giving a padded string.
    if (!std::ifstream(path, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return content;
}

std::string Package::installedRoot() {
    // A program at /opt/g/bin/run gives /opt/g/share/glimmora.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/glimmora";
}

void Package::redirect(std::string prefix, std::string root) {
    // Put in front, so that where several prefixes match, `path` finds the latest redirect first.
    _redirects.emplace(_redirects.begin(), std::move(prefix), std::move(root));
}

std::string Package::path(std::string_view name) const {
    for (const auto& [prefix, root] : _redirects) {
        // The prefix stays in the name: with "data/" redirected to "/tmp/x", "data/a.xml" becomes
        // "/tmp/x/data/a.xml".
        if (name.starts_with(prefix)) return root + '/' + std::string(name);
    }
    return _root + '/' + std::string(name);
}

}  // namespace glimmora
