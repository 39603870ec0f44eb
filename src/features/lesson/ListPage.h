#pragma once

#include "features/lesson/CardRow.h"
#include "features/lesson/LessonPage.h"

namespace glimmora::lesson {

/// Offers the lessons of one kind, and takes the stamina for the one chosen.
class ListPage : public ClassroomPage {
protected:
    ListPage() : ClassroomPage("lesson/list") {}
    void offer(Kind kind);

private:
    void showHeading();
    void select(int id, const ListItem& item);
    void start(int id, int stamina);

    CardRow& _cards = child<CardRow>("cards");
    Kind _kind = Kind::PICTURE;
};

/// The picture, puzzle or summary lessons, as the info's `id` says.
class VocaListPage final : public ListPage {
public:
    void initialize(const Info& info) override { offer(vocabularyKind(info.whole("id"))); }
};

/// The story lessons.
class StoryList final : public ListPage {
public:
    void initialize(const Info& /*info*/) override { offer(Kind::STORY); }
};

}  // namespace glimmora::lesson
