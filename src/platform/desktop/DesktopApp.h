#pragma once

#include "platform/online/OnlineServices.h"

namespace dudezaru {

/// The platform on a Linux desktop: a window, a sound card, and the loop that feeds the game time
/// and input.
class DesktopApp {
public:
    struct Options {
        /// Empty for the user's data folder.
        std::filesystem::path data{};
        /// Empty for the system's.
        std::string language{};
        ScreenSize screen{};
        OnlineOptions online{};
    };

    /// Throws `std::runtime_error` if there is no display, or another game has the data folder.
    explicit DesktopApp(const Options& options);
    ~DesktopApp();

    Platform& platform();
    /// Until the window is closed or a signal ends the program. However it ends, the app goes to
    /// the background first.
    void run();

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

} // namespace dudezaru
