/*
 * Parses a clip file into an XML tree, indexes its elements by id while refusing tags that clips
 * do not support, and produces copies laid out for another size. Lookups by id, href or url(#id)
 * end in that index. A resize never touches its source: it clones the tree, indexes the clone and
 * then walks it, rewriting sizes and transforms where g:grow and g:pin ask for it.
 */
#include "engine/SvgDocument.h"

#include <fmt/format.h>

#include "engine/DisplayObject.h"
#include "engine/SvgText.h"

namespace glimmora {
namespace {

pugi::xml_attribute ensure(pugi::xml_node node, const char* name) {
    const auto existing = node.attribute(name);
    return existing ? existing : node.append_attribute(name);
}

void increase(pugi::xml_node node, const char* name, double amount) {
    auto attribute = ensure(node, name);
    attribute.set_value(attribute.as_double() + amount);
}

void increasePair(pugi::xml_node node, const char* name, Point amount) {
    const Point sum = svg::pair(valueOf(node, name)) + amount;
    ensure(node, name).set_value(fmt::format("{} {}", sum.x, sum.y).c_str());
}

void prependTransform(pugi::xml_node node, std::string_view kind, Point values) {
    const auto text = fmt::format("{}({} {}) {}", kind, values.x, values.y, valueOf(node, "transform"));
    ensure(node, "transform").set_value(text.c_str());
}

// Growth is shared by both sides: a rect at x -50 with width 100 that grows by 20 ends at x -60
// with width 120.
void grow(pugi::xml_node node, Point natural, Point by) {
    if (hasTag(node, "rect")) {
        increase(node, "x", -by.x / 2);
        increase(node, "y", -by.y / 2);
        increase(node, "width", by.x);
        increase(node, "height", by.y);
    } else if (hasTag(node, "text")) {
        increasePair(node, "g:box", by);
    } else if (node.attribute("g:clip") && node.attribute("g:size")) {
        increasePair(node, "g:size", by);
    } else {
        // Prepended, so it acts after the element's own transform. With a natural width of 200, 50
        // more gives a scale of 1.25.
        prependTransform(node, "scale", {1 + by.x / natural.x, 1 + by.y / natural.y});
    }
}

void resize(pugi::xml_node parent, Point natural, Point difference) {
    for (const auto node : parent.children()) {
        if (const auto axes = valueOf(node, "g:grow"); !axes.empty()) {
            grow(node, natural, {axes.starts_with('x') ? difference.x : 0, axes.ends_with('y') ? difference.y : 0});
        }
        if (node.attribute("g:pin")) {
            const Point pin = svg::pair(valueOf(node, "g:pin"));
            // A pin of 1 follows the right or bottom edge and -1 the opposite one, each by half
            // the difference: with 40 more width, "1 0" moves 20 right.
            prependTransform(node, "translate", {pin.x * difference.x / 2, pin.y * difference.y / 2});
        }
        resize(node, natural, difference);
    }
}

}  // namespace

SvgDocument::SvgDocument(std::string_view source) {
    const auto result = _xml.load_buffer(source.data(), source.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!result) throw ArtError(fmt::format("{} at byte {}", result.description(), result.offset));
    index(_xml.document_element());
}

void SvgDocument::index(pugi::xml_node node) {
    for (const auto* tag : {"filter", "mask", "style", "image"}) {
        if (hasTag(node, tag)) throw ArtError(fmt::format("<{}> is not supported", tag));
    }
    // The keys are views into the tree's own attribute values, so an id must not be rewritten once
    // indexed. Of duplicate ids the first in document order stays.
    if (const auto id = valueOf(node, "id"); !id.empty()) _ids.emplace(id, node);
    for (const auto child : node.children()) index(child);
}

pugi::xml_node SvgDocument::element(std::string_view id) const {
    if (id.empty()) return _xml.document_element();
    const auto found = _ids.find(id);
    return found == _ids.end() ? pugi::xml_node() : found->second;
}

pugi::xml_node SvgDocument::target(pugi::xml_node reference) const {
    return target(valueOf(reference, reference.attribute("href") ? "href" : "xlink:href"));
}

pugi::xml_node SvgDocument::target(std::string_view url) const {
    const auto id = svg::referencedId(url);
    return id.empty() ? pugi::xml_node() : element(id);
}

std::shared_ptr<const SvgDocument> SvgDocument::resized(std::string_view id, Point size) const {
    const Point natural = svg::pair(valueOf(element(id), "g:size"));
    // An unknown id ends here too, as its missing g:size reads as 0 by 0. Past this check, grow()
    // can divide by the natural size.
    if (natural.x <= 0 || natural.y <= 0) throw ArtError("it has no g:size of its own, so it cannot be resized");

    std::shared_ptr<SvgDocument> copy(new SvgDocument);
    copy->_xml.reset(_xml);
    // The index cannot be copied along, since its nodes and keys would point into the source's
    // tree.
    copy->index(copy->_xml.document_element());
    // The whole file is laid out, since clip paths and shared shapes lie outside the element itself.
    resize(copy->_xml.document_element(), natural, size - natural);
    auto resizedElement = copy->element(id);
    if (resizedElement.attribute("g:clip")) increasePair(resizedElement, "g:size", size - natural);
    return copy;
}

}  // namespace glimmora
