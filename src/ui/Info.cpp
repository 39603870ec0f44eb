/*
 * Holds every value type-erased, numbers and flags as doubles, and converts between number and
 * text only when one is read.
 */
#include "ui/Info.h"

#include <fmt/format.h>

#include "util/Numbers.h"

namespace glimmora {

Info::Info(std::initializer_list<std::pair<std::string, Value>> values) {
    // A key given twice keeps its later value, since `set` overwrites.
    for (const auto& [key, value] : values) set(key, value);
}

int Info::whole(std::string_view key, int otherwise) const {
    return toInt(number(key, otherwise));
}

double Info::number(std::string_view key, double otherwise) const {
    if (const auto* value = object<double>(key)) return *value;
    // A missing key, an empty text and an object of another type all read as "" here, so each
    // gives `otherwise`.
    return text(key).empty() ? otherwise : parseNumber(text(key)).value_or(otherwise);
}

std::string Info::text(std::string_view key) const {
    if (const auto* value = object<double>(key)) return fmt::format("{}", *value);
    const auto* value = object<std::string>(key);
    return value ? *value : "";
}

Info& Info::setObject(const std::string& key, std::any object) {
    _values[key] = std::move(object);
    return *this;
}

}  // namespace glimmora
