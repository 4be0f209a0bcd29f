/*
 * Checks the text form in which a pet is kept in the cloud. writeRecord turns the values behind a
 * Lookup into numbered fields, fieldsOf splits such a text again, readRecord turns the fields into
 * changes to the local values, and isAhead compares a record with the local level and experience.
 * Save stands in for the device's storage and joins these steps, while record() builds answers by
 * hand, so that a test can put one odd field among plain ones.
 */
#include "online/cloud/CloudRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace dudezaru::cloud {
namespace {

// Passed to readRecord as the current time, which becomes the birth time when a record has no
// usable one. It is far below 2^53, so a double holds it exactly.
constexpr double kNow = 1700000000123;

/// A save record in memory.
struct Save {
    // The keys are views, so a name must outlive the Save. The tests use string literals.
    std::map<std::string_view, Value> values;

    Value& operator[](std::string_view name) { return values[name]; }
    Lookup lookup() {
        // Reading a missing name inserts an empty Value, so there is something to refer to, and
        // map references stay valid through later inserts. The lambda holds this, so it must not
        // outlive the Save.
        return [this](std::string_view name) -> const Value& { return values[name]; };
    }
    std::string field(std::size_t number) {
        const std::string record = writeRecord(lookup());
        return std::string(fieldsOf(record).value().at(number));
    }
    bool restore(const std::string& answer) {
        const auto fields = fieldsOf(answer);
        // Either step can refuse the answer, and then no value is overwritten. readRecord sees the
        // local values through the lookup, so it can keep those that the record gives no good
        // replacement for.
        const auto changes = fields ? readRecord(*fields, lookup(), kNow) : std::nullopt;
        for (const auto& [name, value] : changes.value_or(Changes{})) {
            values[name] = value;
        }
        return changes.has_value();
    }
};

/// A record of `count` fields, all "1" but those given.
std::string record(const std::map<int, std::string>& given, int count = 50) {
    std::string text = "$..$";
    // Every field ends with its own separator, the last one too: two fields give
    // "$..$1$.$1$.$$..$". A smaller count leaves off the last fields, as in an older record.
    for (int i = 0; i < count; ++i) {
        text += (given.contains(i) ? given.at(i) : "1") + "$.$";
    }
    return text + "$..$";
}

TEST(CloudRecord, WritesEachForm) {
    Save save{{{"soldi", 120},
               {"xp", 45.66},
               {"fiducia", 35.04},
               {"timeNascita", kNow},
               {"isFemmina", false},
               {"malato2", true},
               {"isGay", true},
               {"medicinaQt", Value::List{-1, 3, 0}},
               {"lightslvl", 2},
               {"lightspunteggi", Value::List{{}, 3, 1, 2}}}};
    save["baffiPosseduti"].element(1).element(2) = true;
    save["baffiPosseduti"].element(1).element(6) = true;

    // Stars are written up to lightslvl, so the third level's 2 is dropped. Field 17 leaves out
    // element 0 and fills up with -1, where "0--1-" reads as "0-" and "-1-". Field 27 has six
    // tints a model, so model 1 with tint 2 is slot 1 * 6 + 2 = 8, after eight empty slots; its
    // element 6 is no tint and is not written. Piece 50 is the empty text after the last
    // separator.
    const std::map<std::size_t, std::string> expected{{0, "undefined"},
                                                      {4, "undefined"},
                                                      {6, "false"},
                                                      {7, "120"},
                                                      {8, "45.7"},
                                                      {10, "undefined"},
                                                      {11, "35"},
                                                      {15, "3-1-"},
                                                      {17, "3-0--1--1--1--1--1--1--1--1-"},
                                                      {22, "0"},
                                                      {23, "1"},
                                                      {25, "1"},
                                                      {27, "--------1" + std::string(598, '-')},
                                                      {29, std::string(201, '-')},
                                                      {43, ""},
                                                      {44, "1700000000123"},
                                                      {45, "1"},
                                                      {50, ""}};
    for (const auto& [number, text] : expected) {
        EXPECT_EQ(save.field(number), text) << "field " << number;
    }
}

TEST(CloudRecord, RoundsTheExactValue) {
    // 0.25 is an exact half; 1.45 and 0.35 lie just below one.
    for (const auto& [xp, text] :
         std::map<double, std::string>{{0.25, "0.3"}, {1.45, "1.4"}, {0.35, "0.3"}}) {
        EXPECT_EQ((Save{{{"xp", xp}}}.field(8)), text);
    }
}

TEST(CloudRecord, NoNameShiftsTheLaterFields) {
    // The short names matter because they join with the separators around them: ".." between two
    // of them spells the marker "$..$", and "." makes an extra "$.$". A split there would move
    // gemme to another field number.
    for (const char* name : {"a$.$b", "$..$", "x$", "..", "."}) {
        Save save{{{"nome", name}, {"gemme", 77}}};
        Save other;
        ASSERT_TRUE(other.restore(writeRecord(save.lookup()))) << name;
        EXPECT_EQ(other["gemme"], Value(77)) << name;
    }
}

TEST(CloudRecord, ReadsEachForm) {
    Save save;
    save["occhialiPosseduti"].element(0).element(6) = true;
    save["ciboQt"].element(17) = 5;
    // In field 12 "x" counts as 0, 2.9 is cut to 2, and the 7 is ignored because no dash ends it.
    // Field 15 has one star for three levels, so the other two become 0. The seven dashes in field
    // 26 lead to slot 7, which is model 1, tint 1. Field 22 wants "1", so "true" reads as false.
    // The text around the markers is skipped.
    ASSERT_TRUE(save.restore("<p>" +
                             record({{5, "yes"},
                                     {7, ""},
                                     {12, "1-x-2.9--1--1-7"},
                                     {13, "3"},
                                     {15, "2-"},
                                     {22, "true"},
                                     {26, "-------true-"},
                                     {44, "0"}}) +
                             "</p>"));

    const std::map<std::string_view, Value> expected{{"pmbMacchiaOcchioSX", true},
                                                     {"pmbMacchiaOcchioDX", false},
                                                     {"soldi", 0},
                                                     {"malato", false},
                                                     {"malato2", true},
                                                     {"timeNascita", kNow},
                                                     {"lightspunteggi", Value::List{{}, 2, 0, 0}}};
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(save[name].json(), value.json()) << name;
    }
    EXPECT_TRUE(save["ciboQt"].json().starts_with("[null,1,0,2,-1,-1,null,"));
    // Elements that the record says nothing about survive: number 17 here, and the seventh one of
    // model 0 below.
    EXPECT_EQ(save["ciboQt"][17], Value(5));
    EXPECT_EQ(save["occhialiPosseduti"][0].json(), "[false,false,false,false,false,false,true]");
    EXPECT_EQ(save["occhialiPosseduti"][1].json(), "[false,true,false,false,false,false]");
}

TEST(CloudRecord, AnOldRecordGetsTheDefaultsOfTheLastFields) {
    Save save{{{"lentigini", true}, {"timeNascita", 5}, {"dt_videoDay", 3}}};
    // With 43 fields the record ends at number 42. The fields after it take their defaults, not
    // the local values, unlike a field that is there but unreadable.
    ASSERT_TRUE(save.restore(record({}, 43)));
    EXPECT_EQ(save["lentigini"], Value(false));
    EXPECT_EQ(save["timeNascita"], Value(kNow));
    EXPECT_EQ(save["dt_videoDay"], Value(-1));
}

TEST(CloudRecord, BadNumbersKeepTheLocalValueAndCountsAreBounded) {
    std::string longList;
    for (int i = 0; i < 5000; ++i) {
        longList += "1-";
    }
    Save save{{{"gemme", 9}}};
    // A bad number falls back to the local value, as for gemme, or to a newborn's where there is
    // none, as for soldi and xp. The lists stop at their own bounds however long the text: 1050
    // levels or 300 models, plus the unused element 0.
    ASSERT_TRUE(save.restore(record({{7, "undefined"},
                                     {8, "nan"},
                                     {12, longList},
                                     {13, "1050"},
                                     {15, longList},
                                     {16, "1e999"}})));
    EXPECT_EQ(save["gemme"], Value(9));
    EXPECT_EQ(save["soldi"], Value(120));
    EXPECT_EQ(save["xp"], Value(50));
    EXPECT_EQ(save["lightslvl"], Value(1050));
    EXPECT_EQ(save["lightspunteggi"].list().size(), 1051U);
    EXPECT_EQ(save["ciboQt"].list().size(), 301U);
}

/// Each number pushed out of what the game can store, on either side, and just inside it. What
/// is out keeps the grown pet's own value, or gives a newborn's on an empty device.
TEST(CloudRecord, ANumberThatTheGameCannotHaveStoredKeepsTheLocalOne) {
    // NaN equals nothing, itself included, so it has to be found with isnan. As the fallback in
    // numberOf it also makes a missing value fail the comparison.
    constexpr double kOut = std::numeric_limits<double>::quiet_NaN();
    // One row tries several texts in one field. kOut beside a text means it must be refused: "4.5"
    // for soldi leaves 500 on the grown pet and gives 120 on the empty device, while "0" is taken
    // on both.
    struct Case {
        int field;
        std::string_view key;
        double grown;
        double newborn;
        std::vector<std::pair<const char*, double>> taken;
        /// For a list, the element looked at.
        int element = -1;
    };
    // The bounds are tried on both sides where they matter. 2147483647 is the largest 32-bit int,
    // and 3150 is 1050 levels at three stars. List texts end in a dash because an entry without
    // one is not read.
    const std::vector<Case> cases{
        {0, "pmbColore", 7, 1, {{"0", kOut}, {"1", 1}, {"2.5", kOut}, {"2147483648", kOut}}},
        {1, "pmbColorePupilla", 3, 1, {{"-1", kOut}, {"9", 9}}},
        {2, "pmbForma", 5, 1, {{"0", kOut}, {"16", 16}}},
        {3, "pmbMacchiaFronte", 2, 1, {{"0", kOut}, {"8", 8}}},
        {7,
         "soldi",
         500,
         120,
         {{"-1", kOut},
          {"0", 0},
          {"4.5", kOut},
          {"2147483647", 2147483647},
          {"2147483648", kOut},
          {"1e20", kOut}}},
        {8,
         "xp",
         12.5,
         50,
         {{"-0.1", kOut}, {"0", 0}, {"100", 100}, {"100.1", kOut}, {"250", kOut}}},
        {9,
         "level",
         6,
         1,
         {{"0", kOut},
          {"1", 1},
          {"4.5", kOut},
          {"2147483647", 2147483647},
          {"2147483648", kOut},
          {"1e308", kOut}}},
        {11,
         "fiducia",
         40,
         35,
         {{"-0.1", kOut}, {"0", 0}, {"105", 105}, {"105.1", kOut}, {"500", kOut}}},
        {13,
         "lightslvl",
         10,
         0,
         {{"-1", kOut}, {"0", 0}, {"1050", 1050}, {"1051", kOut}, {"2e9", kOut}}},
        {14, "lightstotpunteggio", 20, 0, {{"-1", kOut}, {"3150", 3150}, {"3151", kOut}}},
        {16,
         "gemme",
         4,
         3,
         {{"-5", kOut}, {"0", 0}, {"2147483647", 2147483647}, {"2147483648", kOut}}},
        {18, "hseasy", 11, 0, {{"-1", kOut}, {"0", 0}, {"2147483648", kOut}}},
        {19, "hsmedium", 12, 0, {{"-1", kOut}, {"2147483647", 2147483647}}},
        {20, "hshard", 13, 0, {{"0.5", kOut}, {"0", 0}}},
        {21, "carRecord", 14, 0, {{"-1", kOut}, {"1e10", kOut}, {"99", 99}}},
        {33, "occhialeIndossato", 3, 1, {{"0", kOut}, {"1", 1}, {"31", 31}, {"32", kOut}}},
        {34, "tintaOcchiale", 2, 0, {{"-1", kOut}, {"0", 0}, {"3", 3}, {"4", kOut}}},
        {35, "monoocchialeIndossato", 3, 1, {{"8", 8}, {"9", kOut}}},
        {36, "tintaMonoocchiale", 2, 0, {{"3", 3}, {"4", kOut}}},
        {37, "baffiIndossati", 3, 1, {{"14", 14}, {"15", kOut}}},
        {38, "tintaBaffi", 2, 0, {{"-1", kOut}, {"3", 3}}},
        {39, "CappelloIndossato", 3, 1, {{"0", kOut}, {"19", 19}, {"20", kOut}}},
        {40, "MaglieIndossato", 3, 1, {{"34", 34}, {"35", kOut}}},
        {41, "GiaccheIndossato", 3, 1, {{"7", 7}, {"8", kOut}}},
        {42, "AccessoriIndossato", 3, 1, {{"0", kOut}, {"10", 10}, {"11", kOut}}},
        {48, "dt_videoDay", 2, -1, {{"-2", kOut}, {"-1", -1}, {"6", 6}, {"7", kOut}}},
        {49, "dt_videoMonth", 5, -1, {{"-2", kOut}, {"11", 11}, {"12", kOut}}},
        {12,
         "ciboQt",
         4,
         -1,
         {{"-2-", kOut}, {"-1-", -1}, {"2147483647-", 2147483647}, {"2147483648-", kOut}},
         1},
        {17, "medicinaQt", 4, 3, {{"-2-", kOut}, {"0-", 0}}, 1},
        // With field 13 at "1", the record holds the stars of level 1 only.
        {15, "lightspunteggi", 2, 0, {{"-1-", kOut}, {"0-", 0}, {"3-", 3}, {"4-", kOut}}, 1},
    };
    const auto numberOf = [](Save& save, const Case& row) {
        const Value& value = row.element < 0 ? save[row.key] : save[row.key][row.element];
        return value.valueOr(kOut);
    };
    for (const Case& row : cases) {
        for (const auto& [text, taken] : row.taken) {
            SCOPED_TRACE(std::string(row.key) + " " + text);
            const std::string answer = record({{row.field, text}});
            Save grown{{{"lightslvl", 1}}};
            Save newborn;
            if (row.element < 0) {
                grown[row.key] = row.grown;
            } else {
                grown[row.key].element(row.element) = row.grown;
                // A first start gives the stock lists their -1s, and the stars none.
                if (row.newborn != 0) {
                    newborn[row.key].element(row.element) = row.newborn;
                }
            }
            // One number out of range must not refuse the whole record; it is replaced by itself.
            ASSERT_TRUE(grown.restore(answer) && newborn.restore(answer));
            EXPECT_EQ(numberOf(grown, row), std::isnan(taken) ? row.grown : taken);
            EXPECT_EQ(numberOf(newborn, row), std::isnan(taken) ? row.newborn : taken);
        }
    }
}

TEST(CloudRecord, AccessoriesGoRoundModels0To200AndThoseAfterAreNotOwned) {
    const std::set<int> kept{1, 2, 10, 200};
    std::string expected;
    std::string allOwned;
    std::string ownedTo200;
    // The text has slots for models 0 to 300, but ownership ends at 200. The later slots must
    // still be written, empty, so that the number of dashes stays the same.
    for (int model = 0; model <= 300; ++model) {
        expected += (kept.contains(model) ? "1" : "") + std::string("-");
        allOwned += "1-";
        ownedTo200 += model <= 200 ? "1-" : "-";
    }
    // As a restore from before left it.
    Save old;
    for (const int model : {1, 2, 10, 200, 201, 300}) {
        old["AccessoriPosseduti"].element(model) = true;
    }
    EXPECT_EQ(old.field(32), expected);

    Save other;
    ASSERT_TRUE(other.restore(writeRecord(old.lookup())));
    EXPECT_EQ(other["AccessoriPosseduti"].list().size(), 201U);
    EXPECT_EQ(other.field(32), expected);

    Save hostile;
    ASSERT_TRUE(hostile.restore(record({{32, allOwned}})));
    EXPECT_EQ(hostile["AccessoriPosseduti"].list().size(), 201U);
    EXPECT_EQ(hostile.field(32), ownedTo200);
}

TEST(CloudRecord, RefusesWhatIsNoWholeRecord) {
    const std::string whole = record({});
    // Cutting 18 characters takes the end marker, three fields and part of a separator, which
    // leaves 46 whole fields and a broken one. 0xFF never occurs in UTF-8.
    for (const std::string& answer : {record({}, 41), whole.substr(0, whole.size() - 18),
                                      record({{10, "\xFF"}}), std::string("<html>502</html>")}) {
        EXPECT_FALSE(Save().restore(answer)) << answer;
    }
    // Without just the end marker the record is accepted, since its 50 fields are whole.
    EXPECT_TRUE(Save().restore(whole.substr(0, whole.size() - 4)));
}

TEST(CloudRecord, TheServerIsAheadByLevelThenByExperience) {
    struct Case {
        const char* level;
        const char* xp;
        bool ahead;
    };
    // "10" against 4 shows that levels compare as numbers, not as text. An experience of 45.66 is
    // written as "45.7", so that value must count as equal, or a pet's own upload would seem ahead
    // of it.
    for (const Case& server : {Case{"5", "0", true},
                               {"10", "0", true},
                               {"3", "99", false},
                               {"4", "45.7", false},
                               {"4", "45.8", true},
                               {"undefined", "99", false},
                               {"4", "inf", false},
                               // What the game cannot have stored is not ahead either.
                               {"1e308", "0", false},
                               {"4.5", "0", false},
                               {"4", "250", false}}) {
        const std::string answer = record({{8, server.xp}, {9, server.level}});
        EXPECT_EQ(isAhead(fieldsOf(answer).value(), 4, 45.66), server.ahead) << answer;
    }
}

} // namespace
} // namespace dudezaru::cloud
