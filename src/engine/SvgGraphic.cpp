#include "engine/SvgGraphic.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <set>

#include "engine/Log.h"
#include "engine/SvgBounds.h"
#include "engine/SvgText.h"

namespace glimmora {
namespace {

/// Fainter paint, such as the rim of a glow, lets the pointer through.
constexpr std::uint32_t FAINTEST_HIT = 16;

/// Writes elements as SVG text, and after them whatever they refer to.
class RunWriter {
public:
    explicit RunWriter(const SvgDocument& document) : _document(document) {}

    void attribute(std::string_view name, std::string_view value) {
        _text.append(" ").append(name).append("=\"").append(value).append("\"");
        const bool refers = value.starts_with("url(") || name.ends_with("href");
        if (const auto target = refers ? _document.target(value) : pugi::xml_node();
            target && _known.insert(target).second) {
            _pending.push_back(target);
        }
    }

    void element(pugi::xml_node node) {
        if (node.type() != pugi::node_element || hasTag(node, "title") || hasTag(node, "desc")) return;
        // An opacity costs the vector library a whole extra layer; on a single shape, paint opacities do as well.
        const bool folds = node.attribute("opacity") && !node.first_child() && !hasTag(node, "use");
        _text.append("<").append(node.name());
        for (const auto each : node.attributes()) {
            const std::string_view name = each.name();
            if (!name.starts_with("g:") && !(folds && name.ends_with("opacity"))) attribute(name, each.value());
        }
        for (const auto* name : {"fill-opacity", "stroke-opacity"}) {
            if (!folds) break;
            const double opacity = node.attribute("opacity").as_double() * node.attribute(name).as_double(1);
            attribute(name, fmt::format("{:.3f}", opacity));
        }
        _text += '>';
        for (const auto child : node.children()) element(child);
        _text.append("</").append(node.name()).append(">");
    }

    void raw(std::string_view text) { _text += text; }

    std::string finish() {
        _text += "<defs>";
        while (!_pending.empty()) {
            const auto next = _pending.back();
            _pending.pop_back();
            element(next);
        }
        return _text + "</defs></svg>";
    }

private:
    const SvgDocument& _document;
    std::string _text;
    std::set<pugi::xml_node> _known;
    std::vector<pugi::xml_node> _pending;
};

}  // namespace

SvgGraphic::SvgGraphic(const SvgDocument& document, std::span<const pugi::xml_node> elements,
                       const Inherited& inherited) {
    SvgBounds::Stroke stroke;
    if (const auto paint = inherited.find("stroke"); paint != inherited.end()) stroke.painted = paint->second != "none";
    if (const auto width = inherited.find("stroke-width"); width != inherited.end())
        stroke.width = svg::pair(width->second).x;
    SvgBounds ruler(document);
    for (const auto element : elements) _bounds = _bounds.united(ruler.measure(element, {}, stroke));
    if (_bounds.empty()) return;
    const double margin = 1 + std::min(ruler.widestStroke(), 8.0);
    _ink = _bounds.inflated(margin, margin).roundedOut();

    RunWriter writer(document);
    writer.raw(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")");
    writer.attribute("viewBox", fmt::format("{} {} {} {}", _ink.x, _ink.y, _ink.width, _ink.height));
    if (const auto color = inherited.find("color"); color != inherited.end()) writer.attribute("color", color->second);
    writer.raw("><g");
    for (const auto& [name, value] : inherited) writer.attribute(name, value);
    writer.raw(">");
    for (const auto element : elements) writer.element(element);
    writer.raw("</g>");
    _source = writer.finish();
}

void SvgGraphic::draw(const Canvas& canvas) const {
    if (_source.empty()) return;
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(_source.data());
    if (RsvgHandle* handle = rsvg_handle_new_from_data(bytes, _source.size(), &error)) {
        const RsvgRectangle viewport{_ink.x, _ink.y, _ink.width, _ink.height};
        rsvg_handle_render_document(handle, canvas, &viewport, &error);
        g_object_unref(handle);
    }
    if (error) {
        logging::error(std::string("vector art cannot be drawn: ") + error->message);
        g_error_free(error);
    }
}

bool SvgGraphic::covers(Point point) const {
    if (!_bounds.contains(point)) return false;
    const auto columns = static_cast<std::size_t>(_ink.width);
    if (_coverage.empty()) {
        const Surface surface(static_cast<int>(_ink.width), static_cast<int>(_ink.height));
        const Canvas canvas(surface);
        canvas.transform(Matrix::translation(-_ink.x, -_ink.y));
        draw(canvas);
        const std::uint32_t* pixels = surface.pixels();
        _coverage.resize(columns * surface.height());
        for (std::size_t i = 0; i < _coverage.size(); ++i) _coverage[i] = pixels[i] >> 24 >= FAINTEST_HIT;
    }
    return _coverage[static_cast<std::size_t>(point.y - _ink.y) * columns + static_cast<std::size_t>(point.x - _ink.x)];
}

}  // namespace glimmora
