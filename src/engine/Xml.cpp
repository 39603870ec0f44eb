/*
 * Turns XML text into a tree of plain values and looks things up in it. pugixml reads the whole
 * text first, then a recursive copy applies the limits on depth and on like children, and the
 * pugixml document is dropped. Lookups hand out references and pointers into the tree, so these
 * must not outlive it or a change to its lists.
 */
#include "engine/Xml.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>

#include "engine/Log.h"
#include "engine/Package.h"

namespace glimmora {
namespace {

/// Documents also come from servers, so nesting is bounded to keep the stack safe.
constexpr int DEEPEST = 64;
// Stands in for whatever a lookup misses, so calls can be chained without a check: a missing child
// has no children or attributes either.
const Xml NOTHING;

// The root is at depth 0, so 65 levels pass. One more fails the whole document instead of being
// cut off.
bool convert(pugi::xml_node node, Xml& element, int depth, std::size_t mostAlike) {
    if (depth > DEEPEST) return false;
    element.name = node.name();
    for (const auto attribute : node.attributes()) element.attributes.emplace_back(attribute.name(), attribute.value());
    // The keys are views of names that the pugixml document owns, and it outlives this map.
    std::map<std::string_view, std::size_t> alike;
    for (const auto child : node.children()) {
        if (child.type() != pugi::node_element) {
            // Text on both sides of a child runs together: "a<b/>c" leaves "ac".
            element.text += child.value();
            continue;
        }
        const auto seen = alike.find(child.name());
        // A new name is held to the number of names, a known one to its own count. With a limit of
        // 2, the children a, a, a, b, c leave a, a, b. What is skipped is not descended into, so
        // its depth cannot fail the document.
        if (seen == alike.end() ? alike.size() >= mostAlike : seen->second >= mostAlike) continue;
        ++alike[child.name()];
        if (!convert(child, element.children.emplace_back(), depth + 1, mostAlike)) return false;
    }
    return true;
}

}  // namespace

std::optional<Xml> Xml::parse(std::string_view source, std::size_t mostAlike) {
    pugi::xml_document document;
    const auto options = pugi::parse_default | pugi::parse_trim_pcdata;
    if (!document.load_buffer(source.data(), source.size(), options, pugi::encoding_utf8)) return std::nullopt;
    Xml root;
    if (!convert(document.document_element(), root, 0, mostAlike)) return std::nullopt;
    return root;
}

std::optional<Xml> Xml::load(std::string_view packageFile) {
    const auto source = Package::getInstance().read(packageFile);
    auto root = source ? parse(*source) : std::nullopt;
    if (!root) logging::error(std::string(packageFile) + (source ? " is not well-formed XML" : " cannot be read"));
    return root;
}

const std::string& Xml::attribute(std::string_view key) const {
    for (const auto& [candidate, value] : attributes) {
        if (candidate == key) return value;
    }
    return NOTHING.text;
}

const Xml& Xml::child(std::string_view tag) const {
    const auto found = std::ranges::find(children, tag, &Xml::name);
    return found == children.end() ? NOTHING : *found;
}

std::vector<const Xml*> Xml::all(std::string_view tag) const {
    std::vector<const Xml*> found;
    for (const auto& element : children) {
        if (element.name == tag) found.push_back(&element);
    }
    return found;
}

}  // namespace glimmora
