#pragma once

#include <cstdint>
#include <string>

namespace dudezaru {

/// A set of cells of a square board. Cells are numbered row by row from 1; cell k is bit k - 1.
using Cells = std::uint64_t;

constexpr Cells only(int cell) {
    return Cells{1} << (cell - 1);
}

constexpr bool holds(Cells cells, int cell) {
    return (cells & only(cell)) != 0;
}

/// What a press switches on a board of `side` by `side`: the cell and its neighbours up, down,
/// left and right. The edges do not wrap.
constexpr Cells switchedBy(int cell, int side) {
    const int row = (cell - 1) / side;
    const int column = (cell - 1) % side;
    return only(cell) | (row > 0 ? only(cell - side) : 0) |
           (row < side - 1 ? only(cell + side) : 0) | (column > 0 ? only(cell - 1) : 0) |
           (column < side - 1 ? only(cell + 1) : 0);
}

/// The instance name of a cell's tile: "t", its row and its column.
inline std::string tileName(int cell, int side) {
    return "t" + std::to_string((cell - 1) / side + 1) + std::to_string((cell - 1) % side + 1);
}

} // namespace dudezaru
