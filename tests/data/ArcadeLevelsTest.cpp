#include "data/ArcadeLevels.h"

#include "games/lights/Cells.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

namespace dudezaru {
namespace {

using testing::ElementsAre;

Cells patternOf(int level) {
    Cells lit = 0;
    for (const int cell : arcadeLevel(level)) {
        lit ^= switchedBy(cell, kArcadeSide);
    }
    return lit;
}

TEST(ArcadeLevels, EveryRowIsItsOwnSetOfCellsAndNeverPassesThroughTheDarkBoard) {
    std::set<std::set<int>> sets;
    for (int level = 1; level <= kArcadeLevels; ++level) {
        const auto row = arcadeLevel(level);
        const std::set<int> cells(row.begin(), row.end());
        ASSERT_EQ(cells.size(), row.size()) << level;
        ASSERT_LE(*cells.rbegin(), 25) << level;
        EXPECT_TRUE(sets.insert(cells).second) << level;
        EXPECT_TRUE(level <= 25 || std::ranges::is_sorted(row)) << level;

        Cells lit = 0;
        for (const int cell : row) {
            lit ^= switchedBy(cell, kArcadeSide);
            ASSERT_NE(lit, 0U) << level;
        }
    }
    EXPECT_TRUE(arcadeLevel(0).empty());
    EXPECT_TRUE(arcadeLevel(kArcadeLevels + 1).empty());
}

TEST(ArcadeLevels, BudgetsRiseGentlyAndThenVary) {
    std::vector<int> levelsOfLength(22);
    for (int level = 1; level <= kArcadeLevels; ++level) {
        const std::size_t length = arcadeLevel(level).size();
        ++levelsOfLength.at(length);
        if (level <= 51) {
            EXPECT_EQ(static_cast<int>(length), std::min(6 + (level - 1) / 5, 15)) << level;
        }
    }
    EXPECT_THAT(levelsOfLength, ElementsAre(0, 0, 0, 0, 2, 2, 8, 23, 46, 72, 101, 133, 164, 153,
                                            113, 101, 64, 42, 17, 6, 2, 1));
}

TEST(ArcadeLevels, HandMadeLevelsShowTheirPatterns) {
    EXPECT_EQ(patternOf(1), only(11) | only(13) | only(15));
    EXPECT_EQ(patternOf(29), only(7));
    EXPECT_EQ(patternOf(30), only(13));
    EXPECT_EQ(patternOf(50), only(26) - 1);
    EXPECT_EQ(patternOf(989), patternOf(991));
    EXPECT_EQ(patternOf(989), patternOf(1003));
}

} // namespace
} // namespace dudezaru
