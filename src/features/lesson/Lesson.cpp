#include "features/lesson/Lesson.h"

#include "model/UserInfoManager.h"

namespace glimmora::lesson {

std::optional<Lesson> Lesson::load(Kind kind, int id) {
    auto lessons = LessonList::load(kind);
    if (!lessons || id < 0 || id >= std::ssize(lessons->list)) return std::nullopt;

    const auto& player = UserInfoManager::getInstance();
    auto content = loadContent(kind, id, player.language().value_or(Language::KOREAN),
                               player.lessonLanguage().value_or(Language::KOREAN));
    if (content.empty()) return std::nullopt;
    return Lesson(kind, id, std::move(*lessons), std::move(content));
}

Lesson::Lesson(Kind kind, int id, LessonList lessons, std::vector<ContentData> content)
    : _kind(kind), _id(id), _lessons(std::move(lessons)), _content(std::move(content)) {}

Info Lesson::win() {
    // A lesson counts only once, so the quest is saved in the same step as the clear.
    const bool mastered = _progress.add(_id) == _lessons.master;
    // The puzzle and the summary pay the plain charm at every level, whatever their cards show.
    const double charm = _lessons.list[_id].charm * (hasTwoSteps(_kind) ? level().reward : 1);
    Info result{{"id", _id}, {"master", _lessons.master}, {"skill", _skill}, {"charm", charm}};
    return std::move(result.setObject(OUTCOME, LessonOutcome{_progress.change(_kind), mastered}));
}

Info Lesson::lose() {
    _progress.reduce(_id);
    return std::move(Info().setObject(OUTCOME, LessonOutcome{_progress.change(_kind)}));
}

}  // namespace glimmora::lesson
