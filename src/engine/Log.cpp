/*
 * Sends each log line either to a listener, while one is installed, or to a coloured standard
 * error sink. The three level functions all go through `write`, which shares one mutex-guarded
 * listener slot with the constructor and destructor of Diversion.
 */
#include "engine/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace glimmora::logging {
namespace {

spdlog::logger& logger() {
    // The `_mt` sink does its own locking, which matters because `write` gets here after letting
    // go of the slot's mutex.
    static spdlog::logger instance("glimmora", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    return instance;
}

struct Diverted {
    std::mutex guard;
    Diversion::Listener listener;
};

Diverted& diverted() {
    static Diverted instance;
    return instance;
}

void write(Level level, std::string_view message) {
    {
        Diverted& to = diverted();
        // Held while the listener runs, so once ~Diversion returns no thread is still inside it.
        // The mutex is not recursive, so a listener must not log.
        const std::scoped_lock lock(to.guard);
        if (to.listener) {
            to.listener(level, message);
            return;
        }
    }
    logger().log(level == Level::INFO      ? spdlog::level::info
                 : level == Level::WARNING ? spdlog::level::warn
                                           : spdlog::level::err,
                 message);
}

}  // namespace

void info(std::string_view message) {
    write(Level::INFO, message);
}

void warn(std::string_view message) {
    write(Level::WARNING, message);
}

void error(std::string_view message) {
    write(Level::ERROR, message);
}

Diversion::Diversion(Listener listener) {
    const std::scoped_lock lock(diverted().guard);
    diverted().listener = std::move(listener);
}

Diversion::~Diversion() {
    const std::scoped_lock lock(diverted().guard);
    diverted().listener = nullptr;
}

}  // namespace glimmora::logging
