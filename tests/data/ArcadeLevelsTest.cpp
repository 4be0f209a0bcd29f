/*
 * Checks the table of arcade levels by working out what its rows do to a board of lights. A row is
 * a list of cells to press; it is turned into a bit set of its cells, a length, and the pattern
 * its presses light up from a dark board. The solver finds the sets of presses that clear a
 * pattern, which gives the fewest presses needed and the quiet sets that change nothing. The tests
 * compare these results with exact counts over the whole table, so changing one row can upset
 * several of them.
 */
#include "data/ArcadeLevels.h"

#include "games/lights/Cells.h"

#include <algorithm>
#include <bit>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>

namespace dudezaru {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::UnorderedElementsAre;

// Cells are numbered from 1 to this, row by row, and each has its own bit in a Cells value, cell 1
// the lowest.
constexpr int kCells = kArcadeSide * kArcadeSide;

Cells cellsOf(std::initializer_list<int> cells) {
    Cells set = 0;
    for (const int cell : cells) {
        set |= only(cell);
    }
    return set;
}

/// The cells from `first` to `last`.
Cells cellsFrom(int first, int last) {
    // Subtracting 1 from a single bit sets the bits below it. For 2 to 3, the cells up to 3 give
    // 111 in binary, and masking out cell 1 leaves 110.
    return (only(last + 1) - 1) & ~(only(first) - 1);
}

// Forgets the order of the row, which is enough to ask which cells it contains.
Cells setOf(int level) {
    Cells cells = 0;
    for (const int cell : arcadeLevel(level)) {
        cells |= only(cell);
    }
    return cells;
}

int lengthOf(int level) {
    return static_cast<int>(arcadeLevel(level).size());
}

// Uses exclusive or because a light switched twice is back where it was. The order of presses
// therefore doesn't matter, and the row itself is one way to clear its pattern.
Cells patternOf(int level) {
    Cells lit = 0;
    for (const int cell : arcadeLevel(level)) {
        lit ^= switchedBy(cell, kArcadeSide);
    }
    return lit;
}

/// Every set of presses that clears `lit`. Once the presses of the top row are chosen, each light
/// left over calls for the press below it, so there is one candidate for each top row.
std::vector<Cells> clearing(Cells lit) {
    std::vector<Cells> found;
    // Counts through the bits of the top row: five cells give 32 choices, from no press to all
    // five.
    for (Cells top = 0; top < only(kArcadeSide + 1); ++top) {
        Cells left = lit;
        Cells presses = 0;
        for (int cell = 1; cell <= kCells; ++cell) {
            // The cells must be taken in ascending order. By the time a cell below the top row is
            // reached, it is the last press that can still switch the light above it, so it is
            // pressed exactly when that light is on.
            if (cell <= kArcadeSide ? holds(top, cell) : holds(left, cell - kArcadeSide)) {
                left ^= switchedBy(cell, kArcadeSide);
                presses |= only(cell);
            }
        }
        // Lights above the bottom row are off by now, so anything left is in the bottom row and
        // this choice of the top row fails. A pattern that can't be cleared yields an empty list.
        if (left == 0) {
            found.push_back(presses);
        }
    }
    return found;
}

// The starting value is an upper bound, as no set has more presses than there are cells. A level's
// pattern has at least one solution, its own row.
int fewestPresses(int level) {
    int fewest = kCells;
    for (const Cells presses : clearing(patternOf(level))) {
        fewest = std::min(fewest, std::popcount(presses));
    }
    return fewest;
}

/// The sets of presses that leave the dark board dark, but for the empty one.
std::vector<Cells> quietSets() {
    // Pressing nothing also clears a dark board, so the empty set is found and has to be removed.
    std::vector<Cells> quiet = clearing(0);
    std::erase(quiet, 0U);
    return quiet;
}

// Such a row has presses to spare: leaving out the quiet set gives the same pattern.
bool holdsQuietSet(int level) {
    return std::ranges::any_of(quietSets(),
                               [&](Cells quiet) { return (setOf(level) & quiet) == quiet; });
}

TEST(ArcadeLevels, EveryRowIsItsOwnSetOfCellsAndNeverPassesThroughTheDarkBoard) {
    std::set<std::set<int>> sets;
    std::vector<int> ascending;
    for (int level = 1; level <= kArcadeLevels; ++level) {
        const auto row = arcadeLevel(level);
        const std::set<int> cells(row.begin(), row.end());
        // A set drops duplicates, so equal sizes mean that no cell occurs twice in the row.
        ASSERT_EQ(cells.size(), row.size()) << level;
        ASSERT_LE(*cells.rbegin(), 25) << level;
        // Compares rows as sets, so the same cells in another order count as a repeat.
        EXPECT_TRUE(sets.insert(cells).second) << level;
        if (level <= 25 && std::ranges::is_sorted(row)) {
            ascending.push_back(level);
        }
        // Up to level 25 a row may be in any order; from 26 on it must ascend.
        EXPECT_TRUE(level <= 25 || std::ranges::is_sorted(row)) << level;

        Cells lit = 0;
        for (const int cell : row) {
            lit ^= switchedBy(cell, kArcadeSide);
            // Checked after each press, including the last, so the finished pattern isn't dark
            // either.
            ASSERT_NE(lit, 0U) << level;
        }
    }
    EXPECT_THAT(ascending, ElementsAre(1, 5, 22));
    EXPECT_TRUE(arcadeLevel(0).empty());
    EXPECT_TRUE(arcadeLevel(kArcadeLevels + 1).empty());
}

TEST(ArcadeLevels, BudgetsRiseGentlyAndThenVary) {
    // Indexed by length, from 0 to 21; at() throws if a row is longer.
    std::vector<int> levelsOfLength(22);
    std::vector<int> shortest;
    std::vector<int> longest;
    for (int level = 1; level <= kArcadeLevels; ++level) {
        const int length = lengthOf(level);
        ++levelsOfLength.at(static_cast<std::size_t>(length));
        if (level <= 51) {
            // Five levels share each length: levels 1 to 5 have 6 presses, 6 to 10 have 7, and
            // from level 46 it stays at 15.
            EXPECT_EQ(length, std::min(6 + (level - 1) / 5, 15)) << level;
        }
        if (length == 4) {
            shortest.push_back(level);
        }
        if (length == 21) {
            longest.push_back(level);
        }
    }
    EXPECT_THAT(levelsOfLength, ElementsAre(0, 0, 0, 0, 2, 2, 8, 23, 46, 72, 101, 133, 164, 153,
                                            113, 101, 64, 42, 17, 6, 2, 1));
    EXPECT_THAT(shortest, ElementsAre(1022, 1036));
    EXPECT_THAT(longest, ElementsAre(185));

    // Takes blocks of 50, from 51 to 100 up to 1001 to 1050. The lower bounds apply from the block
    // that starts at 851.
    for (int first = 51; first <= kArcadeLevels; first += 50) {
        int sum = 0;
        for (int level = first; level < first + 50; ++level) {
            sum += lengthOf(level);
        }
        const double mean = sum / 50.0;
        EXPECT_GE(mean, first <= 850 ? 11.9 : 10.8) << first;
        EXPECT_LE(mean, first <= 850 ? 13.8 : 12.1) << first;
    }
}

TEST(ArcadeLevels, OnlyTheQuietSetsLeaveTheBoardDarkAndFiveRowsHoldOne) {
    // Any two of these combine by exclusive or into the third. With the empty set, that gives
    // every solvable pattern exactly four solutions.
    EXPECT_THAT(
        quietSets(),
        UnorderedElementsAre(cellsOf({2, 3, 4, 6, 8, 10, 11, 12, 14, 15, 16, 18, 20, 22, 23, 24}),
                             cellsOf({1, 3, 5, 6, 8, 10, 16, 18, 20, 21, 23, 25}),
                             cellsOf({1, 2, 4, 5, 11, 12, 14, 15, 21, 22, 24, 25})));
    std::vector<int> holding;
    for (int level = 1; level <= kArcadeLevels; ++level) {
        if (holdsQuietSet(level)) {
            holding.push_back(level);
        }
    }
    // Level 185 contains the third set: its 21 presses less those 12 leave 9, the fewest for its
    // pattern.
    EXPECT_THAT(holding, ElementsAre(123, 185, 595, 663, 985));
}

TEST(ArcadeLevels, BudgetsBeatTheFewestPressesAsOftenAsPlanned) {
    std::map<int, int> levelsOfFewest;
    std::map<int, int> levelsOfMargin;
    for (int level = 1; level <= kArcadeLevels; ++level) {
        const int fewest = fewestPresses(level);
        ++levelsOfFewest[fewest];
        // The margin is how many presses the budget leaves over: level 51 has 15 and needs 7, so
        // 8.
        ++levelsOfMargin[lengthOf(level) - fewest];
        if (level <= 50) {
            EXPECT_EQ(fewest, lengthOf(level)) << level;
        }
    }
    // A map is walked in ascending order of keys, so a margin other than these four would also
    // fail here.
    EXPECT_THAT(levelsOfMargin, ElementsAre(std::pair(0, 544), std::pair(4, 385), std::pair(8, 109),
                                            std::pair(12, 12)));
    EXPECT_THAT(levelsOfFewest,
                ElementsAre(std::pair(4, 7), std::pair(5, 18), std::pair(6, 21), std::pair(7, 64),
                            std::pair(8, 134), std::pair(9, 186), std::pair(10, 195),
                            std::pair(11, 191), std::pair(12, 137), std::pair(13, 66),
                            std::pair(14, 23), std::pair(15, 8)));
}

TEST(ArcadeLevels, PatternsAreMostlyMiddlingAndRepeatOnlyLateWithOtherRows) {
    int middling = 0;
    std::map<Cells, std::vector<int>> levelsOfPattern;
    for (int level = 1; level <= kArcadeLevels; ++level) {
        const int tiles = std::popcount(patternOf(level));
        EXPECT_GE(tiles, 1) << level;
        middling += tiles >= 9 && tiles <= 17 ? 1 : 0;
        // Levels are added in ascending order, so the front of each list is its lowest level and
        // the back its highest.
        levelsOfPattern[patternOf(level)].push_back(level);
    }
    EXPECT_EQ(middling, 937);
    // Ten fewer patterns than levels: eight pairs save one each and the one group of three saves
    // two.
    EXPECT_EQ(levelsOfPattern.size(), 1040U);

    std::vector<std::vector<int>> shared;
    int ofOtherLengths = 0;
    for (const auto& [pattern, levels] : levelsOfPattern) {
        if (levels.size() == 1) {
            continue;
        }
        shared.push_back(levels);
        std::set<int> lengths;
        for (const int level : levels) {
            lengths.insert(lengthOf(level));
        }
        // Counts a group once if its rows differ in length, as 989, 991 and 1003 do with 11, 15
        // and 7.
        ofOtherLengths += lengths.size() > 1 ? 1 : 0;
    }
    std::ranges::sort(shared);
    ASSERT_EQ(shared.size(), 9U);
    EXPECT_EQ(ofOtherLengths, 5);
    for (const auto& levels : shared) {
        if (levels.size() == 3) {
            EXPECT_THAT(levels, ElementsAre(989, 991, 1003));
            continue;
        }
        EXPECT_EQ(levels.size(), 2U);
        EXPECT_GE(levels.front(), 865);
        EXPECT_LE(levels.back(), 1049);
    }
    // The bounds in the loop above are also reached: the first shared level is 865 and the last
    // 1049.
    EXPECT_EQ(shared.front().front(), 865);
    EXPECT_EQ(std::ranges::max(shared, {}, [](const auto& levels) { return levels.back(); }).back(),
              1049);
}

TEST(ArcadeLevels, TellingLevelsHaveTheirRowsAndPatterns) {
    struct Case {
        int level;
        std::vector<int> row;
        int fewest;
        Cells pattern;
    };
    // Marks a case whose pattern isn't compared. Zero is free for this because no level ends on a
    // dark board.
    constexpr Cells kNone = 0;
    // Three levels make this pattern. Their rows differ by quiet sets: the cells found in just one
    // of 989 and 1003 are 1, 2, 4, 5, 11, 12, 14, 15, 21, 22, 24 and 25.
    const Cells k989 = cellsFrom(6, 20) | only(21) | only(25);
    const std::vector<int> k185{1,  2,  3,  4,  5,  6,  8,  10, 11, 12, 13,
                                14, 15, 16, 17, 19, 20, 21, 22, 24, 25};
    const std::vector<Case> cases{
        {1, {1, 3, 5, 6, 8, 10}, 6, only(11) | only(13) | only(15)},
        {2, {1, 5, 21, 25, 3, 23}, 6, cellsOf({1, 3, 5, 6, 8, 10, 16, 18, 20, 21, 23, 25})},
        {10, {4, 5, 9, 7, 8, 2, 1}, 7, cellsOf({2, 3, 4, 7, 8, 9, 12, 13, 14})},
        {29, {3, 7, 8, 9, 11, 12, 15, 17, 20, 23, 24}, 11, only(7)},
        {30, {4, 5, 8, 12, 13, 15, 16, 20, 21, 23, 24}, 11, only(13)},
        {50, {4, 5, 6, 7, 9, 10, 11, 12, 13, 17, 18, 19, 21, 23, 24}, 15, cellsFrom(1, 25)},
        {51, {1, 3, 4, 5, 6, 8, 10, 12, 13, 14, 16, 18, 19, 21, 23}, 7, kNone},
        {100, {2, 3, 4, 6, 7, 8, 10, 12, 15, 16, 17, 18, 22, 24}, 6, kNone},
        {185, k185, 9, kNone},
        {989, {11, 12, 13, 14, 15, 16, 20, 21, 22, 24, 25}, 7, k989},
        {991, {1, 3, 5, 6, 8, 10, 11, 12, 13, 14, 15, 18, 22, 23, 24}, 7, k989},
        {1003, {1, 2, 4, 5, 13, 16, 20}, 7, k989},
        {1036, {4, 7, 19, 22}, 4, kNone},
        {1050, {6, 7, 10, 11, 12, 13, 17, 19, 22, 23, 25}, 11, kNone},
    };
    for (const Case& each : cases) {
        EXPECT_THAT(arcadeLevel(each.level), ElementsAreArray(each.row)) << each.level;
        EXPECT_EQ(fewestPresses(each.level), each.fewest) << each.level;
        if (each.pattern != kNone) {
            EXPECT_EQ(patternOf(each.level), each.pattern) << each.level;
        }
    }
    // These two cases give no pattern above, so at least their number of lit tiles is pinned.
    EXPECT_EQ(std::popcount(patternOf(100)), 13);
    EXPECT_EQ(std::popcount(patternOf(1050)), 16);
}

} // namespace
} // namespace dudezaru
