/*
 * Feeds short scripts to runScript and compares what it prints or throws. Each script gets a new
 * player, made from the options passed to outputOf, so nothing carries over from one to the next.
 * Questions print a line each, while a command that cannot be carried out ends the run with a
 * PlayError.
 */
#include "drive/Script.h"

#include "support/Playing.h"

#include <sstream>

namespace dudezaru {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

std::string outputOf(const std::string& script, Player::Options options = {}) {
    Player player(std::move(options));
    std::istringstream input(script);
    std::ostringstream output;
    runScript(player, input, output);
    return output.str();
}

TEST(Script, PrintsOneLineOfJsonForEachQuestion) {
    // A # within quotes is text and elsewhere starts a comment, and the name must outlast the
    // restart. The five questions, four get and one show, give five lines, with null for an
    // unknown key and for an unknown clip. An expect that holds prints nothing.
    EXPECT_EQ(outputOf("# a comment\n\n"
                       "set nome \"No #1\" # another\n"
                       "restart\n"
                       "get nome\nget ciboQt[3]\nget baffiPosseduti[1][0]\nget nothing\n"
                       "show no.such.clip\n"
                       "expect fiducia >= 35\nexpect . frame 1\n"),
              "\"No #1\"\n2\ntrue\nnull\nnull\n");
    EXPECT_THAT(outputOf("show cmdPlay", {.facts = {.language = "ja"}}),
                HasSubstr(R"("frame":3,"frames":8,)"));
    EXPECT_THAT(outputOf("log"), HasSubstr(R"({"kind":"sound","name":"sSottofondo",)"));
}

TEST(Script, WhatCannotBeDoneIsRefusedWithItsLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"tap nowhere", "no clip nowhere"},   {"tap logo.logoJA", "hidden"},
        {"tap logo", "off the screen"},       {"tap 700 10", "off the screen"},
        {"until logo.logoJA 100", "hidden"},  {"expect fiducia 36", "but it is 35"},
        {"wait soon", "no number"},           {"type Bibo", "no input field"},
        {"dance", "unknown command"},         {"get ciboQt[x]", "names no element"},
        {"get ciboQt[3", "names no element"}, {"expect ciboQt[3]] 2", "names no element"},
    };
    for (const auto& [command, reason] : cases) {
        const std::string script = "wait 1\n" + command;
        EXPECT_THAT([&] { outputOf(script); },
                    ThrowsMessage<PlayError>(AllOf(StartsWith("line 2: "), HasSubstr(reason))));
    }
}

TEST(Script, TheSameSeedGivesTheSameRun) {
    // The sounds of five minutes in the room stand for the whole run: equal for seed 7 twice,
    // different for seed 8.
    const auto run = [](std::uint64_t seed) {
        Player player({.seed = seed});
        givePet(player);
        openRoom(player);
        player.wait(5min);
        return player.soundsPlayed();
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

} // namespace
} // namespace dudezaru
