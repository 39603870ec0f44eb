/*
 * Unpacks a zip archive through a frame tick that calls step(). The first step opens the archive
 * and lists its entries, then goes straight on to extract one; later steps extract one more each.
 * Completion is signalled in the frame after the last entry, or at once for an empty archive. Any
 * UnzipError from opening or extracting ends in step(), which stops the tick and emits failed.
 */
#include "util/GoogleExpansion.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "util/StringUtil.h"

namespace glimmora {
namespace {

constexpr std::size_t CHUNK_SIZE = 65536;

struct UnzipError : std::runtime_error {
    UnzipError(int number, const std::string& text) : std::runtime_error(std::to_string(number) + " : " + text) {}
    explicit UnzipError(zip_error_t* error) : UnzipError(zip_error_code_zip(error), zip_error_strerror(error)) {}
};

std::shared_ptr<zip> openArchive(const std::string& path) {
    int code = 0;
    // zip_discard closes the archive without writing anything back to it.
    if (zip* archive = zip_open(path.c_str(), ZIP_RDONLY, &code)) return {archive, zip_discard};

    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::unique_ptr<zip_error_t, decltype(&zip_error_fini)> cleanUp(&error, zip_error_fini);
    throw UnzipError(&error);
}

bool staysInsideFolder(const std::string& name) {
    // Only a whole ".." part is refused: "a/../b" fails, while "a/..b" passes.
    return !name.empty() && !name.starts_with('/') && std::ranges::count(StringUtil::split(name, '/'), "..") == 0;
}

}  // namespace

std::string GoogleExpansion::archivePath(const std::string& userFolder, const std::string& appId,
                                         const std::string& appVersion, const std::string& kind) {
    // For "/sdcard", "com.example.game", version "12" and kind "main" this gives
    // "/sdcard/Android/obb/com.example.game/main.12.com.example.game.obb".
    return userFolder + "/Android/obb/" + appId + '/' + kind + '.' + appVersion + '.' + appId + ".obb";
}

GoogleExpansion::GoogleExpansion(std::string archive, std::string storageFolder, std::string probeFile)
    : _archivePath(std::move(archive)),
      _storageFolder(std::move(storageFolder)),
      _probeFile(std::move(probeFile)),
      _tick(_owner.eachFrame([this] { step(); })) {}

void GoogleExpansion::step() {
    try {
        if (!_archive) open();
        if (_index == total()) {
            _tick.cancel();
            completed.emit();
            return;
        }
        const auto self = _owner.watch();
        saving.emit();
        // A listener to saving may have destroyed this object, so no member may be touched before
        // this check.
        if (!self.alive()) return;
        extract(_entries[_index]);
        // Counted only after extract() returns, so an entry that throws is not included in
        // index().
        ++_index;
    } catch (const UnzipError& error) {
        _tick.cancel();
        logging::error(_archivePath + " cannot be unpacked: " + error.what());
        failed.emit(error.what());
    }
}

void GoogleExpansion::open() {
    _archive = openArchive(_archivePath);
    for (int position = 0; position < zip_get_num_entries(_archive.get(), 0); ++position) {
        const char* name = zip_get_name(_archive.get(), position, 0);
        if (!name) throw UnzipError(zip_get_error(_archive.get()));
        if (!staysInsideFolder(name)) throw UnzipError(ZIP_ER_INVAL, std::string("Unsafe entry path ") + name);
        _entries.push_back({position, name});
    }
    const auto comesFirst = [this](const Entry& entry) { return entry.name != _probeFile; };
    // Moves the probe file to the end and keeps the archive's order for the rest. Each entry
    // carries its own zip position, so reordering does not affect which data is read.
    std::stable_partition(_entries.begin(), _entries.end(), comesFirst);
}

void GoogleExpansion::extract(const Entry& entry) const {
    if (entry.name.ends_with('/')) return;  // Folders are made as their files need them.

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source(zip_fopen_index(_archive.get(), entry.position, 0),
                                                                    zip_fclose);
    if (!source) throw UnzipError(zip_get_error(_archive.get()));

    AtomicFile target(_storageFolder + '/' + entry.name);
    std::array<char, CHUNK_SIZE> chunk{};
    // zip_fread gives 0 at the end of the entry and a negative number on error. An error throws
    // before commit(), so a partly read entry is never committed.
    while (const auto size = zip_fread(source.get(), chunk.data(), chunk.size())) {
        if (size < 0) throw UnzipError(zip_file_get_error(source.get()));
        target.append({chunk.data(), static_cast<std::size_t>(size)});
    }
    if (const auto error = target.commit()) throw UnzipError(ZIP_ER_WRITE, entry.name + ": " + error.message());
}

}  // namespace glimmora
