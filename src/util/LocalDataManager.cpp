#include "util/LocalDataManager.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Package.h"
#include "util/NativeAlertManager.h"
#include "util/Record.h"
#include "util/StringUtil.h"

namespace glimmora {
namespace {

namespace fs = std::filesystem;

/// A step's new texts wait under these names until the list of its changes is in place.
constexpr std::string_view STAGED = ".next";
/// What a file is written under before it is renamed into place (see `AtomicFile`).
constexpr std::string_view UNFINISHED = ".tmp";
constexpr std::string_view WRITE = "write ";
constexpr std::string_view DELETE = "delete ";
/// The last line of a list that was written whole.
constexpr std::string_view END = "end";

bool isPresent(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::string listOf(std::span<const SaveChange> changes) {
    std::string list;
    for (const auto& [name, text] : changes) list.append(text ? WRITE : DELETE).append(name).append("\n");
    return list.append(END).append("\n");
}

/// Nothing when the list is not whole or names a file that no step changes. The texts of the changes are left
/// empty: they are staged.
std::optional<std::vector<SaveChange>> readList(std::string_view list,
                                                const std::set<std::string, std::less<>>& names) {
    if (!list.ends_with("\n")) return std::nullopt;
    auto lines = StringUtil::split(list.substr(0, list.size() - 1), '\n');
    if (lines.empty() || lines.back() != END) return std::nullopt;
    lines.pop_back();

    std::vector<SaveChange> changes;
    for (const std::string_view line : lines) {
        // Each line is "write NAME" or "delete NAME"; anything else, an empty line included, damages the list.
        const bool writes = line.starts_with(WRITE);
        if (!writes && !line.starts_with(DELETE)) return std::nullopt;
        const auto name = line.substr((writes ? WRITE : DELETE).size());
        if (!names.contains(name)) return std::nullopt;
        changes.push_back({std::string(name), writes ? std::optional<std::string>("") : std::nullopt});
    }
    return changes;
}

}  // namespace

LocalDataManager::LocalDataManager(std::string folder, SaveCipher cipher, std::set<std::string, std::less<>> names)
    : _folder(std::move(folder)), _cipher(std::move(cipher)), _names(std::move(names)) {}

std::optional<std::string> LocalDataManager::read(const std::string& name, const SaveShape& shape) {
    finishPendingStep();
    if (!isPresent(pathOf(name))) return std::nullopt;

    const auto content = readFile(pathOf(name));
    if (content) {
        const auto deciphered = _cipher.decode(*content);
        if (deciphered && std::ranges::any_of(readRecord(deciphered->text), shape.isKnownKey, &RecordField::key)) {
            if (deciphered->endKnown || !shape.endsWhole || shape.endsWhole(deciphered->text)) return deciphered->text;
            // Whole as an older writer left it, or cut: no one can tell. Read as it stands, it loses nothing
            // while its file is kept.
            if (keepCopy(name, *content)) return deciphered->text;
        }
    }
    logging::error("save file " + name + (content ? " is cut short, damaged or has another key" : " cannot be read"));
    _damaged.insert(name);
    clearOfDamage(name);
    return std::nullopt;
}

bool LocalDataManager::write(const std::string& name, std::string_view text) {
    const SaveChange one{name, std::string(text)};
    return change({&one, 1});
}

void LocalDataManager::deleteFile(const std::string& name) {
    const SaveChange one{name, std::nullopt};
    change({&one, 1});
}

bool LocalDataManager::change(std::span<const SaveChange> changes) {
    finishPendingStep();
    if (changes.empty()) return true;
    if (_stuck) {
        reportFailedWrite(changes.front().name, "an earlier save could not be completed");
        return false;
    }
    for (const auto& each : changes) {
        if (!clearOfDamage(each.name)) {
            reportFailedWrite(each.name, "a damaged save is in the way");
            return false;
        }
    }
    return changes.size() == 1 ? changeOne(changes.front()) : changeTogether(changes);
}

bool LocalDataManager::changeOne(const SaveChange& change) {
    if (change.text) {
        const auto error = AtomicFile(pathOf(change.name)).append(_cipher.encode(*change.text)).commit();
        if (error) {
            reportFailedWrite(change.name, error.message());
            return false;
        }
        took();
        return true;
    }
    std::error_code error;
    if (fs::remove(pathOf(change.name), error)) took();
    if (error) logging::error("save file " + change.name + " cannot be deleted: " + error.message());
    return !error;
}

/// Stages every new text, then lists the changes, then makes them. Until the list is in place nothing
/// has changed; once it is, the next start completes whatever a death left undone.
bool LocalDataManager::changeTogether(std::span<const SaveChange> changes) {
    const auto unstage = [&] {
        std::error_code ignored;
        for (const auto& each : changes) fs::remove(pathOf(each.name) + std::string(STAGED), ignored);
    };
    for (const auto& each : changes) {
        // The next start would take the list for damaged and drop the step.
        if (!_names.contains(each.name)) {
            reportFailedWrite(each.name, "it is not among the saves that a step may change");
            return false;
        }
    }
    for (const auto& [name, text] : changes) {
        if (!text) continue;
        if (const auto error = AtomicFile(pathOf(name) + std::string(STAGED)).append(_cipher.encode(*text)).commit()) {
            unstage();
            reportFailedWrite(name, error.message());
            return false;
        }
        took();
    }
    if (const auto error = AtomicFile(pathOf(PENDING)).append(listOf(changes)).commit()) {
        unstage();
        reportFailedWrite(changes.front().name, error.message());
        return false;
    }
    took();
    apply(changes);
    // Even when the list stays, the saves are in place.
    dropList();
    return true;
}

/// Once a step is made. While its list stays, nothing more is written: a later start would make the step
/// again over what follows.
bool LocalDataManager::dropList() {
    std::error_code error;
    fs::remove(pathOf(PENDING), error);
    if (error) {
        logging::error("save list " + std::string(PENDING) + " cannot be deleted: " + error.message());
        _stuck = true;
        return false;
    }
    AtomicFile::flushFolderOf(pathOf(PENDING));
    took();
    return true;
}

void LocalDataManager::apply(std::span<const SaveChange> changes) {
    for (const auto& [name, text] : changes) {
        std::error_code error;
        if (text) {
            const std::string staged = pathOf(name) + std::string(STAGED);
            // Gone when an earlier attempt put it in place already.
            if (!isPresent(staged)) continue;
            fs::rename(staged, pathOf(name), error);
        } else if (!fs::remove(pathOf(name), error)) {
            continue;
        }
        if (error) {
            logging::error("save file " + name + " cannot be put in place: " + error.message());
        } else {
            took();
        }
    }
    AtomicFile::flushFolderOf(pathOf(PENDING));
}

/// Completes a step that the last run listed but did not finish, and drops texts staged for a step that
/// never got its list.
void LocalDataManager::finishPendingStep() {
    if (std::exchange(_pendingChecked, true)) return;

    if (isPresent(pathOf(PENDING))) {
        const auto content = readFile(pathOf(PENDING));
        const auto changes = content ? readList(*content, _names) : std::nullopt;
        if (changes) {
            logging::warn("completing the last save, which was cut off");
            apply(*changes);
        } else {
            logging::error("save list " + std::string(PENDING) + " is damaged; its step is dropped");
            _damaged.insert(PENDING);
            clearOfDamage(PENDING);
        }
        if (!dropList()) return;
    }

    // Whatever is staged now belongs to no list, and a file still being written belongs to a write that died:
    // no later step completes either of them.
    std::error_code error;
    for (fs::directory_iterator entry(_folder, error), end; !error && entry != end; entry.increment(error)) {
        const auto extension = entry->path().extension();
        if (extension != STAGED && extension != UNFINISHED) continue;
        std::error_code ignored;
        if (!entry->is_directory(ignored) && fs::remove(entry->path(), ignored)) took();
    }
}

void LocalDataManager::took() {
    if (stepTaken) stepTaken();
}

/// Moves the save aside if it is known to be damaged. False while it still holds the name.
bool LocalDataManager::clearOfDamage(const std::string& name) {
    if (!_damaged.contains(name)) return true;

    std::string aside;
    const auto error = setAside(pathOf(name), aside);
    if (error && isPresent(pathOf(name))) {
        logging::error("save file " + name + " cannot be moved aside: " + error.message());
        return false;
    }
    if (!error) {
        logging::warn("save file " + name + " is kept as " + aside);
        took();
    }
    _damaged.erase(name);
    return true;
}

/// Copies the file of a save to the first free name of "<name>.old", "<name>.old2" and so on, unless one of them
/// holds it already. False when there is no copy.
bool LocalDataManager::keepCopy(const std::string& name, const std::string& content) {
    std::string copy = pathOf(name) + std::string(KEPT);
    for (int number = 2; isPresent(copy); ++number) {
        if (readFile(copy) == content) return true;
        copy = pathOf(name) + std::string(KEPT) + std::to_string(number);
    }
    if (const auto error = AtomicFile(copy).append(content).commit()) {
        logging::error("save file " + name + " may be cut short and cannot be copied: " + error.message());
        return false;
    }
    took();
    logging::warn("save file " + name + " may be cut short; it is read as it stands and kept as " + copy);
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
