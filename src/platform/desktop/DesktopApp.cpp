/*
 * Runs the game in one loop that sleeps until input, a timer or a frame is due, passes the elapsed
 * time to the platform, handles the waiting events and then paints. Window events move the app
 * between foreground and background; in the background, due reminders are shown in place of
 * frames. Real time is kept apart from the scheduler's game time, which stands still in the
 * background, and advancedTo_ ties the two together.
 */
#include "platform/desktop/DesktopApp.h"

#include "platform/FolderLock.h"
#include "platform/Folders.h"
#include "platform/Log.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/SoundCard.h"
#include "platform/stage/Symbol.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <ctime>

namespace dudezaru {
namespace {

/// A stall of more than twice this, as on a suspended machine, is not made up in game time.
constexpr Millis kLongestSleep = 1s;

// A steady clock, so that setting the system's time neither skips nor repeats game time.
Millis realTime() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

/// The time that the game's thread has worked, as the benchmark counts it.
Millis workTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

Platform::Setup setupFor(const DesktopApp::Options& options) {
    return {
        .facts = {.language = options.language.empty() ? DesktopDevice::systemLanguage()
                                                       : languageCode(options.language)},
        .screen = options.screen,
        .assetFolder = assetFolder(),
        .dataFolder = options.data.empty() ? userDataFolder() : options.data,
        .seed = std::random_device()(),
    };
}

/// The icon is one picture, 128 units square.
Image iconFrom(ArtLibrary& art) {
    return art.symbol("icon.svg")->layers.at(0).picture->rasterise({0, 0, 128, 128}, {1, 1}, 0);
}

/// Gives `slot` a new service, and returns it by its own type.
template <class Service, class Interface, class... Arguments>
Service& install(std::unique_ptr<Interface>& slot, Arguments&&... arguments) {
    slot = std::make_unique<Service>(std::forward<Arguments>(arguments)...);
    return static_cast<Service&>(*slot);
}

} // namespace

// Members are built in the order of their declaration: the platform, then the folder lock, then
// the window, so a second game fails before it makes a window. They go in reverse, so the sound
// card is gone before the platform drops the mixer that it was given.
class DesktopApp::Loop {
public:
    // The clock is installed while the arguments for the notifications are evaluated, so it exists
    // when they take their reference. Platform declares it before them, so it also outlives them.
    explicit Loop(const Options& options)
        : platform(setupFor(options)), lock_(platform.dataFolder), window_(platform.stage),
          input_(platform, window_),
          mixer_(install<Mixer>(platform.audio, assetFolder() / "sound")),
          notifications_(install<DesktopNotifications>(
              platform.notifications, install<SystemClock>(platform.clock), assetFolder())) {
        install<DesktopDevice>(platform.device);
        addDesktopOnlineServices(platform, options.online);
    }

    void run() {
        // The first frame comes before all that can wait.
        window_.present();
        log::debug("the first frame is on the screen");
        window_.setIcon(iconFrom(platform.art));
        soundCard_.emplace(mixer_);
        DesktopDevice::findHardware();

        // Counting starts here, so that the time spent on starting up is not passed to the game.
        advancedTo_ = realTime();
        while (!quit_) {
            SDL_Event event;
            // Rounded up: a wait of 0.4 ms cut to 0 would have the loop spin until the moment
            // came.
            bool more =
                SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(rest().count()))) != 0;
            // Comes before the events, so that input meets timers and tweens that are up to date.
            advance();
            for (; more; more = SDL_PollEvent(&event) != 0) {
                handle(event);
            }
            if (platform.active()) {
                showFrame();
            } else {
                // The wait in the background is at most kLongestSleep, which bounds how late this
                // check comes.
                notifications_.showDue();
            }
        }
    }

    Platform platform;

private:
    /// How long there is nothing to do but wait for input.
    Millis rest() const {
        if (!platform.active()) {
            return kLongestSleep;
        }
        const Millis now = realTime();
        Millis wake = now + kLongestSleep;
        if (window_.restless() || platform.tweens.moving() || input_.unsettled()) {
            wake = nextFrame_;
        } else if (const auto due = platform.scheduler.nextDue()) {
            // Turns a due time in game time into real time. With advancedTo_ at 5000, the
            // scheduler at 3000 and a timer due at 3200, the loop wakes at 5200, or at the next
            // frame if that is later.
            wake = std::max(nextFrame_, advancedTo_ + *due - platform.scheduler.now());
        }
        // A moment already past gives 0. SDL would take a timeout of -1 as a wait without end.
        return std::clamp(wake - now, Millis{}, kLongestSleep);
    }

    void advance() {
        const Millis now = realTime();
        // advancedTo_ moves to now even if the span is cut short, so lost time is not caught up
        // later: after a stall of 10 s the game moves on by 2 s.
        platform.advance(std::min(now - std::exchange(advancedTo_, now), 2 * kLongestSleep));
    }

    void showFrame() {
        // Input can wake the loop early; its effect is then painted when the frame is due.
        if (advancedTo_ < nextFrame_) {
            return;
        }
        // If less than a frame late, the next one is counted from the plan, so that small delays
        // do not add up; otherwise from now, so that missed frames do not follow in a burst. With
        // frames of 10 ms and one planned at 100, painting at 104 plans 110, and painting at 125
        // plans 135.
        const bool onTime = advancedTo_ < nextFrame_ + kDisplayFrame;
        nextFrame_ = (onTime ? nextFrame_ : advancedTo_) + kDisplayFrame;
        input_.settle();
        window_.present();
        if (log::tracing()) {
            // All that the thread did since the frame before: input, timers and painting.
            const Millis worked = workTime();
            log::trace("frame: " +
                       std::to_string((worked - std::exchange(worked_, worked)).count()) + " ms");
        }
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            quit_ = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            handle(event.window);
        } else if (platform.active()) {
            input_.handle(event);
        }
    }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            platform.setActive(false);
            // Even a paused device keeps a thread awake.
            soundCard_.reset();
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // One return to the screen may bring several of these events, but the card is opened
            // once, and before the listeners of activated run.
            if (!soundCard_) {
                soundCard_.emplace(mixer_);
            }
            platform.setActive(true);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window_.resized();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            window_.exposed();
            break;
        default:
            break;
        }
    }

    FolderLock lock_;
    Window window_;
    DesktopInput input_;
    Mixer& mixer_;
    DesktopNotifications& notifications_;
    // Empty until the first frame is shown, and while the app is in the background.
    std::optional<SoundCard> soundCard_;

    // The real time up to which the game has been advanced.
    Millis advancedTo_{};
    // The earliest real time at which the next frame may be painted.
    Millis nextFrame_{};
    Millis worked_{};
    bool quit_ = false;
};

DesktopApp::DesktopApp(const Options& options) {
    // SDL turns these two into a request to quit, unless whoever started us had them ignored.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    loop_ = std::make_unique<Loop>(options);
}

DesktopApp::~DesktopApp() = default;

Platform& DesktopApp::platform() {
    return loop_->platform;
}

// On both ways out the deactivated listeners run while the platform and its services still exist.
// If the window was already minimised they have run, and setActive does nothing.
void DesktopApp::run() {
    try {
        loop_->run();
    } catch (const std::exception&) {
        platform().setActive(false);
        throw;
    }
    platform().setActive(false);
}

} // namespace dudezaru
