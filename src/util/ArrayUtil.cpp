/*
 * Builds index lists and draws random picks from them.
 */
#include "util/ArrayUtil.h"

#include <algorithm>
#include <numeric>

namespace glimmora::ArrayUtil {

std::vector<int> getIndex(int n) {
    // A negative `n` gives an empty list.
    std::vector<int> indices(std::max(n, 0));
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

std::vector<int> getRandomIndex(int n, int count) {
    auto indices = randomArray(getIndex(n));
    // Cutting a shuffled list keeps the picks distinct; a count of 0 gives none.
    if (count >= 0 && count < n) indices.resize(count);
    return indices;
}

}  // namespace glimmora::ArrayUtil
