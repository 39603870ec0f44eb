/*
 * Each end of the sound either starts it anew or runs the completion action.
 */
#include "features/lesson/ReadEngine.h"

namespace glimmora::lesson {

ReadEngine::ReadEngine(std::string file, int repeat, Action complete)
    : _file(std::move(file)), _repeat(repeat), _complete(std::move(complete)) {
    // An empty optional compares less than zero, so an unreadable file takes the silent branch.
    if (_length > Duration::zero()) {
        play();
    } else if (_complete) {
        after(SILENCE, _complete);
    }
}

void ReadEngine::play() {
    _sound = Audio::getInstance().play(*this, _file, {}, [this] {
        // A repeat of 3 falls to 2, 1 and 0: three playings.
        if (_repeat < 0 || --_repeat > 0) {
            play();
        } else if (_complete) {
            _complete();
        }
    });
}

}  // namespace glimmora::lesson
