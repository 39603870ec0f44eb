#pragma once

#include "features/lesson/Course.h"
#include "util/LocalDataManager.h"

namespace glimmora::lesson {

/// How often each lesson of one kind has been cleared. Lessons count from 0.
class ProgressList {
public:
    /// No clears yet.
    ProgressList(int master, int lessons);
    /// From the text of a save.
    ProgressList(int master, std::string_view saved);

    /// The kind's save, or a fresh record when there is none.
    static ProgressList load(Kind kind, const LessonList& lessons);
    /// The save of the kind, for the step that writes it with the player's record.
    SaveChange change(Kind kind) const { return {getName(kind), getFileData()}; }
    std::string getFileData() const;

    int getProgress(int lesson) const;
    /// The first lesson is open; any other once it or the one before it has been cleared.
    bool isOpen(int lesson) const;

    /// After a win. Gives the new count.
    int add(int lesson);
    /// After a loss: one clear less, unless the lesson is mastered.
    void reduce(int lesson);

private:
    int store(int lesson, int clears);

    int _master;
    std::vector<int> _clears;
    /// Counters that the save format has for each lesson. Nothing uses them, but they are carried along.
    std::vector<std::vector<int>> _notes;
};

}  // namespace glimmora::lesson
