/*
 * A child whose text is no number gives 0, not `otherwise`.
 */
#include "util/XmlNumbers.h"

#include "util/Numbers.h"

namespace glimmora {

int childInt(const Xml& parent, std::string_view tag, int otherwise) {
    return parent.hasChild(tag) ? parseInt(parent.child(tag).text) : otherwise;
}

}  // namespace glimmora
