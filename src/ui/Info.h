#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace glimmora {

/// The named values that one page hands to the next: `{{"id", 3}, {"win", true}, {"name", name}}`.
/// Numbers and texts convert into each other, and a missing value reads as the default.
class Info {
public:
    struct Value {
        // NOLINTBEGIN(google-explicit-constructor)
        Value(int number) : held(static_cast<double>(number)) {}
        Value(double number) : held(number) {}
        Value(bool flag) : held(flag ? 1.0 : 0.0) {}
        Value(const char* text) : held(std::string(text)) {}
        Value(std::string text) : held(std::move(text)) {}
        // NOLINTEND(google-explicit-constructor)
        std::any held;
    };

    Info() = default;
    Info(std::initializer_list<std::pair<std::string, Value>> values);

    bool has(std::string_view key) const { return _values.contains(key); }
    int whole(std::string_view key, int otherwise = 0) const;
    double number(std::string_view key, double otherwise = 0) const;
    bool flag(std::string_view key) const { return number(key) != 0 || text(key) == "true"; }
    std::string text(std::string_view key) const;

    Info& set(const std::string& key, Value value) { return setObject(key, std::move(value.held)); }

    /// For a list or a record. `object` gives null when the key is missing or holds another type.
    Info& setObject(const std::string& key, std::any object);
    template <class T>
    const T* object(std::string_view key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : std::any_cast<T>(&found->second);
    }

private:
    std::map<std::string, std::any, std::less<>> _values;
};

}  // namespace glimmora
