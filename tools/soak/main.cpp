// dudezaru-soak: one trial of the soak. scripts/soak runs them all.

#include "drive/Screens.h"
#include "platform/Program.h"
#include "soak/Trials.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace dudezaru {
namespace {

void listScreens() {
    for (const GameScreen& screen : gameScreens()) {
        std::cout << screen.name << '\n';
    }
}

int run(int argc, char** argv) {
    // Shared by all trials, which is sound because exactly one subcommand is accepted. The trials
    // capture both by reference and read them only after parsing has filled them in.
    std::uint64_t seed = 1;
    int amount = 0;

    CLI::App app("Runs one trial of Dudezaru's soak.", "dudezaru-soak");
    app.require_subcommand(1);
    const auto addTrial = [&](const char* name, const char* purpose, const char* unit,
                              std::function<void()> trial) {
        CLI::App* command = app.add_subcommand(name, purpose)->callback(std::move(trial));
        command->add_option("seed", seed)->required();
        // Zero and negative amounts are refused here, before a trial starts.
        command->add_option(unit, amount)->required()->check(CLI::PositiveNumber);
    };
    addTrial("monkey", "Plays at random, on a device chosen by the seed", "minutes",
             [&] { tryMonkey(seed, amount * 1min); });
    addTrial("memory", "Plays at random without a restart, and watches the heap", "minutes",
             [&] { tryMemory(seed, amount * 1min); });
    addTrial("kills", "Kills the game while it flushes", "times", [&] { tryKills(seed, amount); });
    // Added without addTrial, so it asks for neither a seed nor an amount.
    app.add_subcommand("screens", "Lists the game's screens")->callback(listScreens);
    // The chosen trial runs inside this macro, which catches only CLI11's own errors; a BrokenRule
    // passes on to the caller of run().
    CLI11_PARSE(app, argc, argv);
    return 0;
}

} // namespace
} // namespace dudezaru

int main(int argc, char** argv) {
    return dudezaru::runProgram(dudezaru::run, argc, argv);
}
