#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace glimmora {

/// Base of the objects of which a running game has exactly one. Whoever constructs one owns it, and
/// `getInstance()` finds it for as long as it lives, so a game can be torn down and built again.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& getInstance() {
        if (!_instance) throw std::logic_error(std::string("no such service: ") + typeid(T).name());
        return static_cast<T&>(*_instance);
    }
    static bool exists() { return _instance != nullptr; }

protected:
    Service() {
        if (_instance) throw std::logic_error(std::string("service made twice: ") + typeid(T).name());
        _instance = this;
    }
    ~Service() { _instance = nullptr; }

private:
    static inline Service* _instance = nullptr;
};

}  // namespace glimmora
