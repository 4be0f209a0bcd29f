#pragma once

#include <string_view>

/// Diagnostic lines, on standard error. `SPDLOG_LEVEL=debug` shows them all.
namespace dudezaru::log {

/// True under `SPDLOG_LEVEL=trace`, which also has every frame's cost shown.
bool tracing();
void trace(std::string_view line);
void debug(std::string_view line);
void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

} // namespace dudezaru::log
