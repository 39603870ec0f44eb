#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace glimmora {

/// Replaces a file all at once or not at all: the content goes to a temporary file beside it, which
/// is flushed to disk and renamed. A crash or a full disk leaves the earlier file as it was.
class AtomicFile {
public:
    /// Makes the folders that the path needs.
    explicit AtomicFile(std::string path);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    /// Without a successful `commit`, what was written is discarded.
    ~AtomicFile();

    AtomicFile& append(std::string_view bytes);

    /// Puts the file in place, or gives the first failure since construction.
    [[nodiscard]] std::error_code commit();

    /// Makes the renames and deletions in the folder of `path` last. Not every file system can.
    static void flushFolderOf(const std::string& path);

private:
    void noteFailureUnless(bool succeeded);

    std::string _path;
    std::string _temporary;
    int _descriptor = -1;
    std::error_code _error;
};

/// Keeps a damaged file under the first free name of "<path>.damaged", "<path>.damaged2" and so on, and
/// gives that name. The error when it cannot be moved.
std::error_code setAside(const std::string& path, std::string& aside);

}  // namespace glimmora
