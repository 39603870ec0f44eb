/*
 * Writes new content to a sibling path ending in .tmp, flushes it, then renames it over the
 * target. The first failure stays in `_error` and turns later appends into no-ops, so a caller can
 * chain them and check only what `commit` returns. Until `commit` succeeds the descriptor stays
 * open, which is how the destructor knows to delete the temporary file.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace glimmora {
namespace {

constexpr mode_t OWNER_ONLY = 0600;

// Made absolute first, since a bare file name has an empty parent path.
std::filesystem::path folderOf(const std::string& path) {
    return std::filesystem::absolute(path).parent_path();
}

/// Makes a rename last. Not every file system can, and the file is whole either way.
void flushFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

AtomicFile::AtomicFile(std::string path) : _path(std::move(path)), _temporary(_path + ".tmp") {
    std::filesystem::create_directories(folderOf(_path), _error);
    if (_error) return;
    _descriptor = ::open(_temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, OWNER_ONLY);
    noteFailureUnless(_descriptor >= 0);
}

AtomicFile::~AtomicFile() {
    if (_descriptor < 0) return;
    ::close(_descriptor);
    ::unlink(_temporary.c_str());
}

AtomicFile& AtomicFile::append(std::string_view bytes) {
    // A write may take only a part: of 100 bytes, 60 taken leave 40 for the next turn. An
    // interrupted call took none and is tried again.
    while (!_error && !bytes.empty()) {
        const auto written = ::write(_descriptor, bytes.data(), bytes.size());
        noteFailureUnless(written >= 0 || errno == EINTR);
        if (written > 0) bytes.remove_prefix(written);
    }
    return *this;
}

std::error_code AtomicFile::commit() {
    // Flushed before the rename, or a crash could leave the new name on incomplete content.
    if (!_error) noteFailureUnless(::fsync(_descriptor) == 0);
    if (!_error) std::filesystem::rename(_temporary, _path, _error);
    if (_error) return _error;

    ::close(_descriptor);
    // Tells the destructor that no temporary file is left to delete.
    _descriptor = -1;
    flushFolder(folderOf(_path));
    return {};
}

void AtomicFile::flushFolderOf(const std::string& path) {
    flushFolder(folderOf(path));
}

std::error_code setAside(const std::string& path, std::string& aside) {
    const auto isPresent = [](const std::string& candidate) {
        std::error_code ignored;
        // Looks at the link itself, so that a dangling symbolic link also counts as a taken name.
        return std::filesystem::exists(std::filesystem::symlink_status(candidate, ignored));
    };
    aside = path + ".damaged";
    for (int copy = 2; isPresent(aside); ++copy) aside = path + ".damaged" + std::to_string(copy);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (!error) flushFolder(folderOf(path));
    return error;
}

void AtomicFile::noteFailureUnless(bool succeeded) {
    if (!succeeded) _error.assign(errno, std::generic_category());
}

}  // namespace glimmora
