#pragma once

#include <optional>

#include "engine/Http.h"
#include "engine/Scheduler.h"

namespace glimmora {

/// Has `ask` make one request with the callback it is given, and runs a frame to get the result.
template <class T>
Result<T> await(const std::function<void(Callback<T>)>& ask) {
    std::optional<Result<T>> answer;
    ask([&answer](const Result<T>& result) { answer = result; });
    Http::getInstance().settle(Http::TIME_LIMIT);
    Scheduler::getInstance().advance(FRAME_TIME);
    return answer.value();
}

}  // namespace glimmora
