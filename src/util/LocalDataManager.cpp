#include "util/LocalDataManager.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Package.h"
#include "util/NativeAlertManager.h"
#include "util/Record.h"

namespace glimmora {
namespace {

namespace fs = std::filesystem;

bool isPresent(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::string freeNameBeside(const std::string& path) {
    std::string candidate = path + ".damaged";
    for (int copy = 2; isPresent(candidate); ++copy) candidate = path + ".damaged" + std::to_string(copy);
    return candidate;
}

}  // namespace

LocalDataManager::LocalDataManager(std::string folder, SaveCipher cipher)
    : _folder(std::move(folder)), _cipher(std::move(cipher)) {}

std::optional<std::string> LocalDataManager::read(const std::string& name, const KeyTest& isKnownKey) {
    if (!isPresent(pathOf(name))) return std::nullopt;

    const auto content = readFile(pathOf(name));
    if (content) {
        auto text = _cipher.decode(*content);
        if (std::ranges::any_of(readRecord(text), isKnownKey, &RecordField::key)) return text;
    }
    logging::error("save file " + name + (content ? " is damaged or has another key" : " cannot be read"));
    _damaged.insert(name);
    clearOfDamage(name);
    return std::nullopt;
}

bool LocalDataManager::write(const std::string& name, std::string_view text) {
    if (!clearOfDamage(name)) {
        reportFailedWrite(name, "a damaged save is in the way");
        return false;
    }
    const auto error = AtomicFile(pathOf(name)).append(_cipher.encode(text)).commit();
    if (error) reportFailedWrite(name, error.message());
    return !error;
}

void LocalDataManager::deleteFile(const std::string& name) {
    std::error_code error;
    if (clearOfDamage(name)) fs::remove(pathOf(name), error);
    if (error) logging::error("save file " + name + " cannot be deleted: " + error.message());
}

/// Moves the save aside if it is known to be damaged. False while it still holds the name.
bool LocalDataManager::clearOfDamage(const std::string& name) {
    if (!_damaged.contains(name)) return true;

    const auto aside = freeNameBeside(pathOf(name));
    std::error_code error;
    fs::rename(pathOf(name), aside, error);
    if (error && isPresent(pathOf(name))) {
        logging::error("save file " + name + " cannot be moved aside: " + error.message());
        return false;
    }
    if (!error) logging::warn("save file " + name + " is kept as " + aside);
    _damaged.erase(name);
    return true;
}

void LocalDataManager::reportFailedWrite(const std::string& name, const std::string& reason) {
    logging::error("save file " + name + " cannot be written: " + reason);
    if (!NativeAlertManager::exists() || std::exchange(_playerWarned, true)) return;
    NativeAlertManager::getInstance().openAlert("Save Error", "Your progress could not be saved (" + reason +
                                                                  ").\nYou can keep playing, but please check " +
                                                                  "that there is free space in\n" + _folder);
}

}  // namespace glimmora
