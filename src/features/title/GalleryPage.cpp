/*
 * Wires up a card for each ending seen at least once, and shares one back button between closing
 * the viewer and leaving the page.
 */
#include "features/title/GalleryPage.h"

namespace glimmora::title {

GalleryPage::GalleryPage() : AbstractPage("title/gallery") {
    const auto timesSeen = player().endingArray();
    for (int ending = 0; ending < EndingTable::TOTAL; ++ending) {
        if (timesSeen.at(ending) > 0) unlock(ending);
    }
    const auto viewAll = [this] { _viewer.open(0); };
    const auto goBack = [this] { back(); };
    button("buttonView", SILENT, viewAll);
    button("buttonBack", SILENT, goBack);
}

void GalleryPage::unlock(int ending) {
    const auto view = [this, ending] {
        sounds().playBGM(FXConstant::BGM_ENDING);
        _viewer.open(ending);
    };
    // Endings count from 0 but the thumbs from 1, so ending 0 is "thumb1".
    button("thumb" + std::to_string(ending + 1), FXConstant::BOX, view).gotoAndPlay(2);
}

void GalleryPage::back() {
    // The page is left only while the viewer is closed.
    if (!_viewer.visible) return changePage(Constant::INTRO);

    sounds().playBGM(FXConstant::BGM_GALLERY);
    _viewer.close();
}

}  // namespace glimmora::title
