/*
 * Turns a lesson kind into headings and file paths, and reads the kind's list file into levels and
 * lessons. The path helpers look the kind up in one table, so its row decides the folder and names
 * they produce. `LessonList::load` finds the file that way and hands its XML to `read`, which
 * refuses a list that the other methods could not work with.
 */
#include "features/lesson/Course.h"

#include <algorithm>
#include <array>

#include "engine/Xml.h"
#include "ui/Constant.h"
#include "util/Numbers.h"
#include "util/StringUtil.h"
#include "util/XmlNumbers.h"

namespace glimmora::lesson {
namespace {

struct Names {
    const char* title;
    const char* save;
    const char* list;
    const char* folder;
};

// The rows stand in the order of `Kind`, whose value is the index. A new kind needs its row at the
// same place; `at` throws when there is none.
const Names& namesOf(Kind kind) {
    static constexpr std::array NAMES{
        Names{"Picturing", "picture", "list_picture", "voca"},
        Names{"Puzzle", "puzzle", "list_puzzle", "voca"},
        Names{"Summarizing", "summary", "list_summary", "voca"},
        Names{"My Story", Constant::STORY_LEARN, "list_story", "story"},
    };
    return NAMES.at(static_cast<std::size_t>(kind));
}

std::string fileOf(Kind kind, const std::string& root, const std::string& name) {
    return root + '/' + namesOf(kind).folder + '/' + name;
}

// A cutline or reward that is no number becomes 0, and a cutline of 0 is passed by any score.
ConfigItem readLevel(const Xml& item) {
    return {.cutline = parseNumber(item.child("cutline").text).value_or(0),
            .reward = parseNumber(item.child("reward").text).value_or(0),
            .read = childInt(item, "read"),
            .hint = StringUtil::toLower(item.child("hint").text) == "y",
            .limitTime = childInt(item, "limitTime")};
}

ListItem readLesson(const Xml& item) {
    return {.title = item.child("title").text,
            .picture = item.child("picture").text,
            .stamina = childInt(item, "stamina"),
            .charm = childInt(item, "charm")};
}

}  // namespace

Kind vocabularyKind(int number) {
    const auto kind = static_cast<Kind>(number);
    return kind == Kind::PUZZLE || kind == Kind::SUMMARY ? kind : Kind::PICTURE;
}

std::string getTitle(Kind kind) {
    return namesOf(kind).title;
}

std::string getName(Kind kind) {
    return namesOf(kind).save;
}

std::string getListFile(Kind kind) {
    return fileOf(kind, "data", namesOf(kind).list) + ".xml";
}

// Files count from 1: lesson 0 of the puzzle is "data/voca/voca1.xml", which the picture and
// summary kinds read too.
std::string getDataFile(Kind kind, int lesson) {
    return fileOf(kind, "data", namesOf(kind).folder + std::to_string(lesson + 1)) + ".xml";
}

std::string getImageFile(Kind kind, const std::string& name) {
    return fileOf(kind, "image", name) + ".jpg";
}

std::string getVoiceFile(Kind kind, const std::string& name) {
    return fileOf(kind, "mp3", name) + ".mp3";
}

std::optional<LessonList> LessonList::load(Kind kind) {
    const auto root = Xml::load(getListFile(kind));
    return root ? read(*root) : std::nullopt;
}

std::optional<LessonList> LessonList::read(const Xml& root) {
    LessonList found;
    const Xml& config = root.child("config");
    for (const Xml* item : config.all("item")) found.config.push_back(readLevel(*item));
    for (const Xml* item : root.child("list").all("item")) found.list.push_back(readLesson(*item));
    found.master = childInt(config, "master", static_cast<int>(found.config.size()));
    // `skill` would give -1 without levels, and the lesson cards divide by `master`.
    if (found.master < 1 || found.config.empty() || found.list.empty()) return std::nullopt;
    return found;
}

// Clears beyond the last level stay on it: with 4 levels, 2 clears give index 2 and 9 clears give
// 3.
int LessonList::skill(int clears) const {
    return std::min(clears, static_cast<int>(config.size()) - 1);
}

}  // namespace glimmora::lesson
