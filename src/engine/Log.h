#pragma once

#include <string_view>

/// Lines for standard error. Never pass a key or a member code.
namespace glimmora::logging {

void info(std::string_view message);
void warn(std::string_view message);
void error(std::string_view message);

}  // namespace glimmora::logging
