// Makes the arcade levels of the lights puzzle:
//
//     dudezaru-levels > src/data/ArcadeLevelRows.inc
//
// Players' stars are stored by level number, so the table is fixed: the seed never changes, and
// nothing here uses a part of the standard library whose results differ between compilers.

#include "data/ArcadeLevels.h"
#include "games/lights/Cells.h"

#include <algorithm>
#include <array>
#include <bit>
#include <iostream>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <vector>

namespace dudezaru {
namespace {

using Row = std::vector<int>;

constexpr int kSide = kArcadeSide;
constexpr int kCells = kSide * kSide;
/// These first levels are pictures, and their budget is the fewest presses that clear them.
constexpr int kPictureLevels = 50;
/// Later levels list their cells in ascending order.
constexpr int kShuffledLevels = 25;
constexpr int kBlockSize = 50;

/// The levels that were set by hand.
const std::map<int, Row> kSetLevels{
    {1, {1, 3, 5, 6, 8, 10}},
    {2, {1, 5, 21, 25, 3, 23}},
    {10, {4, 5, 9, 7, 8, 2, 1}},
    {29, {3, 7, 8, 9, 11, 12, 15, 17, 20, 23, 24}},
    {30, {4, 5, 8, 12, 13, 15, 16, 20, 21, 23, 24}},
    {50, {4, 5, 6, 7, 9, 10, 11, 12, 13, 17, 18, 19, 21, 23, 24}},
    {51, {1, 3, 4, 5, 6, 8, 10, 12, 13, 14, 16, 18, 19, 21, 23}},
    {100, {2, 3, 4, 6, 7, 8, 10, 12, 15, 16, 17, 18, 22, 24}},
    {185, {1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 24, 25}},
    {989, {11, 12, 13, 14, 15, 16, 20, 21, 22, 24, 25}},
    {991, {1, 3, 5, 6, 8, 10, 11, 12, 13, 14, 15, 18, 22, 23, 24}},
    {1003, {1, 2, 4, 5, 13, 16, 20}},
    {1022, {2, 10, 16, 24}},
    {1036, {4, 7, 19, 22}},
    {1050, {6, 7, 10, 11, 12, 13, 17, 19, 22, 23, 25}},
};

/// How many levels have each budget.
const std::map<int, int> kLevelsOfLength{
    {4, 2},    {5, 2},    {6, 8},    {7, 23},  {8, 46},  {9, 72},  {10, 101}, {11, 133}, {12, 164},
    {13, 153}, {14, 113}, {15, 101}, {16, 64}, {17, 42}, {18, 17}, {19, 6},   {20, 2},   {21, 1},
};

Cells setOf(const Row& row) {
    Cells cells = 0;
    for (const int cell : row) {
        cells |= only(cell);
    }
    return cells;
}

Row rowOf(Cells cells) {
    Row row;
    for (; cells != 0; cells &= cells - 1) {
        row.push_back(std::countr_zero(cells) + 1);
    }
    return row;
}

Cells patternOf(Cells presses) {
    Cells lit = 0;
    for (; presses != 0; presses &= presses - 1) {
        lit ^= switchedBy(std::countr_zero(presses) + 1, kSide);
    }
    return lit;
}

/// The only sets of presses that change nothing.
const std::array kQuietSets{
    setOf({2, 3, 4, 6, 8, 10, 11, 12, 14, 15, 16, 18, 20, 22, 23, 24}),
    setOf({1, 3, 5, 6, 8, 10, 16, 18, 20, 21, 23, 25}),
    setOf({1, 2, 4, 5, 11, 12, 14, 15, 21, 22, 24, 25}),
};

int fewestPresses(Cells presses) {
    int fewest = std::popcount(presses);
    for (const Cells quiet : kQuietSets) {
        fewest = std::min(fewest, std::popcount(presses ^ quiet));
    }
    return fewest;
}

/// Only such a row can pass through the dark board while it is pressed.
bool holdsQuietSet(Cells presses) {
    return std::ranges::any_of(kQuietSets, [&](Cells quiet) { return (presses & quiet) == quiet; });
}

Cells mirrored(Cells cells) {
    constexpr Cells kColumn = 0x108421;
    Cells image = 0;
    for (int from = 0; from < kSide; ++from) {
        image |= ((cells >> from) & kColumn) << (kSide - 1 - from);
    }
    return image;
}

Cells transposed(Cells cells) {
    Cells image = 0;
    for (const int cell : rowOf(cells)) {
        image |= only((cell - 1) % kSide * kSide + (cell - 1) / kSide + 1);
    }
    return image;
}

Cells upsideDown(Cells cells) {
    return transposed(mirrored(transposed(cells)));
}

/// A picture pleases when it has many symmetries and its lights stand together.
int charm(Cells lit) {
    int touching = 0;
    for (const int cell : rowOf(lit)) {
        touching += std::popcount(switchedBy(cell, kSide) & lit) - 1;
    }
    return 100 * touching / (std::popcount(lit) + 8) + (upsideDown(lit) == lit ? 90 : 0) +
           (transposed(lit) == lit ? 90 : 0);
}

class Generator {
public:
    std::vector<Row> table() {
        for (const auto& [level, row] : kSetLevels) {
            usedPatterns_.insert(patternOf(setOf(row)));
        }
        findPictures();
        const std::vector<int> lengths = dealLengths();

        std::vector<Row> rows;
        for (int level = 1; level <= kArcadeLevels; ++level) {
            const int length = lengths[static_cast<std::size_t>(level)];
            if (kSetLevels.contains(level)) {
                rows.push_back(kSetLevels.at(level));
                continue;
            }
            rows.push_back(rowOf(level <= kPictureLevels ? nextPicture(length) : scatter(length)));
            if (level <= kShuffledLevels && level != 5 && level != 22) {
                shuffle(rows.back());
            }
        }
        return rows;
    }

private:
    std::size_t below(std::size_t limit) { return random_() % limit; }

    void shuffle(std::vector<int>& values) {
        for (std::size_t left = values.size(); left > 1; --left) {
            std::swap(values[left - 1], values[below(left)]);
        }
    }

    /// The budget of each level, indexed from 1.
    std::vector<int> dealLengths() {
        std::vector<int> lengths(kArcadeLevels + 1);
        std::vector<std::size_t> open;
        std::map<int, int> left = kLevelsOfLength;
        for (int level = 1; level <= kArcadeLevels; ++level) {
            const auto index = static_cast<std::size_t>(level);
            if (kSetLevels.contains(level)) {
                --left[lengths[index] = static_cast<int>(kSetLevels.at(level).size())];
            } else if (level <= kPictureLevels) {
                --left[lengths[index] = 6 + (level - 1) / 5];
            } else {
                open.push_back(index);
            }
        }
        std::vector<int> pack;
        for (const auto& [length, count] : left) {
            pack.insert(pack.end(), static_cast<std::size_t>(count), length);
        }
        shuffle(pack);
        for (std::size_t i = 0; i < open.size(); ++i) {
            lengths[open[i]] = pack[i];
        }
        while (const int before = unevenness(lengths)) {
            int& one = lengths[open[below(open.size())]];
            int& other = lengths[open[below(open.size())]];
            std::swap(one, other);
            if (unevenness(lengths) >= before) {
                std::swap(one, other);
            }
        }
        return lengths;
    }

    /// By how many presses the blocks of fifty levels miss their range. The last four blocks are
    /// a little easier than the rest.
    static int unevenness(const std::vector<int>& lengths) {
        int miss = 0;
        for (int first = kPictureLevels + 1; first <= kArcadeLevels; first += kBlockSize) {
            const auto block = lengths.begin() + first;
            const int sum = std::accumulate(block, block + kBlockSize, 0);
            miss += std::abs(sum -
                             (first > 850 ? std::clamp(sum, 545, 600) : std::clamp(sum, 600, 685)));
        }
        return miss;
    }

    /// Collects the shortest way to every pattern that is its own mirror image.
    void findPictures() {
        Cells presses = 0;
        Cells lit = 0;
        for (Cells step = 1; step < only(kCells + 1); ++step) {
            const int cell = std::countr_zero(step) + 1;
            presses ^= only(cell);
            lit ^= switchedBy(cell, kSide);
            if (mirrored(lit) == lit && fewestPresses(presses) == std::popcount(presses)) {
                pictures_[std::popcount(presses)].emplace(-charm(lit), presses);
            }
        }
    }

    Cells nextPicture(int length) {
        for (const auto& [rank, presses] : pictures_.at(length)) {
            const Cells lit = patternOf(presses);
            if (!usedPatterns_.contains(upsideDown(lit)) &&
                !usedPatterns_.contains(transposed(lit)) && usedPatterns_.insert(lit).second) {
                return presses;
            }
        }
        return scatter(length, length);
    }

    /// Random presses for a new pattern that cannot be cleared in fewer than `atLeast`.
    Cells scatter(int length, int atLeast = 4) {
        while (true) {
            Cells presses = 0;
            while (std::popcount(presses) < length) {
                presses |= only(static_cast<int>(below(kCells)) + 1);
            }
            if (!holdsQuietSet(presses) && fewestPresses(presses) >= atLeast &&
                usedPatterns_.insert(patternOf(presses)).second) {
                return presses;
            }
        }
    }

    std::mt19937 random_{1050};
    std::set<Cells> usedPatterns_;
    /// By length, the most pleasing first.
    std::map<int, std::set<std::pair<int, Cells>>> pictures_;
};

} // namespace
} // namespace dudezaru

int main() {
    std::cout << "// Made by dudezaru-levels (tools/levels). Do not edit.\n";
    int level = 0;
    for (const auto& row : dudezaru::Generator{}.table()) {
        const char* separator = "{";
        for (const int cell : row) {
            std::cout << separator << cell;
            separator = ", ";
        }
        std::cout << "}, // " << ++level << '\n';
    }
}
