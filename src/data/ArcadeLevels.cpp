#include "data/ArcadeLevels.h"

#include <algorithm>
#include <array>

namespace dudezaru {
namespace {

/// Zeros fill a row after its last cell.
using Row = std::array<std::uint8_t, 21>;

constexpr std::array<Row, kArcadeLevels> kRows{{
#include "data/ArcadeLevelRows.inc"
}};

} // namespace

std::span<const std::uint8_t> arcadeLevel(int level) {
    if (level < 1 || level > kArcadeLevels) {
        return {};
    }
    const Row& row = kRows[static_cast<std::size_t>(level - 1)];
    return {row.begin(), std::ranges::find(row, 0)};
}

} // namespace dudezaru
