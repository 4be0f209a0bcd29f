#pragma once

#include <string_view>

/// Diagnostic lines, on standard error. `SPDLOG_LEVEL=debug` shows them all.
namespace dudezaru::log {

void debug(std::string_view line);
void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

} // namespace dudezaru::log
