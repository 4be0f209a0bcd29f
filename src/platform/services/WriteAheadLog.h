#pragma once

#include <filesystem>

namespace dudezaru {

/// True if SQLite's write-ahead log `file` is no log at all, or holds several transactions beyond
/// the `soundFrames` that SQLite accepts. SQLite drops those without a word. A single one is no
/// damage: a kill in the middle of a flush leaves that.
bool logIsDamaged(const std::filesystem::path& file, int soundFrames);

} // namespace dudezaru
