#include "engine/ArtLibrary.h"

#include <algorithm>

#include "engine/Clip.h"
#include "engine/ClipCompiler.h"
#include "engine/Graphic.h"
#include "engine/Package.h"
#include "engine/SvgDocument.h"

namespace glimmora {
namespace {

constexpr std::size_t RECENT_FILES = 24;
constexpr int DEEPEST_NESTING = 24;

struct ClipName {
    std::string file;
    std::string element;

    explicit ClipName(const std::string& name) : file(name.substr(0, name.find('#'))) {
        if (file.size() < name.size()) element = name.substr(file.size() + 1);
    }
};

/// What a compiled clip holds: its graphics' own bytes, and its parts.
std::size_t bytesOf(const Blueprint& blueprint) {
    std::size_t bytes = sizeof(Blueprint) + (blueprint.graphic ? blueprint.graphic->byteSize() : 0);
    for (const auto& child : blueprint.children) bytes += bytesOf(*child);
    return bytes;
}

/// Whether anything but the library holds it. A clip placed in another is copied there, with its parts.
bool isShown(const std::shared_ptr<const Blueprint>& blueprint) {
    return blueprint.use_count() > 1 || (blueprint->graphic && blueprint->graphic.use_count() > 1) ||
           std::ranges::any_of(blueprint->children, [](const auto& child) { return child.use_count() > 1; });
}

std::string packageFile(const std::string& fileName) {
    const std::string file = fileName.starts_with('/') ? fileName.substr(1) : "art/" + fileName;
    return file.ends_with(".svg") ? file : file + ".svg";
}

}  // namespace

ArtLibrary::ArtLibrary() = default;
ArtLibrary::~ArtLibrary() = default;

void ArtLibrary::define(const std::string& fileName, std::string source) {
    _defined[fileName] = std::move(source);
}

std::shared_ptr<const SvgDocument> ArtLibrary::open(const std::string& fileName) {
    auto found = std::ranges::find_if(_recent, [&](const auto& entry) { return entry.first == fileName; });
    if (found == _recent.end()) {
        const auto source =
            _defined.contains(fileName) ? _defined[fileName] : Package::getInstance().read(packageFile(fileName));
        if (!source) return nullptr;
        auto document = std::make_shared<SvgDocument>(*source);
        if (_recent.size() == RECENT_FILES) _recent.pop_back();
        found = _recent.emplace(_recent.end(), fileName, std::move(document));
    }
    std::rotate(_recent.begin(), found, found + 1);
    return _recent.front().second;
}

bool ArtLibrary::has(const std::string& clipName) {
    const ClipName name(clipName);
    if (_compiled.contains(clipName)) return true;
    const auto document = open(name.file);
    return document && document->element(name.element);
}

std::shared_ptr<const Blueprint> ArtLibrary::get(const Art& art) {
    std::string key = art.name + art.color;
    if (art.size != Point{}) key += ' ' + std::to_string(art.size.x) + ' ' + std::to_string(art.size.y);
    const int asked = ++_asked[key];
    if (const auto found = _compiled.find(key); found != _compiled.end()) {
        found->second.asked = asked;
        found->second.lastUse = ++_uses;
        return found->second.blueprint;
    }

    const ClipName name(art.name);
    try {
        if (++_nesting > DEEPEST_NESTING) throw ArtError("it contains itself");
        auto document = open(name.file);
        if (!document || !document->element(name.element)) throw ArtError("no such clip");
        if (art.size != Point{}) document = document->resized(name.element, art.size);
        auto blueprint = compileClip(*document, document->element(name.element), name.file, art);
        --_nesting;
        // Looked at now and then, for a new page compiles many: each time an eighth of the budget has been added,
        // once the outermost clip is whole, so that all of its parts are held by it. Before it is kept, for the
        // caller has yet to take it.
        const std::size_t bytes = bytesOf(*blueprint);
        _added += bytes;
        if (_nesting == 0 && _added > restingBudget / 8) {
            forgetResting();
            _added = 0;
        }
        _compiled.insert_or_assign(key, Compiled{blueprint, bytes, asked, ++_uses});
        return blueprint;
    } catch (const ArtError& error) {
        --_nesting;
        throw ArtError(art.name + ": " + error.what());
    }
}

void ArtLibrary::forgetResting() {
    std::size_t resting = 0;
    std::vector<std::map<std::string, Compiled>::iterator> unused;
    for (auto entry = _compiled.begin(); entry != _compiled.end(); ++entry) {
        if (isShown(entry->second.blueprint)) continue;
        resting += entry->second.bytes;
        unused.push_back(entry);
    }
    if (resting <= restingBudget) return;
    // A page of every day comes back before one of a single visit: a day's round of pages may hold more than the
    // budget, and would then be compiled anew on each visit if the oldest simply went first.
    std::ranges::sort(unused, {},
                      [](const auto& entry) { return std::pair(entry->second.asked, entry->second.lastUse); });
    for (const auto& entry : unused) {
        if (resting <= restingBudget) break;
        resting -= entry->second.bytes;
        _compiled.erase(entry);
    }
}

}  // namespace glimmora
