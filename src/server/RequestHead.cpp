#include "server/RequestHead.h"

#include <microhttpd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "server/Server.h"
#include "util/StringUtil.h"

namespace glimmora::server {
namespace {

bool isControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7f;
}

/// A character of a header's name (RFC 9110 token).
bool isNameCharacter(unsigned char byte) {
    const bool alphanumeric =
        (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
    return alphanumeric || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(byte)) != std::string_view::npos;
}

/// A character of a host's name (RFC 3986 reg-name), but for the comma, by which the value would read as a list.
bool isHostCharacter(unsigned char byte) {
    const bool alphanumeric =
        (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
    return alphanumeric || std::string_view("-._~%!$&'()*+;=").find(static_cast<char>(byte)) != std::string_view::npos;
}

/// One value of Host (RFC 9110 7.2): a name or an IPv4 address, or an IPv6 one in brackets, perhaps with a port;
/// or nothing, for a target without one.
bool isHost(std::string_view host) {
    std::string_view port;
    if (host.starts_with('[')) {
        const auto close = host.find(']');
        if (close == std::string_view::npos) return false;
        const auto inside = host.substr(1, close - 1);
        if (inside.empty() ||
            !std::ranges::all_of(inside, [](unsigned char c) { return std::isxdigit(c) != 0 || c == ':' || c == '.'; }))
            return false;
        port = host.substr(close + 1);
    } else {
        const auto colon = host.find(':');
        if (!std::ranges::all_of(host.substr(0, colon), isHostCharacter)) return false;
        port = colon == std::string_view::npos ? "" : host.substr(colon);
    }
    return port.empty() || (port.starts_with(':') &&
                            std::ranges::all_of(port.substr(1), [](unsigned char c) { return std::isdigit(c) != 0; }));
}

int hexDigit(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return digit >= 'A' && digit <= 'F' ? digit - 'A' + 10 : -1;
}

std::uintptr_t placeOf(const char* piece) {
    return reinterpret_cast<std::uintptr_t>(piece);
}

/// Where something that the library hands over lies in its buffer.
struct Piece {
    std::uintptr_t start;
    std::size_t size;
};

struct Head {
    std::vector<Piece> pieces;
    std::uintptr_t end = 0;
    bool outOfPlace = false;
    bool badName = false;
    bool badValue = false;
    int hosts = 0;
    bool badHost = false;
    int lengths = 0;
    int codings = 0;
    std::string_view length;
    std::string_view coding;
};

MHD_Result look(void* head, MHD_ValueKind /*kind*/, const char* key, std::size_t keySize, const char* value,
                std::size_t valueSize) {
    auto& seen = *static_cast<Head*>(head);
    const std::string_view name(key, keySize), text(value ? value : "", value ? valueSize : 0);
    // Each name comes after the value before it, and before its own value.
    if (!value || placeOf(key) < seen.end || (valueSize > 0 && placeOf(value) < placeOf(key) + keySize))
        seen.outOfPlace = true;
    seen.end = std::max(seen.end, text.empty() ? placeOf(key) + keySize : placeOf(text.data()) + text.size());
    seen.pieces.push_back({placeOf(key), keySize});
    seen.pieces.push_back({placeOf(text.data()), text.size()});
    seen.badName |= name.empty() || !std::ranges::all_of(name, [](unsigned char c) { return isNameCharacter(c); });
    seen.badValue |= std::ranges::any_of(text, [](unsigned char c) { return c != '\t' && isControl(c); });
    if (strcasecmp(key, MHD_HTTP_HEADER_HOST) == 0) {
        ++seen.hosts;
        seen.badHost |= !isHost(text);
    }
    if (strcasecmp(key, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0) {
        ++seen.lengths;
        seen.length = text;
    }
    if (strcasecmp(key, MHD_HTTP_HEADER_TRANSFER_ENCODING) == 0) {
        ++seen.codings;
        seen.coding = text;
    }
    return MHD_YES;
}

/// What the library leaves between the pieces of a head: the ends of lines and of names, made NULs or not, and blanks.
bool onlySeparators(std::string_view between) {
    constexpr std::string_view SEPARATORS("\0\r\n \t:", 6);
    return std::ranges::all_of(between, [&](char c) { return SEPARATORS.find(c) != std::string_view::npos; });
}

/// Whether the pieces cover the whole head but for separators.
bool nothingHidden(std::vector<Piece> pieces, const char* head, std::size_t size) {
    std::erase_if(pieces, [](const Piece& piece) { return piece.size == 0; });
    std::ranges::sort(pieces, {}, &Piece::start);
    const std::uintptr_t start = placeOf(head), end = start + size;
    std::uintptr_t next = start;
    for (const auto& piece : pieces) {
        if (piece.start < start || piece.start + piece.size > end) return false;
        if (piece.start > next && !onlySeparators({head + (next - start), piece.start - next})) return false;
        next = std::max(next, piece.start + piece.size);
    }
    return onlySeparators({head + (next - start), end - next});
}

}  // namespace

Target targetOf(const char* text) {
    const std::string_view target(text);
    bool plain = !std::ranges::any_of(target, [](unsigned char c) { return c == ' ' || isControl(c); });
    for (auto at = target.find('%'); plain && at != std::string_view::npos; at = target.find('%', at + 1)) {
        if (at + 2 >= target.size()) break;
        const int high = hexDigit(target[at + 1]), low = hexDigit(target[at + 2]);
        plain = high < 0 || low < 0 || !isControl(static_cast<unsigned char>(high * 16 + low));
    }
    return {text, target.size(), plain};
}

std::optional<Response::Status> unclearHead(MHD_Connection* connection, const char* method, const Target& target,
                                            const char* version) {
    // One blank between the target and the protocol, and nothing hidden in the target.
    if (!target.start || !target.plain || placeOf(version) != placeOf(target.start) + target.length + 1)
        return Response::BAD_REQUEST;

    Head head{.end = placeOf(version) + std::strlen(version)};
    MHD_get_connection_values_n(connection, MHD_HEADER_KIND, look, &head);
    if (head.outOfPlace || head.badName || head.badValue) return Response::BAD_REQUEST;
    head.pieces.push_back({placeOf(method), std::strlen(method)});
    head.pieces.push_back({placeOf(target.start), target.length});
    head.pieces.push_back({placeOf(version), std::strlen(version)});
    const auto* size = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
    if (!size || !nothingHidden(std::move(head.pieces), method, size->header_size)) return Response::BAD_REQUEST;
    const bool old = std::string_view(version) == MHD_HTTP_VERSION_1_0;
    if (head.hosts > 1 || head.badHost || (head.hosts == 0 && std::string_view(version) == MHD_HTTP_VERSION_1_1))
        return Response::BAD_REQUEST;
    if (head.lengths > 1 || head.codings > 1 || (head.codings > 0 && head.lengths > 0)) return Response::BAD_REQUEST;
    // HTTP/1.0 has no transfer codings: whoever reads it as 1.0 sees a body of another length.
    if (head.codings > 0 && old) return Response::BAD_REQUEST;
    if (head.codings > 0 && StringUtil::toLower(head.coding) != "chunked") return Response::NOT_IMPLEMENTED;

    std::uint64_t declared = 0;
    const auto [end, fault] = std::from_chars(head.length.data(), head.length.data() + head.length.size(), declared);
    if (fault == std::errc::result_out_of_range || declared > Server::LARGEST_REQUEST) return Response::TOO_LARGE;
    return std::nullopt;
}

}  // namespace glimmora::server
