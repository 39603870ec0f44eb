/*
 * Holds the clears of one kind's lessons and converts them from and to the text of a save. `load`
 * parses a save that passes its checks and otherwise starts from zeros. `add` and `reduce` change
 * a count in memory through `store`; the new text then leaves through `getFileData` for the caller
 * to save.
 */
#include "features/lesson/ProgressList.h"

#include <algorithm>

#include "util/LocalDataManager.h"
#include "util/Numbers.h"
#include "util/Record.h"

namespace glimmora::lesson {
namespace {

constexpr std::string_view PROGRESS = "progress";
constexpr std::string_view NOTE = "note";
// For fresh records; lists read from a save keep the length they have there.
constexpr int NOTES_PER_LESSON = 10;
/// Keeps a damaged key from sizing the lists.
constexpr int MOST_LESSONS = 1000;

/// The lesson that a key such as "note3" belongs to.
std::optional<int> noteLesson(std::string_view key) {
    if (!key.starts_with(NOTE)) return std::nullopt;
    const auto number = parseNumber(key.substr(NOTE.size()));
    if (!number || *number < 0 || *number >= MOST_LESSONS) return std::nullopt;
    return toInt(*number);
}

}  // namespace

ProgressList::ProgressList(int master, int lessons)
    : _master(master), _clears(lessons), _notes(lessons, std::vector<int>(NOTES_PER_LESSON)) {}

ProgressList::ProgressList(int master, std::string_view saved) : _master(master) {
    for (const auto& [key, value] : readRecord(saved)) {
        if (key == PROGRESS) {
            _clears = parseIntList(value);
        } else if (const auto lesson = noteLesson(key)) {
            // Keys may come in any order or with gaps: "note4" alone makes five lists, the first
            // four empty.
            if (*lesson >= std::ssize(_notes)) _notes.resize(*lesson + 1);
            _notes[*lesson] = parseIntList(value);
        }
    }
}

ProgressList ProgressList::load(Kind kind, const LessonList& lessons) {
    // A record without its clears reads them as none.
    const auto isKey = [](std::string_view key) { return key == PROGRESS || noteLesson(key).has_value(); };
    // The clears come last, unclosed: one for each lesson that has notes, or more. Without them, the record may
    // have been cut just before them.
    const auto endsWhole = [](std::string_view text) {
        // Without an '&', `rfind` gives `npos`, and adding 1 wraps to 0, so the whole text is
        // taken.
        const auto last = text.substr(text.rfind('&') + 1);
        if (!last.starts_with(std::string(PROGRESS) + '=') || last.ends_with('=') || last.ends_with('/')) return false;
        const auto notes = std::ranges::count_if(readRecord(text),
                                                 [](const auto& field) { return noteLesson(field.key).has_value(); });
        // Two notes with "progress=3" are refused, as one count cannot cover two lessons;
        // "progress=3/0" passes.
        return std::ranges::count(last, '/') + 1 >= notes;
    };
    const auto saved = LocalDataManager::getInstance().read(getName(kind), {isKey, endsWhole});
    if (saved) return {lessons.master, *saved};
    return {lessons.master, static_cast<int>(lessons.list.size())};
}

std::string ProgressList::getFileData() const {
    RecordWriter record;
    for (std::size_t lesson = 0; lesson < _notes.size(); ++lesson) {
        record.add(std::string(NOTE) + std::to_string(lesson), joinInts(_notes[lesson]));
    }
    // The clears must stay last, because `load` takes a save that ends otherwise for a cut one.
    return record.append(PROGRESS).append("=").append(joinInts(_clears)).text();
}

// A lesson beyond the saved counts has no clears, so a save may be shorter than the lesson list.
int ProgressList::getProgress(int lesson) const {
    return lesson >= 0 && lesson < std::ssize(_clears) ? std::max(_clears[lesson], 0) : 0;
}

bool ProgressList::isOpen(int lesson) const {
    // Its own clears keep a lesson open even when losses have brought the one before it back to 0.
    return lesson == 0 || getProgress(lesson - 1) > 0 || getProgress(lesson) > 0;
}

int ProgressList::add(int lesson) {
    return store(lesson, wrappingAdd(getProgress(lesson), 1));
}

void ProgressList::reduce(int lesson) {
    const int clears = getProgress(lesson);
    // With a mastery count of 5, 4 clears drop to 3, while 5 stay 5. `Lesson::win` tests for
    // exactly that count, so a mastered lesson must not fall below it and reach it again.
    store(lesson, clears >= _master ? clears : std::max(clears - 1, 0));
}

int ProgressList::store(int lesson, int clears) {
    // Lessons skipped by the growth get 0. The index must not be negative.
    if (lesson >= std::ssize(_clears)) _clears.resize(lesson + 1);
    return _clears[lesson] = clears;
}

}  // namespace glimmora::lesson
