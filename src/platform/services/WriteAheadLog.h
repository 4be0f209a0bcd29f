#pragma once

#include <filesystem>

namespace dudezaru {

/// True if SQLite's write-ahead log `file` is no log at all, or holds a finished transaction beyond
/// the `soundFrames` that SQLite accepts. SQLite drops those without a word. A transaction that a
/// kill cut short is no damage.
bool logIsDamaged(const std::filesystem::path& file, int soundFrames);

} // namespace dudezaru
