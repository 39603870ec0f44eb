#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glimmora {
struct Xml;
}

namespace glimmora::lesson {

/// The three vocabulary kinds share their words, and pages name them by these numbers.
enum class Kind { PICTURE, PUZZLE, SUMMARY, STORY };

/// The vocabulary kind of that number; any other number means the picture kind.
Kind vocabularyKind(int number);
/// The kind's heading, which is English in every language.
std::string getTitle(Kind kind);

/// The name of the kind's progress file.
std::string getName(Kind kind);
std::string getListFile(Kind kind);
/// `lesson` counts from 0.
std::string getDataFile(Kind kind, int lesson);
std::string getImageFile(Kind kind, const std::string& name);
std::string getVoiceFile(Kind kind, const std::string& name);

/// A level of difficulty. A lesson moves up one with every clear.
struct ConfigItem {
    /// The share of right answers that wins.
    double cutline = 0;
    /// The factor on the lesson's charm.
    double reward = 0;
    /// How often a narration plays; without end when negative.
    int read = 0;
    /// Whether the quiz shows the words it speaks.
    bool hint = false;
    /// In seconds.
    int limitTime = 0;
};

/// A lesson as its card shows it.
struct ListItem {
    std::string title;
    std::string picture;
    int stamina = 0;
    int charm = 0;
};

/// The levels and lessons of one kind.
struct LessonList {
    /// The clears at which a lesson is mastered.
    int master = 0;
    std::vector<ConfigItem> config;
    std::vector<ListItem> list;

    /// Nothing when the file is missing or malformed, or has no level, no lesson or no mastery count.
    static std::optional<LessonList> load(Kind kind);
    static std::optional<LessonList> read(const Xml& root);

    /// The index of the level that a lesson with so many clears is played at.
    int skill(int clears) const;
    const ConfigItem& level(int clears) const { return config[skill(clears)]; }
};

}  // namespace glimmora::lesson
