#pragma once

#include "features/lesson/ContentData.h"
#include "features/lesson/ProgressList.h"
#include "ui/Info.h"

namespace glimmora::lesson {

/// What a finished lesson does to the records. Its result page makes it, with what it pays, in one saved step.
struct LessonOutcome {
    /// The kind's new record.
    SaveChange record;
    /// The lesson has just been mastered, which counts for the study quest.
    bool mastered = false;
};

/// One sitting of a lesson: what is taught, at which level, and what its outcome does to the records.
class Lesson {
public:
    /// In the player's two languages and at the level she has reached. Nothing when it cannot be read.
    static std::optional<Lesson> load(Kind kind, int id);

    Kind kind() const { return _kind; }
    const std::vector<ContentData>& content() const { return _content; }
    const ConfigItem& level() const { return _lessons.config[_skill]; }

    /// Counts the clear and gives the clear page's info, with the `LessonOutcome` under `OUTCOME`.
    Info win();
    /// Takes a clear away and gives the fail page's info, with the `LessonOutcome` under `OUTCOME`.
    Info lose();

    static constexpr const char* OUTCOME = "outcome";

private:
    Lesson(Kind kind, int id, LessonList lessons, std::vector<ContentData> content);

    Kind _kind;
    int _id;
    LessonList _lessons;
    std::vector<ContentData> _content;
    ProgressList _progress = ProgressList::load(_kind, _lessons);
    int _skill = _lessons.skill(_progress.getProgress(_id));
};

/// Whether a kind is listened to first and then asked by pictures, rather than asked by cards at once.
constexpr bool hasTwoSteps(Kind kind) {
    return kind == Kind::PICTURE || kind == Kind::STORY;
}

}  // namespace glimmora::lesson
