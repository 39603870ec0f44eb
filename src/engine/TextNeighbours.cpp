#include "engine/TextNeighbours.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Clip.h"
#include "engine/Graphic.h"

namespace glimmora {
namespace {

/// Rectangles that share less than this, across or down, only touch.
constexpr double TOUCH = 1.5;
/// A text's neighbours lie in its own clip and in the clip that holds that one.
constexpr std::size_t CLIP_LEVELS = 2;
/// How much of the height of a line a part drawn over it must take to hide some of it; less is the edge of
/// a line above or below.
constexpr double SHARE_OF_HEIGHT = 0.3;
/// How much of the letters a part must take to hide them all.
constexpr double HIDDEN_SHARE = 0.8;
/// Probes across and down the letters, to find where a part is really drawn over them.
constexpr int PROBES = 12;
constexpr std::size_t NONE = -1;

bool meets(const Rect& one, const Rect& other) {
    const Rect shared = one.intersection(other);
    return shared.width > TOUCH && shared.height > TOUCH;
}

/// The same words drawn again from the same place, such as a highlight that fills them in as they are read.
bool isEcho(const TextField& other, const Rect& otherArea, const TextField& text, const Rect& area) {
    return other.text() == text.text() && std::abs(otherArea.x - area.x) <= TOUCH &&
           std::abs(otherArea.y - area.y) <= TOUCH;
}

Rect within(const Rect& area, const std::optional<Rect>& window) {
    return window ? area.intersection(*window) : area;
}

/// Something drawn: the letters of a text, or what an object draws itself, below its children.
struct Drawn {
    const TextField* text = nullptr;
    /// On the stage, as far as the clip rectangles and masks around it let it show.
    Rect area;
    /// Where the innermost object around it that moves begins, or NONE. Two things that move apart only pass
    /// each other, as confetti passes over a title.
    std::size_t motion = NONE;
    /// Where the outermost object around it that lets presses through begins, or NONE. Such a layer, of light,
    /// sparkles or a burst, is laid over what lies beneath it on purpose.
    std::size_t overlay = NONE;
    /// For a part, what it draws and from where.
    const Graphic* graphic = nullptr;
    Matrix toGraphic;
    /// For a text, the parts of its neighbourhood: those of the clip that holds its own clip.
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// Where a part is really drawn over the letters, found with a grid of probes.
struct Overlap {
    /// How much of the letters it takes.
    double share = 0;
    /// How far it reaches down into them without a gap, and how wide that part of it is.
    double depth = 0;
    double width = 0;
    /// How wide it is drawn across them in all.
    double span = 0;
};

Overlap overlapOf(const Drawn& part, const Rect& letters) {
    const double cellWidth = letters.width / PROBES;
    const double cellHeight = letters.height / PROBES;
    Overlap overlap;
    int covered = 0;
    int deepColumns = 0;
    int first = PROBES;
    int last = -1;
    for (int column = 0; column < PROBES; ++column) {
        int run = 0;
        int longest = 0;
        for (int row = 0; row < PROBES; ++row) {
            const Point probe{letters.x + cellWidth * (column + 0.5), letters.y + cellHeight * (row + 0.5)};
            const bool drawn = part.area.contains(probe) && part.graphic->covers(part.toGraphic * probe);
            run = drawn ? run + 1 : 0;
            longest = std::max(longest, run);
            covered += drawn ? 1 : 0;
        }
        if (longest == 0) continue;
        first = std::min(first, column);
        last = column;
        const double depth = longest * cellHeight;
        if (depth > overlap.depth + TOUCH) deepColumns = 0;
        if (depth >= overlap.depth - TOUCH) ++deepColumns;
        overlap.depth = std::max(overlap.depth, depth);
    }
    overlap.share = static_cast<double>(covered) / (PROBES * PROBES);
    overlap.width = deepColumns * cellWidth;
    overlap.span = last < first ? 0 : (last - first + 1) * cellWidth;
    return overlap;
}

/// A stroke across the whole line, thinner than the letters and within their height, such as the line through a
/// price that no longer holds. Its thickness is what it covers of the letters down any one column: a slanted
/// stroke's bounds are taller than the stroke, and more so across a short word.
bool strikesThrough(const Rect& part, const Overlap& overlap, const Rect& letters) {
    const bool within = part.y >= letters.y - TOUCH && part.bottom() <= letters.bottom() + TOUCH;
    return within && overlap.span >= letters.width - TOUCH && overlap.depth < letters.height / 2;
}

/// Everything shown, in the order in which it is drawn.
class Survey {
public:
    explicit Survey(const DisplayObject& root) { visit(root, root.stageMatrix(), std::nullopt, {}); }

    std::vector<ShownText> judge() const {
        std::vector<bool> cutOff(_drawn.size());
        for (std::size_t index = 0; index < _drawn.size(); ++index) {
            if (!_drawn[index].text) continue;
            if (_drawn[index].text->isClipped()) cutOff[index] = true;
            if (const auto other = firstOver(index)) cutOff[index] = cutOff[*other] = true;
        }
        std::vector<ShownText> texts;
        for (std::size_t index = 0; index < _drawn.size(); ++index) {
            if (_drawn[index].text) texts.push_back({_drawn[index].text, cutOff[index]});
        }
        return texts;
    }

private:
    /// Where the innermost objects around something that move, and that let presses through, begin.
    struct Layers {
        std::size_t motion = NONE;
        std::size_t overlay = NONE;
    };

    struct OpenClip {
        std::size_t begin;
        std::vector<std::size_t> texts;
    };

    void visit(const DisplayObject& object, const Matrix& matrix, std::optional<Rect> window, Layers layers) {
        const auto* clip = dynamic_cast<const Clip*>(&object);
        if (object.isMoving() || (clip && clip->isPlaying())) layers.motion = _drawn.size();
        if (!object.mouseEnabled && layers.overlay == NONE) layers.overlay = _drawn.size();
        if (const auto* text = dynamic_cast<const TextField*>(&object)) {
            const Rect letters = within(matrix * text->letterBounds(), window);
            if (text->text().empty() || letters.empty()) return;
            Drawn drawn{.text = text, .area = letters, .motion = layers.motion, .overlay = layers.overlay};
            if (!_clips.empty()) {
                OpenClip& art = _clips[_clips.size() - std::min(_clips.size(), CLIP_LEVELS)];
                art.texts.push_back(_drawn.size());
                drawn.begin = art.begin;
            }
            _drawn.push_back(drawn);
            return;
        }
        if (object.clipRect) window = within(matrix * *object.clipRect, window);
        for (const auto& child : object.children()) {
            if (child->isMask && child->isShown()) {
                window = within(matrix * child->matrix() * child->localBounds(), window);
            }
        }
        if (const Graphic* graphic = object.graphic().get(); graphic && matrix.invertible()) {
            _drawn.push_back({.area = within(matrix * graphic->bounds(), window),
                              .motion = layers.motion,
                              .overlay = layers.overlay,
                              .graphic = graphic,
                              .toGraphic = matrix.inverse()});
        }

        if (clip) _clips.push_back({_drawn.size(), {}});
        for (const auto& child : object.children()) {
            if (child->isShown() && child->opacity() > 0 && !child->isMask) {
                visit(*child, matrix * child->matrix(), window, layers);
            }
        }
        if (!clip) return;
        for (const std::size_t text : _clips.back().texts) _drawn[text].end = _drawn.size();
        _clips.pop_back();
    }

    /// What is drawn over the letters of a text, if that is another text, or a part that hides some of them but
    /// not all. A part that hides them all, such as a popup's shade or a panel that takes the place of a title,
    /// hides them from everything after it, too.
    std::optional<std::size_t> firstOver(std::size_t index) const {
        const Drawn& text = _drawn[index];
        for (std::size_t other = index + 1; other < text.end; ++other) {
            const Drawn& part = _drawn[other];
            if (!meets(part.area, text.area)) continue;
            if (part.text) {
                if (part.motion == text.motion && !isEcho(*part.text, part.area, *text.text, text.area)) return other;
                continue;
            }
            const Overlap overlap = overlapOf(part, text.area);
            if (overlap.share >= HIDDEN_SHARE) return std::nullopt;
            const bool reaches =
                overlap.width > TOUCH && overlap.depth > std::max(TOUCH, text.area.height * SHARE_OF_HEIGHT);
            const bool laidOver = part.overlay != NONE && part.overlay != text.overlay;
            if (part.motion == text.motion && !laidOver && reaches && !strikesThrough(part.area, overlap, text.area))
                return other;
        }
        return std::nullopt;
    }

    std::vector<Drawn> _drawn;
    std::vector<OpenClip> _clips;
};

}  // namespace

std::vector<ShownText> shownTexts(const DisplayObject& root) {
    return Survey(root).judge();
}

}  // namespace glimmora
