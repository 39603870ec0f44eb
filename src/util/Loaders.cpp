/*
 * Loads XML documents and, one per frame, a list of clips and pictures. GetXML turns both a
 * package file and a web reply into a Result through asResult. VepLoader walks _order, which holds
 * positions in _paths, and reports those original positions whatever the loading order.
 */
#include "util/Loaders.h"

#include <algorithm>
#include <numeric>

#include "engine/Bitmap.h"
#include "engine/Clip.h"
#include "engine/Http.h"

namespace glimmora {
namespace {

Result<Xml> asResult(std::optional<Xml> root) {
    if (!root) return Failure{Failure::TRANSPORT, "the XML document is missing or not well-formed"};
    return std::move(*root);
}

std::unique_ptr<DisplayObject> readContent(const std::string& path) try {
    if (path.ends_with(".svg")) return std::make_unique<Clip>('/' + path);
    auto picture = std::make_unique<Bitmap>();
    return picture->loadNow(path) ? std::move(picture) : nullptr;
} catch (const ArtError&) {
    return nullptr;
}

}  // namespace

void GetXML(const Owner& owner, const std::string& url, Callback<Xml> done, const Form& vars, bool post) {
    const std::string address = url.substr(0, url.find('?'));
    if (!isWebAddress(address)) {
        // The delay keeps the answer out of the caller's own call. Package files ignore vars and
        // post.
        owner.after(0ms, [address, done = std::move(done)] { done(asResult(Xml::load(address))); });
        return;
    }
    const auto parse = [done = std::move(done)](const Result<std::string>& body) {
        done(body ? asResult(Xml::parse(*body)) : body.failure());
    };
    if (post && !vars.empty()) return Http::getInstance().post(owner, address, vars, parse);
    Http::getInstance().get(owner, vars.empty() ? address : address + '?' + encodeForm(vars), parse);
}

VepLoader::VepLoader(std::vector<std::string> paths) : _paths(std::move(paths)), _order(_paths.size()) {
    setIndex({});
}

void VepLoader::setIndex(const std::vector<int>& positions) {
    std::iota(_order.begin(), _order.end(), 0);
    // Sorts by where a position stands in the given list; unlisted ones compare equal at its end
    // and keep their order. With four files, {2, 0} gives 2, 0, 1, 3.
    std::ranges::stable_sort(_order, {}, [&](int position) { return std::ranges::find(positions, position); });
}

void VepLoader::load() {
    // A call during a run is ignored, and an empty list never emits finished.
    if (_tick.pending() || _paths.empty()) return;
    _count = 0;
    _tick = eachFrame([this] { loadNext(); });
}

void VepLoader::loadNext() {
    const int position = _order[_count];
    const bool last = ++_count == _order.size();
    // Stopped before the signals, since a listener may destroy the loader.
    if (last) unload();

    const Watch self = watch();
    if (auto content = readContent(_paths[position])) {
        completed.emit(position, content);
    } else {
        failed.emit(position);
    }
    if (last && self.alive()) finished.emit();
}

}  // namespace glimmora
