#pragma once

#include "engine/Language.h"
#include "features/lesson/Course.h"

namespace glimmora::lesson {

/// A word or a sentence of a lesson, for one pair of languages.
struct ContentData {
    /// In the language being learned.
    std::string text;
    /// The same in the player's own language.
    std::string mean;
    /// The files of the narration and of the picture.
    std::string voice;
    std::string image;
    /// The letters from which the puzzle builds `text`.
    std::vector<std::string> spell;
};

/// A lesson's words or sentences, in order. Empty when the file is missing or cannot be taught from: when a
/// question lacks one of the two languages, or there are too few to choose between.
std::vector<ContentData> loadContent(Kind kind, int lesson, Language native, Language learned);
std::vector<ContentData> readContent(const Xml& root, Kind kind, Language native, Language learned);

}  // namespace glimmora::lesson
