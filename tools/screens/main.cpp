// dudezaru-screens: plays to each of the game's screens from a first start, and writes it as PNG.

#include "drive/Screens.h"
#include "platform/Program.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace dudezaru {
namespace {

// Each picture gets a player of its own, so no screen depends on the ones before it. The options
// come by value because the login answer is set per screen, with Accept where the screen names
// none.
Image pictureOf(const GameScreen& screen, Player::Options options) {
    options.login = screen.login.value_or(LoginAnswer::Accept);
    Player player(options);
    if (!behindStart(screen) || screen.name == "greeting") {
        // A second start has no hints, and a pet that has changed rooms stands in its place.
        goTo(player, "naming");
        goTo(player, "start");
        goTo(player, "kitchen");
    }
    goTo(player, screen.name);
    player.wait(screen.settling);
    // Time runs on during the wait, so the screen is sought again in case the game has left it.
    goTo(player, screen.name);
    return player.screenshot();
}

int run(int argc, char** argv) {
    Player::Options options;
    std::string size = "640x960";
    std::filesystem::path folder;
    std::vector<std::string> names;

    CLI::App app("Writes the screens of Dudezaru as FOLDER/NAME.png.", "dudezaru-screens");
    app.add_option("--screen", size, "The screen in pixels, WxH")->capture_default_str();
    app.add_option("--lang", options.facts.language, "The device's language code")
        ->capture_default_str();
    app.add_option("--seed", options.seed, "The seed of all chance")->capture_default_str();
    app.add_option("folder", folder)->required();
    app.add_option("names", names, "The screens; all of them otherwise");
    CLI11_PARSE(app, argc, argv);
    options.screen = ScreenSize::parse(size);
    if (names.empty()) {
        // With no names given, every entry of gameScreens is played, in its order.
        for (const GameScreen& screen : gameScreens()) {
            names.emplace_back(screen.name);
        }
    }

    std::filesystem::create_directories(folder);
    // Becomes 1 once any screen fails and stays so, while the remaining screens are still tried.
    int status = 0;
    for (const std::string& name : names) {
        try {
            // For the folder "shots" and the name "kitchen" this writes shots/kitchen.png. Only a
            // PlayError is caught, so any other exception ends the whole run.
            pictureOf(screenNamed(name), options).savePng(folder / (name + ".png"));
        } catch (const PlayError& fault) {
            std::cerr << "dudezaru-screens: " << name << " at " << size << ": " << fault.what()
                      << '\n';
            status = 1;
        }
    }
    return status;
}

} // namespace
} // namespace dudezaru

int main(int argc, char** argv) {
    return dudezaru::runProgram(dudezaru::run, argc, argv);
}
