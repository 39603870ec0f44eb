#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glimmora {

/// An XML element with everything in it, as a plain value.
struct Xml {
    std::string name;
    /// The element's own text and CDATA, without the blanks around it.
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Xml> children;

    /// The root element, or nothing when the text is not well-formed. A byte-order mark and blanks may come first.
    /// Each element keeps no more than `mostAlike` children of one name, and children of no more than `mostAlike`
    /// names: a long list from a server then costs no more than the part of it that will be read.
    static std::optional<Xml> parse(std::string_view source,
                                    std::size_t mostAlike = std::numeric_limits<std::size_t>::max());
    /// The root element of a file of the package. A failure is logged with the file's name.
    static std::optional<Xml> load(std::string_view packageFile);

    /// "" when there is none.
    const std::string& attribute(std::string_view key) const;

    bool hasChild(std::string_view tag) const { return !child(tag).name.empty(); }
    /// The first child of that name, or an empty element.
    const Xml& child(std::string_view tag) const;
    /// Every child of that name, in order.
    std::vector<const Xml*> all(std::string_view tag) const;
};

}  // namespace glimmora
