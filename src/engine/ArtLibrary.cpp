#include "engine/ArtLibrary.h"

#include <algorithm>

#include "engine/Clip.h"
#include "engine/ClipCompiler.h"
#include "engine/Graphic.h"
#include "engine/Package.h"
#include "engine/Parallel.h"
#include "engine/SvgDocument.h"

namespace glimmora {
namespace {

constexpr std::size_t RECENT_FILES = 24;
constexpr int DEEPEST_NESTING = 24;
/// Fewer clips than this are compiled on this thread alone.
constexpr std::size_t FEWEST_AHEAD = 2;

/// Clips within clips, per thread, to catch a clip that contains itself.
thread_local int nesting = 0;

/// One level deeper for as long as it lives, whatever is thrown.
struct Deeper {
    Deeper() { ++nesting; }
    ~Deeper() { --nesting; }
    Deeper(const Deeper&) = delete;
    Deeper& operator=(const Deeper&) = delete;
};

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

std::string keyOf(const Art& art) {
    std::string key = art.name + art.color;
    if (art.size != Point{}) key += ' ' + std::to_string(art.size.x) + ' ' + std::to_string(art.size.y);
    return key;
}

}  // namespace

/// A clip that is compiled on a spare core before the one that contains it asks for it.
struct ArtLibrary::Ahead {
    Art art;
    /// Its file, laid out for its size.
    std::shared_ptr<const SvgDocument> document;
    /// The keys of the clips within it.
    std::vector<std::string> needs;
    bool failed = false;
};

/// What a spare core may read while it compiles ahead, and what it makes besides the clip it was given.
struct ArtLibrary::Helper {
    const std::map<std::string, Ahead>& planned;
    std::vector<std::pair<std::string, std::shared_ptr<const Blueprint>>> made;
};

thread_local ArtLibrary::Helper* ArtLibrary::_helper = nullptr;

ArtLibrary::ArtLibrary() = default;
ArtLibrary::~ArtLibrary() = default;

void ArtLibrary::define(const std::string& fileName, std::string source) {
    _defined[fileName] = std::move(source);
}

std::shared_ptr<const SvgDocument> ArtLibrary::open(const std::string& fileName,
                                                    std::shared_ptr<const SvgDocument> alreadyRead) {
    auto found = std::ranges::find_if(_recent, [&](const auto& entry) { return entry.first == fileName; });
    if (found == _recent.end()) {
        auto document = alreadyRead ? std::move(alreadyRead) : read(fileName);
        if (!document) return nullptr;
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
    const std::string key = keyOf(art);
    if (_helper) {
        // A spare core only reads what the library holds; the counts are kept when the clip that contains it asks.
        if (const auto found = _compiled.find(key); found != _compiled.end()) return found->second.blueprint;
        const auto made = std::ranges::find(_helper->made, key, [](const auto& each) { return each.first; });
        if (made != _helper->made.end()) return made->second;
    } else {
        ++_asked[key];
        auto found = _compiled.find(key);
        if (found == _compiled.end() && nesting == 0) {
            compileAhead(art);
            found = _compiled.find(key);
        }
        if (found != _compiled.end()) {
            found->second.lastUse = ++_uses;
            return found->second.blueprint;
        }
    }

    const ClipName name(art.name);
    const Deeper deeper;
    try {
        if (nesting > DEEPEST_NESTING) throw ArtError("it contains itself");
        auto document = _helper ? documentAhead(key, name.file) : open(name.file);
        if (!document || !document->element(name.element)) throw ArtError("no such clip");
        if (art.size != Point{} && !(_helper && _helper->planned.contains(key)))
            document = document->resized(name.element, art.size);
        auto blueprint = compileClip(*document, document->element(name.element), name.file, art, !_helper);
        if (_helper) return _helper->made.emplace_back(key, std::move(blueprint)).second;
        keep(key, blueprint, nesting == 1);
        return blueprint;
    } catch (const ArtError& error) {
        throw ArtError(art.name + ": " + error.what());
    }
}

void ArtLibrary::keep(const std::string& key, const std::shared_ptr<const Blueprint>& blueprint, bool outermost) {
    // Looked at now and then, for a new page compiles many: each time an eighth of the budget has been added,
    // once the outermost clip is whole, so that all of its parts are held by it (never while clips compiled ahead
    // wait for the one that contains them). Before it is kept, for the caller has yet to take it.
    const std::size_t bytes = bytesOf(*blueprint);
    _added += bytes;
    if (outermost && _added > restingBudget / 8) {
        forgetResting();
        _added = 0;
    }
    _compiled.insert_or_assign(key, Compiled{blueprint, bytes, ++_uses});
}

std::shared_ptr<const SvgDocument> ArtLibrary::documentAhead(const std::string& key, const std::string& fileName) {
    if (const auto planned = _helper->planned.find(key); planned != _helper->planned.end())
        return planned->second.document;
    return read(fileName);
}

std::shared_ptr<const SvgDocument> ArtLibrary::read(const std::string& fileName) const {
    const auto defined = _defined.find(fileName);
    const auto source =
        defined != _defined.end() ? std::optional(defined->second) : Package::getInstance().read(packageFile(fileName));
    return source ? std::make_shared<SvgDocument>(*source) : nullptr;
}

void ArtLibrary::compileAhead(const Art& root) {
    // The clips within it, level by level: the files of each level are read on all cores, then searched.
    std::map<std::string, Ahead> planned;
    std::map<std::string, std::shared_ptr<const SvgDocument>> files;
    std::vector<std::string> order;
    std::vector<Ahead*> level;
    Ahead top{root};
    try {
        const ClipName name(root.name);
        if (const auto document = open(name.file); document && document->element(name.element)) {
            files.emplace(name.file, document);
            level.push_back(&top);
        }
    } catch (const ArtError&) {
        return;
    }
    // Each clip of a level is laid out for its size and searched on a core of its own.
    const auto search = [&files](Ahead& clip, std::vector<Art>& instances) {
        try {
            const ClipName name(clip.art.name);
            const auto& document = files.at(name.file);
            if (!document || !document->element(name.element)) return void(clip.failed = true);
            clip.document = clip.art.size != Point{} ? document->resized(name.element, clip.art.size) : document;
            instances = instancesIn(clip.document->element(name.element), name.file, clip.art);
        } catch (...) {
            clip.failed = true;
        }
    };
    for (int depth = 0; !level.empty() && depth < DEEPEST_NESTING; ++depth) {
        std::vector<std::vector<Art>> found(level.size());
        std::vector<std::function<void()>> searches;
        for (std::size_t i = 0; i < level.size(); ++i) {
            searches.emplace_back([&search, &level, &found, i] { search(*level[i], found[i]); });
        }
        runInParallel(searches);
        std::vector<Ahead*> next;
        for (std::size_t i = 0; i < level.size(); ++i) {
            Ahead* clip = level[i];
            if (clip->failed) continue;
            for (Art& inner : found[i]) {
                std::string key = keyOf(inner);
                clip->needs.push_back(key);
                if (_compiled.contains(key) || planned.contains(key) || key == keyOf(root)) continue;
                order.push_back(key);
                next.push_back(&planned.emplace(key, Ahead{std::move(inner)}).first->second);
            }
        }
        std::vector<std::string> unread;
        for (const Ahead* clip : next) {
            const std::string file = ClipName(clip->art.name).file;
            if (!files.contains(file) && std::ranges::find(unread, file) == unread.end()) unread.push_back(file);
        }
        std::vector<std::shared_ptr<const SvgDocument>> read(unread.size());
        std::vector<std::function<void()>> jobs;
        for (std::size_t i = 0; i < unread.size(); ++i) {
            jobs.emplace_back([this, &unread, &read, i] {
                try {
                    read[i] = this->read(unread[i]);
                } catch (...) {
                }
            });
        }
        runInParallel(jobs);
        for (std::size_t i = 0; i < unread.size(); ++i) files.emplace(unread[i], std::move(read[i]));
        level = std::move(next);
    }
    for (Ahead* clip : level) clip->failed = true;
    if (planned.size() < FEWEST_AHEAD) {
        // Then this thread compiles it, from what has been read.
        for (auto& [file, document] : files) {
            if (document) open(file, document);
        }
        return;
    }

    // Then compiled, those first whose own clips are all there, so that each is made only once.
    std::vector<std::string> waiting = order;
    while (!waiting.empty()) {
        std::vector<std::string> ready;
        std::erase_if(waiting, [&](const std::string& key) {
            const Ahead& clip = planned.at(key);
            if (clip.failed) return true;
            const bool isReady = std::ranges::all_of(clip.needs, [&](const std::string& need) {
                const auto inner = planned.find(need);
                return _compiled.contains(need) || inner == planned.end() || inner->second.failed;
            });
            if (isReady) ready.push_back(key);
            return isReady;
        });
        // What is left contains itself: compiling it in turn says so.
        if (ready.empty()) break;
        std::vector<std::vector<std::pair<std::string, std::shared_ptr<const Blueprint>>>> made(ready.size());
        std::vector<std::function<void()>> jobs;
        for (std::size_t i = 0; i < ready.size(); ++i) {
            jobs.emplace_back([this, &planned, &ready, &made, i] {
                Helper helper{planned};
                _helper = &helper;
                try {
                    get(planned.at(ready[i]).art);
                } catch (...) {
                    helper.made.clear();
                }
                _helper = nullptr;
                made[i] = std::move(helper.made);
            });
        }
        runInParallel(jobs);
        for (std::size_t i = 0; i < ready.size(); ++i) {
            if (made[i].empty()) planned.at(ready[i]).failed = true;
            for (auto& [key, blueprint] : made[i]) {
                if (!_compiled.contains(key)) keep(key, blueprint, false);
            }
        }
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
    // Clips compiled ahead that nothing took have never been asked for.
    std::ranges::sort(unused, {}, [this](const auto& entry) {
        const auto asked = _asked.find(entry->first);
        return std::pair(asked == _asked.end() ? 0 : asked->second, entry->second.lastUse);
    });
    for (const auto& entry : unused) {
        if (resting <= restingBudget) break;
        resting -= entry->second.bytes;
        _compiled.erase(entry);
    }
}

}  // namespace glimmora
