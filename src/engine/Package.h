#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Service.h"

namespace glimmora {

/// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// The files that ship with the game, named by relative paths such as "data/item/set_list.xml".
class Package final : public Service<Package> {
public:
    /// share/glimmora beside the folder of the running program.
    static std::string installedRoot();

    explicit Package(std::string root = installedRoot()) : _root(std::move(root)) {}

    /// From now on, names that begin with `prefix` are looked for under `root` instead.
    void redirect(std::string prefix, std::string root);

    /// Where the file lies on disk, whether or not it exists.
    std::string path(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const { return readFile(path(name)); }

private:
    std::string _root;
    std::vector<std::pair<std::string, std::string>> _redirects;
};

}  // namespace glimmora
