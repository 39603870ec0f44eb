#pragma once

#include <vector>

#include "engine/Random.h"

/// Random orders and index lists, drawn from the game's `Random`.
namespace glimmora::ArrayUtil {

/// The same elements in random order.
template <class T>
std::vector<T> randomArray(std::vector<T> list) {
    Random::getInstance().shuffle(list);
    return list;
}

/// 0, 1, ..., n - 1.
std::vector<int> getIndex(int n);

/// `count` distinct numbers from 0 to n - 1 in random order; all n when `count` is -1 or above n.
std::vector<int> getRandomIndex(int n, int count = -1);

}  // namespace glimmora::ArrayUtil
