#include "online/cloud/CloudRecord.h"

#include <gtest/gtest.h>

#include <map>

namespace dudezaru::cloud {
namespace {

constexpr double kNow = 1700000000123;

/// A save record in memory.
struct Save {
    std::map<std::string_view, Value> values;

    Value& operator[](std::string_view name) { return values[name]; }
    Lookup lookup() {
        return [this](std::string_view name) -> const Value& { return values[name]; };
    }
    std::string field(std::size_t number) {
        const std::string record = writeRecord(lookup());
        return std::string(fieldsOf(record).value().at(number));
    }
    bool restore(const std::string& answer) {
        const auto fields = fieldsOf(answer);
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
    EXPECT_EQ(save["ciboQt"][17], Value(5));
    EXPECT_EQ(save["occhialiPosseduti"][0].json(), "[false,false,false,false,false,false,true]");
    EXPECT_EQ(save["occhialiPosseduti"][1].json(), "[false,true,false,false,false,false]");
}

TEST(CloudRecord, AnOldRecordGetsTheDefaultsOfTheLastFields) {
    Save save{{{"lentigini", true}, {"timeNascita", 5}, {"dt_videoDay", 3}}};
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
    ASSERT_TRUE(save.restore(record({{7, "undefined"},
                                     {8, "nan"},
                                     {12, longList},
                                     {13, "2e9"},
                                     {15, longList},
                                     {16, "1e999"}})));
    EXPECT_EQ(save["gemme"], Value(9));
    EXPECT_EQ(save["soldi"], Value(120));
    EXPECT_EQ(save["xp"], Value(50));
    EXPECT_EQ(save["lightslvl"], Value(1050));
    EXPECT_EQ(save["lightspunteggi"].list().size(), 1051U);
    EXPECT_EQ(save["ciboQt"].list().size(), 301U);
}

TEST(CloudRecord, RefusesWhatIsNoWholeRecord) {
    const std::string whole = record({});
    for (const std::string& answer : {record({}, 41), whole.substr(0, whole.size() - 18),
                                      record({{10, "\xFF"}}), std::string("<html>502</html>")}) {
        EXPECT_FALSE(Save().restore(answer)) << answer;
    }
    EXPECT_TRUE(Save().restore(whole.substr(0, whole.size() - 4)));
}

TEST(CloudRecord, TheServerIsAheadByLevelThenByExperience) {
    struct Case {
        const char* level;
        const char* xp;
        bool ahead;
    };
    for (const Case& server : {Case{"5", "0", true},
                               {"10", "0", true},
                               {"3", "99", false},
                               {"4", "45.7", false},
                               {"4", "45.8", true},
                               {"undefined", "99", false},
                               {"4", "inf", false}}) {
        const std::string answer = record({{8, server.xp}, {9, server.level}});
        EXPECT_EQ(isAhead(fieldsOf(answer).value(), 4, 45.66), server.ahead) << answer;
    }
}

} // namespace
} // namespace dudezaru::cloud
