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

/// Compiles each clip when it is first asked for, and keeps it while it is shown and for a while after.
class ArtLibrary final : public Service<ArtLibrary> {
public:
    /// What the clips that nothing shows may take, counted as their graphics' own bytes: a few pages' worth, so
    /// that the pages of every day are found compiled, while those of a visit long past make room.
    static constexpr std::size_t RESTING_BUDGET = std::size_t{24} << 20;

    ArtLibrary();
    ~ArtLibrary();

    /// Throws an `ArtError` that names the clip when it is missing or malformed.
    std::shared_ptr<const Blueprint> get(const Art& art);
    bool has(const std::string& clipName);

    /// Gives a clip file from memory instead of from the package.
    void define(const std::string& fileName, std::string source);

    std::size_t restingBudget = RESTING_BUDGET;

private:
    struct Ahead;
    struct Helper;
    struct Compiled {
        std::shared_ptr<const Blueprint> blueprint;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
    };

    std::shared_ptr<const SvgDocument> open(const std::string& fileName,
                                            std::shared_ptr<const SvgDocument> alreadyRead = nullptr);
    std::shared_ptr<const SvgDocument> read(const std::string& fileName) const;
    /// Compiles the clips within `root` on all cores, so that compiling it finds them made.
    void compileAhead(const Art& root);
    std::shared_ptr<const SvgDocument> documentAhead(const std::string& key, const std::string& fileName);
    /// Keeps a clip just compiled. Only the outermost may let go of resting ones.
    void keep(const std::string& key, const std::shared_ptr<const Blueprint>& blueprint, bool outermost);
    /// Lets go of the clips asked for least, and of those the one that has rested longest, while those that nothing
    /// shows take more than the budget.
    void forgetResting();

    std::map<std::string, std::string> _defined;
    /// The files read last, newest first: a sheet is asked for again and again.
    std::vector<std::pair<std::string, std::shared_ptr<const SvgDocument>>> _recent;
    std::map<std::string, Compiled> _compiled;
    /// Set on a spare core while it compiles ahead; it then leaves the library as it is.
    static thread_local Helper* _helper;
    /// How often each clip has been asked for, kept or not.
    std::map<std::string, int> _asked;
    std::uint64_t _uses = 0;
    /// Bytes compiled since the resting clips were last looked at.
    std::size_t _added = 0;
};

}  // namespace glimmora
