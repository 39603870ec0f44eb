/*
 * Keeps chosen SVG elements as text cut into pieces, and draws by assembling a small document from
 * the pieces that meet the clip and handing it to librsvg. The constructor measures the elements,
 * writes pieces and the definitions they refer to, then packs both into one shared text and one
 * shared list of uses. Cost estimates pick pieces by the same overlap test as drawing. Pointer
 * tests draw through the same path into small tiles, whose results are kept.
 */
#include "engine/SvgGraphic.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "engine/Log.h"
#include "engine/SvgBounds.h"
#include "engine/SvgText.h"

namespace glimmora {
namespace {

/// Fainter paint, such as the rim of a glow, lets the pointer through.
constexpr std::uint32_t FAINTEST_HIT = 16;

constexpr int COVERAGE_TILE = 64;

/// Turns elements into pieces of SVG text, and gathers whatever they refer to.
class PieceWriter {
public:
    using Piece = SvgGraphic::Piece;

    // Definitions are appended to the caller's vector, and a piece's uses are indices into it, so
    // its order must stay as written.
    PieceWriter(const SvgDocument& document, std::vector<Piece>& definitions)
        : _document(document), _definitions(definitions) {}

    void attribute(Piece& piece, std::string_view name, std::string_view value) {
        piece.text.append(" ").append(name).append("=\"").append(value).append("\"");
        const bool refers = value.starts_with("url(") || name.ends_with("href");
        if (const auto target = refers ? _document.target(value) : pugi::xml_node())
            piece.uses.push_back(define(target));
    }

    /// Groups are taken apart, so that each of their elements can be left out by itself.
    void addPieces(std::vector<Piece>& pieces, pugi::xml_node node, const SvgBounds& ruler, double margin,
                   const Rect& within) {
        if (node.type() != pugi::node_element) return;
        const Rect bounds = ruler.boundsOf(node).value_or(Rect{});
        if (bounds.empty()) return;
        // Cut to the group's own ink, so an area that reaches a child also reaches the tags around
        // it.
        Piece piece{.ink = bounds.inflated(margin, margin).intersection(within)};
        // A clip that is measured against its group's bounds needs the whole group.
        if (!hasTag(node, "g") || _document.target(valueOf(node, "clip-path")).attribute("clipPathUnits")) {
            element(piece, node);
            pieces.push_back(std::move(piece));
            return;
        }
        startTag(piece, node);
        // Both tags carry the same ink, so a drawing takes both or neither and the markup stays
        // balanced. The start tag is copied rather than moved because its ink is still needed
        // below.
        pieces.push_back(piece);
        for (const auto child : node.children()) addPieces(pieces, child, ruler, margin, piece.ink);
        pieces.push_back({"</g>", piece.ink});
    }

private:
    void startTag(Piece& piece, pugi::xml_node node) {
        // An opacity costs the vector library a whole extra layer; on a single shape, paint opacities do as well.
        const bool folds = node.attribute("opacity") && !node.first_child() && !hasTag(node, "use");
        piece.text.append("<").append(node.name());
        for (const auto each : node.attributes()) {
            const std::string_view name = each.name();
            // The g: attributes only steer the engine's layout. When folding, the opacities are
            // left out here because they are written anew below; otherwise they would appear
            // twice.
            if (!name.starts_with("g:") && !(folds && name.ends_with("opacity"))) attribute(piece, name, each.value());
        }
        if (folds) {
            for (const auto* name : {"fill-opacity", "stroke-opacity"}) {
                // An opacity of 0.5 with a fill-opacity of 0.4 becomes a fill-opacity of 0.200.
                const double opacity = node.attribute("opacity").as_double() * node.attribute(name).as_double(1);
                attribute(piece, name, fmt::format("{:.3f}", opacity));
            }
        }
        piece.text += '>';
    }

    void element(Piece& piece, pugi::xml_node node) {
        if (node.type() != pugi::node_element || hasTag(node, "title") || hasTag(node, "desc")) return;
        startTag(piece, node);
        for (const auto child : node.children()) element(piece, child);
        piece.text.append("</").append(node.name()).append(">");
    }

    // The index is claimed before the content is written. Definitions met on the way get later
    // indices, and one that refers back to itself finds its index instead of recursing without
    // end.
    std::size_t define(pugi::xml_node node) {
        const auto [known, isNew] = _indices.emplace(node, _definitions.size());
        if (isNew) {
            _definitions.emplace_back();
            // Built aside, since a nested definition may enlarge the vector and move its elements
            // while this one is being written.
            Piece definition;
            element(definition, node);
            _definitions[known->second] = std::move(definition);
        }
        return known->second;
    }

    const SvgDocument& _document;
    std::vector<Piece>& _definitions;
    std::map<pugi::xml_node, std::size_t> _indices;
};

// The stroke that measuring starts from, as the elements inherit it from outside; what is not
// given keeps the defaults of Stroke.
SvgBounds::Stroke strokeOf(const Inherited& inherited) {
    SvgBounds::Stroke stroke;
    if (const auto paint = inherited.find("stroke"); paint != inherited.end()) stroke.painted = paint->second != "none";
    if (const auto width = inherited.find("stroke-width"); width != inherited.end())
        stroke.width = svg::pair(width->second).x;
    return stroke;
}

}  // namespace

SvgGraphic::SvgGraphic(const SvgDocument& document, std::span<const pugi::xml_node> elements,
                       const Inherited& inherited, const std::optional<Rect>& frame) {
    SvgBounds ruler(document);
    // All elements are measured before any piece is written, because the margin depends on the
    // widest stroke among them.
    for (const auto element : elements) _bounds = _bounds.united(ruler.measure(element, {}, strokeOf(inherited)));
    if (frame) _bounds = _bounds.intersection(*frame);
    if (_bounds.empty()) return;
    // One unit for soft edges plus the stroke, of which at most 8 count: a widest stroke of 3
    // gives 4, one of 20 gives 9.
    const double margin = 1 + std::min(ruler.widestStroke(), 8.0);
    _ink = _bounds.inflated(margin, margin).roundedOut();
    if (const auto color = inherited.find("color"); color != inherited.end()) _color = color->second;

    std::vector<Piece> pieces;
    std::vector<Piece> definitions;
    PieceWriter writer(document, definitions);
    // The inherited attributes sit on an outer group with the whole ink, so every drawing that is
    // not empty includes them.
    Piece around{"<g", _ink};
    for (const auto& [name, value] : inherited) writer.attribute(around, name, value);
    around.text += '>';
    pieces.push_back(std::move(around));
    for (const auto element : elements) writer.addPieces(pieces, element, ruler, margin, _ink);
    pieces.push_back({"</g>", _ink});
    // Packing waits until all pieces are written, as writing them is what fills the definitions.
    // Both calls append to the same text and uses.
    _pieces = pack(pieces);
    _definitions = pack(definitions);
    _text.shrink_to_fit();
    _uses.shrink_to_fit();
}

// Offsets are kept in 32 bits, which bounds the text of one graphic to 4 GiB.
std::vector<SvgGraphic::Packed> SvgGraphic::pack(std::vector<Piece>& pieces) {
    std::vector<Packed> packed;
    packed.reserve(pieces.size());
    for (Piece& piece : pieces) {
        Packed& each = packed.emplace_back(Packed{.ink = piece.ink,
                                                  .textFrom = static_cast<std::uint32_t>(_text.size()),
                                                  .usesFrom = static_cast<std::uint32_t>(_uses.size())});
        _text += piece.text;
        _uses.insert(_uses.end(), piece.uses.begin(), piece.uses.end());
        each.textTo = static_cast<std::uint32_t>(_text.size());
        each.usesTo = static_cast<std::uint32_t>(_uses.size());
        piece = {};
    }
    return packed;
}

// Grows by one for each 30 pieces up to 6: 65 pieces give 3, and 150 or more give 6.
int SvgGraphic::intricacy() const {
    constexpr std::size_t PIECES_EACH = 30;
    constexpr std::size_t MOST = 6;
    return static_cast<int>(std::min(1 + _pieces.size() / PIECES_EACH, MOST));
}

double SvgGraphic::cost(const Raster& raster, const Rect& part) const {
    // Measured over the first visit of every page: a byte of the document costs about as much as ten pixels.
    constexpr double PIXELS_A_BYTE = 10;
    // From pixels back to the graphic's units: at scale 2 and offset 10, a part at x 30 with width
    // 100 covers x 20 with width 50.
    const Rect area{(part.x + raster.offset.x) / raster.scale.x, (part.y + raster.offset.y) / raster.scale.y,
                    part.width / raster.scale.x, part.height / raster.scale.y};
    std::size_t bytes = 0;
    for (const Packed& piece : _pieces) {
        if (piece.ink.intersects(area)) bytes += piece.textTo - piece.textFrom;
    }
    // A part of 100 by 50 pixels that meets 400 bytes of text costs 5000 + 4000 = 9000.
    return part.width * part.height + PIXELS_A_BYTE * static_cast<double>(bytes);
}

std::string SvgGraphic::documentFor(const Rect& area) const {
    std::string text = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="{} {} {} {}" color="{}">)",
        area.x, area.y, area.width, area.height, _color.empty() ? "#000" : _color);
    std::vector<std::size_t> wanted;
    const auto write = [&](const Packed& piece) {
        text.append(_text, piece.textFrom, piece.textTo - piece.textFrom);
        wanted.insert(wanted.end(), _uses.begin() + piece.usesFrom, _uses.begin() + piece.usesTo);
    };
    for (const Packed& piece : _pieces) {
        if (piece.ink.intersects(area)) write(piece);
    }
    text += "<defs>";
    std::vector<bool> written(_definitions.size());
    // Writing a definition adds those it uses to the list, so indirect references are followed as
    // well. The flags write each one once and end circular references.
    while (!wanted.empty()) {
        const std::size_t index = wanted.back();
        wanted.pop_back();
        if (written[index]) continue;
        written[index] = true;
        write(_definitions[index]);
    }
    return text + "</defs></svg>";
}

void SvgGraphic::draw(const Canvas& canvas) const {
    Point from;
    Point to;
    cairo_clip_extents(canvas, &from.x, &from.y, &to.x, &to.y);
    // The clip is widened by a unit so that pixels on its edge are fully painted. Beyond the ink
    // there is nothing to draw.
    const Rect area = Rect::between(from, to).inflated(1, 1).roundedOut().intersection(_ink);
    if (area.empty()) return;

    const std::string source = documentFor(area);
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()), source.size(), &error)) {
        // The viewport equals the viewBox of the document, so elements land at their own
        // coordinates without scaling.
        const RsvgRectangle viewport{area.x, area.y, area.width, area.height};
        rsvg_handle_render_document(handle, canvas, &viewport, &error);
        g_object_unref(handle);
    }
    // Reached after a failed load as well as a failed rendering; either is logged and the drawing
    // goes on without this graphic.
    if (error) {
        logging::error(std::string("vector art cannot be drawn: ") + error->message);
        g_error_free(error);
    }
}

// The tiles are filled inside this const method without a lock, so calls on one graphic must not
// overlap.
bool SvgGraphic::covers(Point point) const {
    if (!_bounds.contains(point)) return false;
    // The bounds lie within the ink, so x and y are not negative and the cast rounds down. An x of
    // 130 falls in tile 2, whose corner is at 128, in column 2.
    const int x = static_cast<int>(point.x - _ink.x);
    const int y = static_cast<int>(point.y - _ink.y);
    auto& tile = _coverage[{x / COVERAGE_TILE, y / COVERAGE_TILE}];
    // An empty tile has just been created by the lookup; a drawn one holds 64 × 64 entries even
    // where nothing is painted.
    if (tile.empty()) {
        const Point corner{_ink.x + x - x % COVERAGE_TILE, _ink.y + y - y % COVERAGE_TILE};
        const Raster raster{Surface(COVERAGE_TILE, COVERAGE_TILE), {1, 1}, corner};
        fill(raster, raster.pixelArea());
        const std::span pixels(raster.surface.pixels(), std::size_t{COVERAGE_TILE} * COVERAGE_TILE);
        // The top byte of a pixel is its alpha.
        for (const std::uint32_t pixel : pixels) tile.push_back(pixel >> 24 >= FAINTEST_HIT);
    }
    return tile[y % COVERAGE_TILE * COVERAGE_TILE + x % COVERAGE_TILE];
}

}  // namespace glimmora
