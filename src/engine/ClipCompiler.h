#pragma once

#include "engine/Blueprint.h"
#include "engine/Clip.h"
#include "engine/SvgDocument.h"

namespace glimmora {

/// Turns one element of the clip file `fileName` into the blueprint of `art`, by the rules of docs/clips.md.
/// `onAllCores`, only on the main thread, measures its runs of vector art on the spare cores too.
std::shared_ptr<const Blueprint> compileClip(const SvgDocument& document, pugi::xml_node root,
                                             const std::string& fileName, const Art& art, bool onAllCores = false);

/// The clips that `compileClip` will ask the library for, as far as can be told without compiling: from the
/// elements that it reads, with the size and colour that it gives each.
std::vector<Art> instancesIn(pugi::xml_node root, const std::string& fileName, const Art& art);

}  // namespace glimmora
