#pragma once

#include "ui/View.h"

namespace glimmora::title {

/// Shows the ending photos one at a time, on a strip that slides. Those not seen yet stay veiled.
class GalleryViewer final : public View {
public:
    explicit GalleryViewer(const Art& art);

    void open(int ending);
    void close() { visible = false; }

private:
    Clip& photo(int ending);
    void slideTo(int ending);

    const std::array<int, EndingTable::TOTAL> _timesSeen = player().endingArray();
    Clip& _strip = child("container");
    TextField& _title = text("titleMC.titleField");
    /// Where the photo being shown lies.
    const double _centre = _strip.x;
    int _shown = 0;
};

}  // namespace glimmora::title
