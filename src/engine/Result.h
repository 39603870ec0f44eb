#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>

namespace glimmora {

/// Why a request brought nothing.
struct Failure {
    enum Kind {
        TRANSPORT,  ///< No connection, a status other than 2xx or an oversized reply.
        TIMED_OUT,  ///< No usable answer came in time.
        REFUSED,    ///< The server answered that it would not do it.
    };
    Kind kind = TRANSPORT;
    /// Technical, in English: "[ ERROR! ] 7 : Couldn't connect to server".
    std::string text;
};

/// The outcome of a request: a value, read as from `std::optional`, or a Failure.
template <class T>
class Result {
public:
    Result(T value) : _outcome(std::move(value)) {}
    Result(Failure failure) : _outcome(std::move(failure)) {}

    explicit operator bool() const { return std::holds_alternative<T>(_outcome); }
    const T& operator*() const { return std::get<T>(_outcome); }
    const T* operator->() const { return &std::get<T>(_outcome); }

    /// Only for a result without a value.
    const Failure& failure() const { return std::get<Failure>(_outcome); }
    bool timedOut() const { return !*this && failure().kind == Failure::TIMED_OUT; }

private:
    std::variant<T, Failure> _outcome;
};

/// The value of a request that has nothing to tell but that it was made.
struct Done {};

template <class T>
using Callback = std::function<void(const Result<T>&)>;

}  // namespace glimmora
