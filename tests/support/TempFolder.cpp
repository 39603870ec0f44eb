/*
 * Gives a test its own uniquely named folder under the system's temporary one and deletes it with
 * everything in it at the end. Files are written, read and listed by names relative to that
 * folder.
 */
#include "support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Package.h"

namespace glimmora {

namespace fs = std::filesystem;

// mkdtemp() replaces the X's inside `_path` itself, so afterwards it holds the real name.
TempFolder::TempFolder() : _path(fs::temp_directory_path() / "glimmora-XXXXXX") {
    if (!::mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
}

TempFolder::~TempFolder() {
    // With an error code the removal reports failure instead of throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void TempFolder::write(const std::string& name, std::string_view content) const {
    // Parent folders are made first, so "a/b.txt" works in an empty folder.
    fs::create_directories(fs::path(path(name)).parent_path());
    std::ofstream(path(name), std::ios::binary) << content;
}

std::optional<std::string> TempFolder::read(const std::string& name) const {
    return readFile(path(name));
}

std::vector<std::string> TempFolder::files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(_path)) {
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(_path));
    }
    // Directory iteration has no set order, and tests compare whole lists.
    std::ranges::sort(names);
    return names;
}

}  // namespace glimmora
