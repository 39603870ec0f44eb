#pragma once

#include <cstddef>
#include <optional>

#include "server/Response.h"

struct MHD_Connection;

namespace glimmora::server {

/// The request target as the request line brought it, before anything was decoded.
struct Target {
    const char* start = nullptr;
    /// Up to the first NUL, which the request line may have held before the blank that ends the target.
    std::size_t length = 0;
    /// Without blanks or control characters, also where they are written as %XX.
    bool plain = false;
};

/// Reads the target of a request line the moment that it has come.
Target targetOf(const char* text);

/// The status for a request that could be read in more than one way, or nothing for a clear one. A proxy in front may
/// take its end, its host or its path otherwise than this server would, and so pass on something else than it
/// checked; the connection must be closed after the answer. `method` and `version` are those of the request line.
///
/// The library keeps the head of a request in its buffer as it came, with a NUL where each piece ends; what it hides
/// (a NUL within the target, a line folded onto the one before) shows as a piece out of its place.
std::optional<Response::Status> unclearHead(MHD_Connection* connection, const char* method, const Target& target,
                                            const char* version);

}  // namespace glimmora::server
