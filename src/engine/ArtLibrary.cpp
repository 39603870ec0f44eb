#include "engine/ArtLibrary.h"

#include <algorithm>

#include "engine/Clip.h"
#include "engine/ClipCompiler.h"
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

const Blueprint& ArtLibrary::get(const Art& art) {
    std::string key = art.name + art.color;
    if (art.size != Point{}) key += ' ' + std::to_string(art.size.x) + ' ' + std::to_string(art.size.y);
    if (const auto found = _compiled.find(key); found != _compiled.end()) return *found->second;

    const ClipName name(art.name);
    try {
        if (++_nesting > DEEPEST_NESTING) throw ArtError("it contains itself");
        auto document = open(name.file);
        if (!document || !document->element(name.element)) throw ArtError("no such clip");
        if (art.size != Point{}) document = document->resized(name.element, art.size);
        auto blueprint = compileClip(*document, document->element(name.element), name.file, art);
        --_nesting;
        return *_compiled.emplace(key, std::move(blueprint)).first->second;
    } catch (const ArtError& error) {
        --_nesting;
        throw ArtError(art.name + ": " + error.what());
    }
}

}  // namespace glimmora
