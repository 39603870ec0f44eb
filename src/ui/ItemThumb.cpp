/*
 * Builds an item's thumbnail in the constructor, from layered parts or from one picture according
 * to its category. Most categories also leave their window in `clipRect`, which `fitInto` later
 * reads to scale and place the whole. `prepare` belongs before a batch of constructions, so that
 * `loadNow` finds its pictures already requested.
 */
#include "ui/ItemThumb.h"

#include <algorithm>

#include "engine/Bitmap.h"
#include "engine/Clip.h"
#include "engine/Log.h"

namespace glimmora {
namespace {

constexpr double HAIR_Y = 20;

/// Faces, hair and clothing are drawn; the rest show their picture.
bool showsPicture(const ItemData& item) {
    return item.category != ItemConstant::SKIN && item.category != ItemConstant::HAIR &&
           item.category != ItemConstant::CLOTHING;
}

}  // namespace

DisplayObject* addItemPart(DisplayObject& parent, const std::string& path) {
    if (path.empty()) return nullptr;
    try {
        auto& part = parent.add<Clip>("/" + path);
        // Without a slash `rfind` gives npos, and adding 1 wraps it to 0, so "a/b.png" and "b.png"
        // are both named "b".
        const auto start = path.rfind('/') + 1;
        part.name = path.substr(start, path.find('.', start) - start);
        return &part;
    } catch (const ArtError& error) {
        // A part that fails is logged and skipped, so the item's other parts are still added.
        logging::warn(error.what());
        return nullptr;
    }
}

ItemThumb::ItemThumb(const ItemData& item) {
    switch (item.category) {
        case ItemConstant::SKIN: addItemPart(*this, item.front); break;
        case ItemConstant::HAIR: {
            auto& wig = add();
            wig.y = HAIR_Y;
            addItemPart(wig, item.back);
            addItemPart(wig, item.front);
            clipRect = SMALL_WINDOW;
            break;
        }
        case ItemConstant::CLOTHING:
            addItemPart(*this, item.back);
            addItemPart(*this, item.inner);
            addItemPart(*this, item.front);
            clipRect = CLOTHING_WINDOW;
            break;
        default: {
            auto& picture = add<Bitmap>();
            if (!item.thumb.empty()) picture.loadNow(item.thumb);
            // Puts the picture's centre on the origin, the middle of SMALL_WINDOW. The bounds are
            // measured after loading, when the picture has its size.
            picture.setPosition(picture.localBounds().centre() * -1);
            clipRect = SMALL_WINDOW;
        }
    }
}

void ItemThumb::prepare(std::span<const ItemData* const> items) {
    std::vector<std::string> pictures;
    for (const ItemData* item : items) {
        if (item && showsPicture(*item)) pictures.push_back(item->thumb);
    }
    Bitmap::loadAhead(pictures);
}

void ItemThumb::fitInto(const Rect& frame) {
    // Skin sets no `clipRect`, so it is fitted by the small window.
    const Rect window = clipRect.value_or(SMALL_WINDOW);
    // The smaller ratio keeps the whole window inside. Clothing in a frame of 100 by 130 at 0,0
    // gets scale 0.5, and its window's centre (0, 110) puts the origin at (50, 10).
    setScale(std::min(frame.width / window.width, frame.height / window.height));
    setPosition(frame.centre() - window.centre() * scaleX);
}

}  // namespace glimmora
