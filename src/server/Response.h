#pragma once

#include <string>

namespace glimmora::server {

/// An answer in HTTP's terms.
struct Response {
    enum Status {
        OK = 200,
        BAD_REQUEST = 400,
        NOT_FOUND = 404,
        BAD_METHOD = 405,
        TOO_LARGE = 413,
        BROKEN = 500,
        NOT_IMPLEMENTED = 501
    };

    Status status = OK;
    std::string body;
};

}  // namespace glimmora::server
