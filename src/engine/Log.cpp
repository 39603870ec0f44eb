#include "engine/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace glimmora::logging {
namespace {

spdlog::logger& logger() {
    static spdlog::logger instance("glimmora", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    return instance;
}

}  // namespace

void info(std::string_view message) {
    logger().log(spdlog::level::info, message);
}

void warn(std::string_view message) {
    logger().log(spdlog::level::warn, message);
}

void error(std::string_view message) {
    logger().log(spdlog::level::err, message);
}

}  // namespace glimmora::logging
