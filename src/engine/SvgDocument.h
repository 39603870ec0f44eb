#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Geometry.h"

namespace glimmora {

/// A parsed clip file.
class SvgDocument {
public:
    /// Throws an `ArtError` when the source is not well-formed or uses what clips do not support.
    explicit SvgDocument(std::string_view source);

    /// The element with this id, the root for "", or a null node.
    pugi::xml_node element(std::string_view id) const;
    /// What the `href` of a `<use>` or a gradient points at.
    pugi::xml_node target(pugi::xml_node reference) const;
    /// The element that an attribute's "url(#id)" names, or a null node.
    pugi::xml_node target(std::string_view url) const;

    /// A copy in which the resizable element `id` is laid out for `size`.
    std::shared_ptr<const SvgDocument> resized(std::string_view id, Point size) const;

private:
    SvgDocument() = default;
    void index(pugi::xml_node node);

    pugi::xml_document _xml;
    std::unordered_map<std::string_view, pugi::xml_node> _ids;
};

/// The value of an attribute, or "".
inline std::string_view valueOf(pugi::xml_node node, const char* attribute) {
    return node.attribute(attribute).value();
}

inline bool hasTag(pugi::xml_node node, std::string_view tag) {
    return node.name() == tag;
}

}  // namespace glimmora
