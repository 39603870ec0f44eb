#pragma once

#include <optional>

#include "engine/SvgDocument.h"

namespace glimmora {

/// Measures SVG elements from their geometry alone. Asking the vector library would mean rendering them twice.
class SvgBounds {
public:
    /// The stroke that the elements inherit.
    struct Stroke {
        bool painted = false;
        double width = 1;
    };

    explicit SvgBounds(const SvgDocument& document) : _document(document) {}

    Rect measure(pugi::xml_node element, const Matrix& outer, Stroke stroke, int depth = 0);
    /// The widest stroke met so far; its corners may reach beyond the measured bounds.
    double widestStroke() const { return _widestStroke; }
    /// What `measure` found for this element or one inside it. Of one used several times, all of them.
    std::optional<Rect> boundsOf(pugi::xml_node element) const;

private:
    Rect measureClipped(pugi::xml_node element, const Matrix& outer, Stroke stroke, int depth);
    Rect measureContent(pugi::xml_node element, const Matrix& transform, Stroke stroke, int depth);

    const SvgDocument& _document;
    double _widestStroke = 0;
    std::unordered_map<const void*, Rect> _measured;
};

}  // namespace glimmora
