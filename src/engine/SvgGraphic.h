#pragma once

#include <map>
#include <span>

#include "engine/Graphic.h"
#include "engine/SvgDocument.h"

namespace glimmora {

/// Presentation attributes by name, as an element inherits them.
using Inherited = std::map<std::string, std::string, std::less<>>;

/// A run of plain SVG elements, kept as text. Each drawing hands the vector library a small document of
/// just the elements that reach into the area drawn, and the definitions these use.
class SvgGraphic final : public Graphic {
public:
    /// A stretch of SVG text: an element, the start or end tag of a group, or a definition.
    struct Piece {
        std::string text;
        /// Where it may paint.
        Rect ink;
        /// Indices of the definitions that it refers to.
        std::vector<std::size_t> uses;
    };

    /// With a `frame`, whatever lies outside it is cut off.
    SvgGraphic(const SvgDocument& document, std::span<const pugi::xml_node> elements, const Inherited& inherited,
               const std::optional<Rect>& frame = {});

    Rect bounds() const override { return _bounds; }
    Rect inkBounds() const override { return _ink; }
    /// Only where it is drawn.
    bool covers(Point point) const override;
    bool isThreadSafe() const override { return true; }
    int intricacy() const override;
    /// Its pixels and the text of the elements that reach into them, which the vector library reads anew for each part.
    double cost(const Raster& raster, const Rect& part) const override;
    /// Its text.
    std::size_t byteSize() const override {
        return (_pieces.size() + _definitions.size()) * sizeof(Packed) + _text.size() +
               _uses.size() * sizeof(std::uint32_t);
    }

private:
    /// A piece as it is kept: its text and uses lie in the graphic's one text and one list, one after another.
    struct Packed {
        Rect ink;
        std::uint32_t textFrom;
        std::uint32_t textTo;
        std::uint32_t usesFrom;
        std::uint32_t usesTo;
    };

    std::vector<Packed> pack(std::vector<Piece>& pieces);
    std::string documentFor(const Rect& area) const;
    void draw(const Canvas& canvas) const override;

    Rect _bounds;
    Rect _ink;
    /// The `currentColor`, or "".
    std::string _color;
    std::vector<Packed> _pieces;
    std::vector<Packed> _definitions;
    std::string _text;
    std::vector<std::uint32_t> _uses;
    /// One bit for each unit square, by tile; a tile is drawn when the pointer first comes to it.
    mutable std::map<std::pair<int, int>, std::vector<bool>> _coverage;
};

}  // namespace glimmora
