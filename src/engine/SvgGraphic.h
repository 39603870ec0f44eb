#pragma once

#include <map>
#include <span>

#include "engine/Graphic.h"
#include "engine/SvgDocument.h"

namespace glimmora {

/// Presentation attributes by name, as an element inherits them.
using Inherited = std::map<std::string, std::string, std::less<>>;

/// A run of plain SVG elements, kept as a small document of its own with just the definitions it uses.
class SvgGraphic final : public Graphic {
public:
    SvgGraphic(const SvgDocument& document, std::span<const pugi::xml_node> elements, const Inherited& inherited);

    Rect bounds() const override { return _bounds; }
    Rect inkBounds() const override { return _ink; }
    /// Only where it is drawn.
    bool covers(Point point) const override;
    bool isThreadSafe() const override { return true; }

private:
    void draw(const Canvas& canvas) const override;

    Rect _bounds;
    Rect _ink;
    std::string _source;
    /// One bit for each unit square of the ink, made at the first hit test.
    mutable std::vector<bool> _coverage;
};

}  // namespace glimmora
