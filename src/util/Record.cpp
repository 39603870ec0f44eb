/*
 * Reads and writes "key=value&" records: reading splits at "&" and then at "=", while writing
 * appends both marks and escapes nothing.
 */
#include "util/Record.h"

#include "util/StringUtil.h"

namespace glimmora {

std::vector<RecordField> readRecord(std::string_view text) {
    using namespace StringUtil;
    std::vector<RecordField> fields;
    for (const auto& segment : split(text, '&')) {
        const auto pieces = split(segment, '=');
        // A split gives at least one piece, so pieces[0] exists even for the empty segment after
        // the closing "&", which its empty key then drops.
        auto key = toLower(clearFrontAndBack(pieces[0]));
        if (!key.empty()) fields.push_back({std::move(key), pieces.size() > 1 ? clearFrontAndBack(pieces[1]) : ""});
    }
    return fields;
}

RecordWriter& RecordWriter::add(std::string_view key, std::string_view value) {
    return append(key).append("=").append(value).append("&");
}

RecordWriter& RecordWriter::add(std::string_view key, std::int64_t value) {
    return add(key, std::to_string(value));
}

RecordWriter& RecordWriter::append(std::string_view text) {
    _text += text;
    return *this;
}

}  // namespace glimmora
