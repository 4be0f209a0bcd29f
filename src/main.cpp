/*
 * Reads the command line into the options of the desktop app, then builds the app and its main
 * scene and runs the app. The parser writes straight into the option variables, so an option left
 * out keeps what its variable held before.
 */
#include "platform/Program.h"
#include "platform/desktop/DesktopApp.h"
#include "shell/MainScene.h"

#include <CLI/CLI.hpp>

namespace dudezaru {
namespace {

int run(int argc, char** argv) {
    DesktopApp::Options options;
    std::string size = "640x960";

    CLI::App command("Dudezaru, a virtual-pet game.", "dudezaru");
    command.set_version_flag("--version", "Dudezaru " DUDEZARU_VERSION);
    command
        .add_option("--data", options.data,
                    "The folder of the save; ~/.local/share/dudezaru otherwise")
        ->type_name("DIR");
    command
        .add_option("--lang", options.language,
                    "A language such as it or zh-TW; the system's otherwise")
        ->type_name("CODE");
    command.add_option("--size", size, "The size of the window")
        ->type_name("WxH")
        ->capture_default_str();
    command
        .add_option("--server", options.online.server,
                    "The web server; one inside the game otherwise")
        ->type_name("URL");
    command
        .add_option("--camera", options.online.camera,
                    "A GStreamer source for selfies; the first camera otherwise")
        ->type_name("SOURCE");
    // The macro returns from run() with the parser's exit code on a bad argument, and also for
    // --help and --version, so no app is built then.
    CLI11_PARSE(command, argc, argv);
    options.screen = ScreenSize::parse(size);

    DesktopApp app(options);
    // Named so that it lasts through run(), and declared after the app so that it is destroyed
    // first.
    const MainScene scene(app.platform());
    app.run();
    return 0;
}

} // namespace
} // namespace dudezaru

int main(int argc, char** argv) {
    return dudezaru::runProgram(dudezaru::run, argc, argv);
}
