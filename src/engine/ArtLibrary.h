#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Service.h"

namespace glimmora {

struct Art;
struct Blueprint;
class SvgDocument;

/// Compiles each clip when it is first asked for, and keeps it.
class ArtLibrary final : public Service<ArtLibrary> {
public:
    ArtLibrary();
    ~ArtLibrary();

    /// Throws an `ArtError` that names the clip when it is missing or malformed.
    const Blueprint& get(const Art& art);
    bool has(const std::string& clipName);

    /// Gives a clip file from memory instead of from the package.
    void define(const std::string& fileName, std::string source);

private:
    struct Ahead;
    struct Helper;

    std::shared_ptr<const SvgDocument> open(const std::string& fileName,
                                            std::shared_ptr<const SvgDocument> alreadyRead = nullptr);
    std::shared_ptr<const SvgDocument> read(const std::string& fileName) const;
    /// Compiles the clips within `root` on all cores, so that compiling it finds them made.
    void compileAhead(const Art& root);
    std::shared_ptr<const SvgDocument> documentAhead(const std::string& key, const std::string& fileName);

    std::map<std::string, std::string> _defined;
    /// The files read last, newest first: a sheet is asked for again and again.
    std::vector<std::pair<std::string, std::shared_ptr<const SvgDocument>>> _recent;
    std::map<std::string, std::shared_ptr<const Blueprint>> _compiled;
    /// Set on a spare core while it compiles ahead; it then leaves the library as it is.
    static thread_local Helper* _helper;
};

}  // namespace glimmora
