#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace glimmora {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The lock is on the folder itself: it needs no file, and the system lifts it however the game ends.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) throw std::runtime_error("data-dir: the folder " + folder + " cannot be made or opened");
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error("the game is already running on the data folder " + folder);
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

}  // namespace glimmora
