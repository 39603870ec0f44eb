/*
 * Sets up four buttons that fade in as they rise, and picks what two of them lead to by whether
 * the player has a name yet.
 */
#include "features/title/IntroPage.h"

namespace glimmora::title {
namespace {

/// The buttons rise into their places as they fade in.
constexpr double RISE = 10;
constexpr auto RISE_TIME = 0.5s;

}  // namespace

IntroPage::IntroPage() : AbstractPage("title/title") {
    offer("buttonContinue", [this] { changePage(player().hasName() ? Constant::START : Constant::TUTORIAL); });
    offer("buttonRank", [this] { openRanking(); });
    offer("buttonGallery", [this] { changePage(Constant::GALLERY); });
    offer("buttonLanguage", [] { popups().language(); });
}

void IntroPage::offer(std::string_view buttonName, Action action) {
    Clip& clip = button(buttonName, SILENT, std::move(action));
    // The resting y is read as the tween's goal before the clip is lowered; read afterwards, it
    // would leave the button 10 too low.
    clip.tween(RISE_TIME, Ease::SINE_OUT).y(clip.y).alpha(1);
    clip.y += RISE;
    clip.alpha = 0;
}

void IntroPage::openRanking() {
    if (player().hasName()) {
        changePage(Constant::RANK);
    } else {
        popups().open(texts().TITLE_ATTENTION(), texts().INTRO_NEW_ID(), PopupManager::MODE1, PopupManager::Look::NAME);
    }
}

}  // namespace glimmora::title
