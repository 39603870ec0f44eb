#pragma once

#include <string>

namespace glimmora {

/// Makes the data folder and keeps any second game out of it, for as long as it lives.
class FolderLock {
public:
    /// Throws, with a message for the player, when the folder is in use or cannot be made.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

}  // namespace glimmora
