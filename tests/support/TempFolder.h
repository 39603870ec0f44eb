#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glimmora {

/// An empty folder that lasts as long as the object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return _path; }
    std::string path(const std::string& name) const { return _path + '/' + name; }

    void write(const std::string& name, std::string_view content) const;
    std::optional<std::string> read(const std::string& name) const;

    /// The relative paths of all files in it, sorted.
    std::vector<std::string> files() const;

private:
    std::string _path;
};

}  // namespace glimmora
