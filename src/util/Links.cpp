/*
 * Passes an address to the opener only if isSafeLink accepts it.
 */
#include "util/Links.h"

#include "engine/Url.h"

namespace glimmora {

void Links::open(const std::string& url) const {
    if (isSafeLink(url)) _opener(url);
}

}  // namespace glimmora
