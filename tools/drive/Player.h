#pragma once

#include "platform/headless/HeadlessDevice.h"
#include "state/GameContext.h"

namespace dudezaru {

class MainScene;

/// Something that a player could not do, such as touching what is covered.
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game on a headless device, by real input alone. The driver, the tests and the
/// benchmark all play through it. Paths are instance paths from the root; places are stage units.
class Player {
public:
    using Options = HeadlessDevice::Options;

    /// Starts the app.
    explicit Player(Options options = {});
    ~Player();

    // Time

    void wait(Millis span);
    /// Waits until `path` can be touched.
    void until(const std::string& path, Millis limit);
    /// Waits until `done`, which is asked after every frame.
    void until(const std::function<bool()>& done, Millis limit);
    /// Moves the wall clock and runs no timer.
    void skip(Millis span) { device_.skip(span); }

    // Input

    /// A place where a touch reaches `path`, if there is one.
    std::optional<Point> spotOn(const std::string& path);
    std::optional<Point> spotOn(Clip& target);
    /// The same, or a `PlayError` that says why there is none.
    Point reach(const std::string& path);

    void tap(const std::string& path) { tap(reach(path)); }
    void tap(Point point);
    void press(Point point);
    void move(Point point);
    void release();
    /// Moves the pressed finger in a straight line, a step at each frame.
    void slide(Point to, int steps);
    /// Picks `path` up, carries it until its position is `to`, and lets go.
    void drag(const std::string& path, Point to);
    void swipe(const std::string& path, Direction direction);
    void key(KeyPress key);
    /// Replaces the text of the input field on show.
    void type(const std::string& text);
    void accelerate(Acceleration reading);

    // Lifecycle

    void background() { platform_->setActive(false); }
    void foreground() { platform_->setActive(true); }
    /// Ends the app without warning and starts it again.
    void restart();
    /// Fires when `restart` is about to end the app.
    Signal<> ending;

    // What can be seen. All of it is made anew by `restart`.

    const GameContext& game() const;
    Platform& platform() const { return *platform_; }
    SaveRecord& sho() const { return game().sho; }
    Clip& root() const { return game().root; }
    /// Throws if there is no such clip.
    Clip& clip(const std::string& path) const { return root()[path]; }
    /// True if `path` exists and is visible with all around it.
    bool sees(const std::string& path) const;
    Image screenshot() const;

    HeadlessDevice& device() { return device_; }
    /// What the device was asked for since the last call to this or to `soundsPlayed`.
    std::vector<Request> requests() { return device_.log.take(); }
    std::vector<std::string> soundsPlayed();

    /// Has time pass frame by frame, with a call after each; `{}` ends that.
    void watchFrames(std::function<void()> watcher) { watcher_ = std::move(watcher); }

private:
    Stage& stageInFront() const;

    HeadlessDevice device_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<MainScene> scene_;
    std::function<void()> watcher_;
};

} // namespace dudezaru
