// dudezaru-drive: plays the game from a script, with no window and on a virtual clock.

#include "drive/Script.h"
#include "platform/Program.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

namespace dudezaru {
namespace {

// Turns the command line into Player::Options, then hands the player and the script to runScript.
// A PlayError is not caught here, so it leaves this function; 0 means that the whole script ran.
int run(int argc, char** argv) {
    Player::Options options;
    std::string screen = "640x960";
    std::string platform = "android";
    std::string login = "cancel";
    std::string file;
    const std::map<std::string, LoginAnswer> logins{{"accept", LoginAnswer::Accept},
                                                    {"cancel", LoginAnswer::Cancel},
                                                    {"error", LoginAnswer::Error},
                                                    {"absent", LoginAnswer::Absent},
                                                    {"local", LoginAnswer::Local}};

    CLI::App app("Plays Dudezaru from a script, with no window and on a virtual clock.",
                 "dudezaru-drive");
    app.add_option("--data", options.data, "The data folder; a temporary one otherwise");
    app.add_option("--seed", options.seed, "The seed of all chance")->capture_default_str();
    app.add_option("--lang", options.facts.language, "The device's language code")
        ->capture_default_str();
    app.add_option("--screen", screen, "The screen in pixels, WxH")->capture_default_str();
    app.add_option("--platform", platform)
        ->check(CLI::IsMember({"android", "ios"}))
        ->capture_default_str();
    app.add_option("--now", options.now, "The wall clock, in milliseconds since 1970");
    // Given a map, IsMember compares with its keys, so the same table limits the input and later
    // translates it.
    app.add_option("--login", login, "How the social network answers")
        ->check(CLI::IsMember(logins))
        ->capture_default_str();
    app.add_option("--server", options.online.server,
                   "The web server; one inside the game otherwise");
    app.add_option("--camera", options.online.camera,
                   "A GStreamer source; a camera that gives no picture otherwise");
    app.add_option("file", file, "The script; standard input otherwise")->check(CLI::ExistingFile);
    // On a bad argument or a call for help this macro returns from run with CLI11's exit code, so
    // no player is made.
    CLI11_PARSE(app, argc, argv);
    // The screen, platform and login are plain strings until parsing has filled them, so they are
    // converted only here, before the player takes the options.
    options.screen = ScreenSize::parse(screen);
    options.facts.iOS = platform == "ios";
    options.login = logins.at(login);

    // Without a file argument the name is empty and this stream fails to open, which does no harm
    // because std::cin is read instead.
    std::ifstream script(file);
    Player player(options);
    runScript(player, file.empty() ? std::cin : script, std::cout);
    return 0;
}

} // namespace
} // namespace dudezaru

int main(int argc, char** argv) {
    return dudezaru::runProgram(dudezaru::run, argc, argv);
}
