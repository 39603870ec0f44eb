#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The text form of every save file: "key=value&key=value&".

namespace glimmora {

/// One "key=value" of a record.
struct RecordField {
    std::string key;    ///< Trimmed and in lower case.
    std::string value;  ///< Trimmed; empty without "=", and cut at a second "=".
};

/// The fields of a record in their order, repeated keys included. Segments without a key are left out.
std::vector<RecordField> readRecord(std::string_view text);

/// Builds a record; every field ends with "&".
class RecordWriter {
public:
    RecordWriter& add(std::string_view key, std::string_view value);
    RecordWriter& add(std::string_view key, std::int64_t value);

    /// Appends text as it stands.
    RecordWriter& append(std::string_view text);

    const std::string& text() const { return _text; }

private:
    std::string _text;
};

}  // namespace glimmora
