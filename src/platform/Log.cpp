/*
 * Writes diagnostic lines through one spdlog logger, made at the first call and shared by all the
 * functions here.
 */
#include "platform/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace dudezaru::log {
namespace {

spdlog::logger& logger() {
    static const auto instance = [] {
        spdlog::cfg::load_env_levels();
        auto made = spdlog::stderr_logger_mt("dudezaru");
        // Gives lines such as "dudezaru: info: text", without a time.
        made->set_pattern("%n: %l: %v");
        return made;
    }();
    return *instance;
}

} // namespace

bool tracing() {
    return logger().should_log(spdlog::level::trace);
}
void trace(std::string_view line) {
    // Passed as a plain message, so braces in it are not read as format fields.
    logger().trace(line);
}
void debug(std::string_view line) {
    logger().debug(line);
}
void info(std::string_view line) {
    logger().info(line);
}
void warning(std::string_view line) {
    logger().warn(line);
}
void error(std::string_view line) {
    logger().error(line);
}

} // namespace dudezaru::log
