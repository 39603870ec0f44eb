/*
 * Joins two digits of each number into one text of four and sends each digit to its own clip.
 */
#include "ui/ClockFace.h"

#include "util/StringUtil.h"

namespace glimmora {

void showClockFace(Clip& face, int seconds, int hundredths) {
    const auto pair = [](int number) { return StringUtil::digiting(number).substr(0, 2); };
    for (int place = 0; const char digit : pair(seconds) + pair(hundredths)) {
        // Frames count from 1, so digit 0 stands on frame 1 and digit 7 on frame 8.
        face.child("mc" + std::to_string(place++)).gotoAndStop(digit - '0' + 1);
    }
}

}  // namespace glimmora
