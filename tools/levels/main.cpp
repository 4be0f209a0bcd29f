// Makes the arcade levels of the lights puzzle. To rebuild the table, from the top of the tree:
//
//     scripts/build dudezaru-levels
//     build/release/bin/dudezaru-levels > src/data/ArcadeLevelRows.inc
//
// It takes about a second. Players' stars are stored by level number, so the table is fixed: the
// seed never changes, the same seed always gives the same file, and nothing here uses a part of
// the standard library whose results differ between compilers (the Mersenne Twister's numbers are
// the same everywhere; its distributions are not, so none is used). A test checks the made table
// against the rules below, and another that this program still makes it byte for byte.
//
// Besides the levels set by hand, every level has a budget of presses (how many lie in each
// budget, and how the first ones rise, is fixed below) and a fewest number of presses that clear
// its pattern. Any pattern is cleared by four sets of presses, the row itself and the row changed
// by each of the three quiet sets, so the budget beats the fewest by 0, 4, 8 or 12. How many
// levels lie at each fewest and at each margin is fixed too, as are the few levels whose rows
// hold a quiet set, the levels that share a pattern, and how many patterns light a middling
// number of tiles. The program first plans the fewest presses of every level to meet those
// counts, then draws each row at random until it has the planned shape.

#include "data/ArcadeLevels.h"
#include "games/lights/Cells.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <iostream>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <span>
#include <utility>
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

/// How many levels are cleared by each fewest number of presses.
const std::map<int, int> kLevelsOfFewest{
    {4, 7},    {5, 18},   {6, 21},   {7, 64},  {8, 134}, {9, 186},
    {10, 195}, {11, 191}, {12, 137}, {13, 66}, {14, 23}, {15, 8},
};

/// How many levels have a budget that beats the fewest presses by each margin.
const std::map<int, int> kLevelsOfMargin{{0, 544}, {4, 385}, {8, 109}, {12, 12}};

/// Besides level 185, the levels whose rows hold a whole quiet set. Pressed in another order they
/// would pass through the dark board.
constexpr std::array kQuietLevels{123, 595, 663, 985};

/// Pairs of levels with one pattern and two rows, beside levels 989, 991 and 1003. The first
/// four have rows of one length, the last four rows of different lengths.
constexpr std::array<std::pair<int, int>, 8> kSharedPatterns{{
    {865, 869},
    {912, 914},
    {958, 962},
    {1012, 1018},
    {880, 885},
    {937, 945},
    {1027, 1029},
    {1047, 1049},
}};

/// Patterns that light fewer tiles than this, or more than the last, are few.
constexpr int kFewestMiddlingTiles = 9;
constexpr int kMostMiddlingTiles = 17;
constexpr int kMiddlingPatterns = 937;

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

/// The smallest quiet set. A row that holds one is at least this much longer than its fewest.
constexpr int kSmallQuietSet = 12;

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

bool middling(Cells lit) {
    const int tiles = std::popcount(lit);
    return tiles >= kFewestMiddlingTiles && tiles <= kMostMiddlingTiles;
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

bool isQuietLevel(int level) {
    return std::ranges::find(kQuietLevels, level) != kQuietLevels.end();
}

[[noreturn]] void giveUp(const char* what) {
    std::cerr << "dudezaru-levels: " << what << '\n';
    std::exit(EXIT_FAILURE);
}

/// Levels that are drawn together: one level, or a pair with one pattern. They share their
/// fewest presses.
struct Group {
    std::vector<int> levels;
    /// Set by hand, or a picture: made before the plan, which only counts it.
    bool given = false;
    /// Its fewest presses follow from its length.
    bool quiet = false;
    bool middling = true;
    int fewest = 0;
};

class Generator {
public:
    std::vector<Row> table() {
        for (const auto& [level, row] : kSetLevels) {
            usedPatterns_.insert(patternOf(setOf(row)));
        }
        findPictures();
        dealLengths();
        lengthenQuietLevels();

        rows_.assign(kArcadeLevels + 1, {});
        for (int level = 1; level <= kPictureLevels; ++level) {
            Row& row = rowAt(level);
            if (kSetLevels.contains(level)) {
                row = kSetLevels.at(level);
                continue;
            }
            row = rowOf(nextPicture(length(level)));
            if (level <= kShuffledLevels && level != 5 && level != 22) {
                shuffle(row);
            }
        }
        for (int level = kPictureLevels + 1; level <= kArcadeLevels; ++level) {
            if (kSetLevels.contains(level)) {
                rowAt(level) = kSetLevels.at(level);
            }
        }

        formGroups();
        planFewest();
        planMiddling();
        for (const Group& group : groups_) {
            if (!group.given) {
                draw(group);
            }
        }
        return {rows_.begin() + 1, rows_.end()};
    }

private:
    std::size_t below(std::size_t limit) { return random_() % limit; }

    template <typename T>
    void shuffle(std::vector<T>& values) {
        for (std::size_t left = values.size(); left > 1; --left) {
            std::swap(values[left - 1], values[below(left)]);
        }
    }

    Row& rowAt(int level) { return rows_[static_cast<std::size_t>(level)]; }
    int& length(int level) { return lengths_[static_cast<std::size_t>(level)]; }

    /// The budget of each level, indexed from 1.
    void dealLengths() {
        lengths_.assign(kArcadeLevels + 1, 0);
        std::vector<std::size_t> open;
        std::map<int, int> left = kLevelsOfLength;
        for (int level = 1; level <= kArcadeLevels; ++level) {
            if (kSetLevels.contains(level)) {
                --left[length(level) = static_cast<int>(kSetLevels.at(level).size())];
            } else if (level <= kPictureLevels) {
                --left[length(level) = 6 + (level - 1) / 5];
            } else {
                open.push_back(static_cast<std::size_t>(level));
            }
        }
        std::vector<int> pack;
        for (const auto& [budget, count] : left) {
            pack.insert(pack.end(), static_cast<std::size_t>(count), budget);
        }
        shuffle(pack);
        for (std::size_t i = 0; i < open.size(); ++i) {
            lengths_[open[i]] = pack[i];
        }
        while (const int before = unevenness(lengths_)) {
            int& one = lengths_[open[below(open.size())]];
            int& other = lengths_[open[below(open.size())]];
            std::swap(one, other);
            if (unevenness(lengths_) >= before) {
                std::swap(one, other);
            }
        }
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

    static bool planned(int level) {
        return kSetLevels.contains(level) || isQuietLevel(level) ||
               std::ranges::any_of(kSharedPatterns, [&](const auto& pair) {
                   return pair.first == level || pair.second == level;
               });
    }

    /// A row that holds a quiet set of twelve and still needs four presses is at least sixteen
    /// long. Each quiet level that is shorter trades its budget with the nearest long level of
    /// its block, which keeps the block's mean.
    void lengthenQuietLevels() {
        constexpr int kShortest = kSmallQuietSet + 4;
        for (const int level : kQuietLevels) {
            const int first =
                (level - 1 - kPictureLevels) / kBlockSize * kBlockSize + kPictureLevels + 1;
            int nearest = 0;
            for (int other = first; other < first + kBlockSize; ++other) {
                if (!planned(other) && length(other) >= kShortest &&
                    (nearest == 0 || std::abs(other - level) < std::abs(nearest - level))) {
                    nearest = other;
                }
            }
            if (length(level) < kShortest) {
                if (nearest == 0) {
                    giveUp("a block has no long level to trade with a quiet one");
                }
                std::swap(length(level), length(nearest));
            }
        }
    }

    void formGroups() {
        std::vector<int> pairOf(kArcadeLevels + 1, 0);
        for (const auto& [one, other] : kSharedPatterns) {
            if (length(one) % 4 != length(other) % 4) {
                giveUp("the levels of a pair cannot share a pattern");
            }
            pairOf[static_cast<std::size_t>(one)] = other;
            pairOf[static_cast<std::size_t>(other)] = -1;
        }
        for (int level = 1; level <= kArcadeLevels; ++level) {
            const int pair = pairOf[static_cast<std::size_t>(level)];
            if (pair < 0) {
                continue;
            }
            Group group;
            group.levels.push_back(level);
            if (pair > 0) {
                group.levels.push_back(pair);
            }
            group.given = level <= kPictureLevels || kSetLevels.contains(level);
            group.quiet = isQuietLevel(level);
            if (group.given) {
                const Cells presses = setOf(rowAt(level));
                group.fewest = fewestPresses(presses);
                group.middling = middling(patternOf(presses));
            } else {
                group.fewest = group.quiet ? length(level) - kSmallQuietSet : length(level);
            }
            groups_.push_back(group);
        }
    }

    bool fits(const Group& group, int fewest) {
        return fewest >= kLevelsOfFewest.begin()->first &&
               fewest <= kLevelsOfFewest.rbegin()->first &&
               std::ranges::all_of(group.levels, [&](int level) {
                   return kLevelsOfMargin.contains(length(level) - fewest);
               });
    }

    /// How far the fewest presses of all levels miss their counts.
    int miss() const {
        std::map<int, int> ofFewest = kLevelsOfFewest;
        std::map<int, int> ofMargin = kLevelsOfMargin;
        for (const Group& group : groups_) {
            for (const int level : group.levels) {
                --ofFewest[group.fewest];
                --ofMargin[lengths_[static_cast<std::size_t>(level)] - group.fewest];
            }
        }
        int total = 0;
        for (const auto& counts : {ofFewest, ofMargin}) {
            for (const auto& [key, count] : counts) {
                total += std::abs(count);
            }
        }
        return total;
    }

    /// Gives the groups that are drawn their fewest presses, one change at a time, keeping each
    /// change that misses the counts by no more than before.
    void planFewest() {
        std::vector<std::size_t> free;
        for (std::size_t i = 0; i < groups_.size(); ++i) {
            if (!groups_[i].given && !groups_[i].quiet) {
                free.push_back(i);
            }
        }
        constexpr int kTries = 10'000'000;
        int before = miss();
        for (int tries = 0; before != 0; ++tries) {
            if (tries == kTries) {
                giveUp("no plan of fewest presses meets the counts");
            }
            Group& group = groups_[free[below(free.size())]];
            const int fewest = group.fewest + 4 * (static_cast<int>(below(7)) - 3);
            if (fewest == group.fewest || !fits(group, fewest)) {
                continue;
            }
            const int was = std::exchange(group.fewest, fewest);
            const int after = miss();
            if (after > before) {
                group.fewest = was;
            } else {
                before = after;
            }
        }
    }

    /// Picks the single levels whose patterns light few or many tiles.
    void planMiddling() {
        int outside = kArcadeLevels - kMiddlingPatterns;
        std::vector<Group*> free;
        for (Group& group : groups_) {
            if (group.given && !group.middling) {
                outside -= static_cast<int>(group.levels.size());
            } else if (!group.given && group.levels.size() == 1) {
                free.push_back(&group);
            }
        }
        if (outside < 0 || static_cast<std::size_t>(outside) > free.size()) {
            giveUp("the levels set by hand light too many odd patterns");
        }
        shuffle(free);
        for (auto* group : std::span(free).first(static_cast<std::size_t>(outside))) {
            group->middling = false;
        }
    }

    Cells scatter(int length) {
        Cells presses = 0;
        while (std::popcount(presses) < length) {
            presses |= only(static_cast<int>(below(kCells)) + 1);
        }
        return presses;
    }

    /// Random presses of the group's first level, and of its pair, whose pattern is new and of
    /// the planned kind.
    void draw(const Group& group) {
        const int first = group.levels.front();
        constexpr long kTries = 100'000'000;
        for (long tries = 0; tries < kTries; ++tries) {
            const Cells presses = scatter(length(first));
            const Cells lit = patternOf(presses);
            if (fewestPresses(presses) != group.fewest || holdsQuietSet(presses) != group.quiet ||
                middling(lit) != group.middling || usedPatterns_.contains(lit)) {
                continue;
            }
            if (group.levels.size() == 1) {
                usedPatterns_.insert(lit);
                rowAt(first) = rowOf(presses);
                return;
            }
            const int second = group.levels.back();
            for (const Cells quiet : kQuietSets) {
                const Cells other = presses ^ quiet;
                if (std::popcount(other) == length(second) && !holdsQuietSet(other)) {
                    usedPatterns_.insert(lit);
                    rowAt(first) = rowOf(presses);
                    rowAt(second) = rowOf(other);
                    return;
                }
            }
        }
        giveUp("no row has the planned shape");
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
        giveUp("too few pictures");
    }

    std::mt19937 random_{1050};
    std::vector<int> lengths_;
    std::vector<Row> rows_;
    std::vector<Group> groups_;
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
