/*
 * Lays out a kind's lessons as a row of cards and starts the one the player picks. `offer` reads
 * the list and the progress and makes buttons of the open cards. A click goes through `select`,
 * which checks the stamina and asks for consent, to `start`, which takes the fee and changes the
 * page.
 */
#include "features/lesson/ListPage.h"

#include <algorithm>

#include "ui/Gauge.h"
#include "util/Numbers.h"

namespace glimmora::lesson {
namespace {

constexpr double HEADING_GAP = 8;

/// A lesson's card.
class ListCell final : public Clip {
public:
    ListCell(Kind kind, const LessonList& lessons, int id, const ProgressList& progress) : Clip("lesson/list#cell") {
        const ListItem& item = lessons.list[id];
        const int clears = progress.getProgress(id);
        // Clears can pass the mastery count, so the share stops at 1: with a mastery count of 4, 2
        // clears show 50% and 6 show 100%.
        const double share = std::min(static_cast<double>(clears) / lessons.master, 1.0);

        name = "lesson" + std::to_string(id + 1);
        gotoAndStop(getName(kind));
        child<ImageLoader>("imageMc").show(getImageFile(kind, item.picture));
        child<Gauge>("progressMc").setFactor(share);
        text("titleTxt").setText(item.title);
        text("skillTxt").setText(std::to_string(toInt(share * 100)) + '%');
        // The charm at the level the next sitting is played at: 10 with a reward of 1.5 shows
        // "+15".
        text("charmTxt").setText('+' + std::to_string(roundToInt(item.charm * lessons.level(clears).reward)));
        text("staminaTxt").setText('-' + std::to_string(item.stamina));
        child("startMc").visible = progress.isOpen(id);
        child("lockerMC").visible = !progress.isOpen(id);
    }
};

const char* pageOf(Kind kind) {
    if (kind == Kind::STORY) return Constant::STORY_LEARN;
    return kind == Kind::PICTURE ? Constant::VOCA_PICTURE : Constant::VOCA_LEARN;
}

}  // namespace

void ListPage::offer(Kind kind) {
    // Must be set before `showHeading`, which reads it.
    _kind = kind;
    showHeading();
    const auto lessons = LessonList::load(kind);
    if (!lessons) return giveUp();

    const auto progress = ProgressList::load(kind, *lessons);
    int furthest = 0;
    for (int id = 0; id < std::ssize(lessons->list); ++id) {
        auto& card = _cards.append<ListCell>(kind, *lessons, id, progress);
        // A locked card stays in the row but gets no button. With clears of 2, 1, 0, 0 the first
        // three are open, so the row opens at index 2.
        if (!progress.isOpen(id)) continue;
        furthest = id;
        // The item is copied, since `lessons` is gone once `offer` returns.
        makeButton(card, FXConstant::LESSON_SELECT, [this, id, item = lessons->list[id]] { select(id, item); });
    }
    _cards.openAt(furthest);
}

void ListPage::showHeading() {
    Clip& heading = child("heading");
    TextField& kind = heading.text("typeTxt");
    TextField& direction = heading.text("titleTxt");
    kind.setText(getTitle(_kind) + " :");
    direction.setText(texts().LESSON_DIRECTION());
    direction.x = roundToInt(kind.x + kind.textWidth() + HEADING_GAP);
    // Centres the two texts as one line: if the direction starts at 100 and is 200 wide, the
    // heading moves left by 150. The shift is relative, so a second call would move it again.
    heading.x -= roundToInt((direction.x + direction.textWidth()) / 2);
}

void ListPage::select(int id, const ListItem& item) {
    if (!canAfford(PopupManager::STAMINA, item.stamina)) return;
    popups().cost(item.title, "", PopupManager::STAMINA, item.stamina).onOk(*this, [this, id, stamina = item.stamina] {
        start(id, stamina);
    });
}

void ListPage::start(int id, int stamina) {
    // A lesson that cannot be read costs nothing; its page says what is wrong. The fee is saved as it is taken,
    // so that leaving the game halfway through never gives it back for another try.
    if (Lesson::load(_kind, id)) {
        player().addStamina(-stamina);
        player().save();
    }
    // `VocaLearnPage` turns `type` back into the kind. A `step` of 1 starts picture and story
    // lessons with listening.
    changePage(pageOf(_kind), {{"type", static_cast<int>(_kind)}, {"id", id}, {"step", 1}});
}

}  // namespace glimmora::lesson
