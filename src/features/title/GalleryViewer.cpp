/*
 * Turns the photos of seen endings to their own frames and slides the strip to the one asked for.
 */
#include "features/title/GalleryViewer.h"

#include <algorithm>

namespace glimmora::title {
namespace {

constexpr auto SLIDE_TIME = 0.5s;

}  // namespace

GalleryViewer::GalleryViewer(const Art& art) : View(art) {
    for (int ending = 0; ending < EndingTable::TOTAL; ++ending) {
        if (_timesSeen.at(ending) > 0) photo(ending).gotoAndStop(ending + 1);
    }
    button("buttonPrev", [this] { slideTo(_shown - 1); });
    button("buttonNext", [this] { slideTo(_shown + 1); });
}

void GalleryViewer::open(int ending) {
    visible = true;
    slideTo(ending);
}

Clip& GalleryViewer::photo(int ending) {
    return _strip.child("photo" + std::to_string(ending + 1));
}

void GalleryViewer::slideTo(int ending) {
    // A step past either end stays on the end photo: -1 becomes 0.
    _shown = std::clamp(ending, 0, EndingTable::TOTAL - 1);
    _title.setText(_timesSeen.at(_shown) > 0 ? texts().getGalleryTitle(_shown) : "");
    // The strip moves against the photo's place on it: with the centre at 300, a photo at 500
    // needs the strip at -200.
    _strip.tween(SLIDE_TIME, Ease::SINE_OUT).x(_centre - photo(_shown).x);
}

}  // namespace glimmora::title
