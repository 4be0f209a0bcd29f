/*
 * Runs the game against services that write down sounds, notifications and device requests instead
 * of carrying them out. The log, the wall time and the locked data folder belong to
 * `HeadlessDevice` and carry over from one `boot` to the next. The services of a platform hold
 * references to that log and time, so the device must outlive its platforms. In the foreground the
 * wall time follows the game's scheduler; in the background `advance` moves it directly.
 */
#include "platform/headless/HeadlessDevice.h"

#include <cmath>

namespace dudezaru {
namespace {

class VirtualClock final : public WallClock {
public:
    /// Moves `time` along with the game's clock.
    VirtualClock(double& time, Scheduler& scheduler) : time_(time) {
        following_ = scheduler.moved.connect([this, &scheduler] {
            // Adds only what has passed since the last signal: at 100 and then 250 ms, it adds 100
            // and then 150.
            time_ += (scheduler.now() - std::exchange(followedTo_, scheduler.now())).count();
        });
    }

    // Rounded on reading alone, so that fractions of a millisecond still add up in `time_`.
    double now() const override { return std::round(time_); }

private:
    double& time_;
    Millis followedTo_{};
    ScopedConnection following_;
};

class NotedAudio final : public Audio {
public:
    NotedAudio(RequestLog& log, std::filesystem::path folder)
        : log_(log), folder_(std::move(folder)) {}

    void stopAll() override {
        log_.add("stopAllSounds");
        playing_.clear();
    }

private:
    void start(std::uint64_t id, std::string_view name, int times) override {
        const std::string sound(name);
        if (!std::filesystem::exists(folder_ / (sound + ".ogg"))) {
            // Unlike the mixer, which logs a warning and stays silent, this breaks off the call
            // with an exception.
            throw std::runtime_error("the sound " + sound + " has no file");
        }
        log_.add("sound", {{"name", sound}, {"times", times}});
        // No sound ever ends here, so the old ones that play once are taken to have.
        constexpr std::uint64_t kRemembered = 64;
        // At id 100, single plays up to id 35 are forgotten, so a late stop of one is not noted;
        // repeated ones stay until stopped.
        std::erase_if(playing_, [&](const auto& entry) {
            return entry.second.times == 1 && entry.first + kRemembered < id;
        });
        playing_[id] = {sound, times};
    }

    void stop(std::uint64_t id) override {
        if (const auto stopped = playing_.extract(id)) {
            log_.add("stopSound", {{"name", stopped.mapped().name}});
        }
    }

    /// Only the ends of a fade are noted.
    void setVolume(std::uint64_t id, double volume) override {
        const auto sound = playing_.find(id);
        // The exchange stores each step, noted or not: from the initial 1, the steps 0.5, 0, 0
        // note a single 0.
        if (sound != playing_.end() && std::exchange(sound->second.volume, volume) != volume &&
            (volume == 0 || volume == 1)) {
            log_.add("volume", {{"name", sound->second.name}, {"volume", volume}});
        }
    }

    struct Playing {
        std::string name;
        int times;
        double volume = 1;
    };

    RequestLog& log_;
    std::filesystem::path folder_;
    std::map<std::uint64_t, Playing> playing_;
};

class NotedNotifications final : public Notifications {
public:
    explicit NotedNotifications(RequestLog& log) : log_(log) {}

    // Not noted by itself; the name goes along with each notification scheduled after it.
    void setChannel(const std::string& name) override { channel_ = name; }
    void cancelAll() override { log_.add("cancelNotifications"); }
    void schedule(const Notification& notification) override {
        log_.add("notification", {{"id", notification.id},
                                  {"channel", channel_},
                                  {"alert", notification.alert},
                                  {"title", notification.title},
                                  {"body", notification.body},
                                  {"sound", notification.sound},
                                  {"delay", static_cast<double>(notification.delay.count())}});
    }

private:
    RequestLog& log_;
    std::string channel_;
};

class NotedDevice final : public Device {
public:
    explicit NotedDevice(RequestLog& log) : log_(log) {}

    void openUrl(const std::string& url) override {
        if (!url.empty()) {
            log_.add("url", {{"url", url}});
        }
    }
    void vibrate(Millis time) override { log_.add("vibration", {{"time", time.count()}}); }
    void keepAwake() override { log_.add("keepAwake"); }

private:
    RequestLog& log_;
};

} // namespace

// An empty `data` is replaced by the temporary folder's path before the lock takes it, so
// `options` tells the folder in use. `temporary_` must stay declared before `lock_`: it has to
// exist by then, and it outlasts the lock on destruction.
HeadlessDevice::HeadlessDevice(Options options)
    : options_(std::move(options)),
      lock_(options_.data.empty() ? options_.data = temporary_.emplace().path() : options_.data),
      wallTime_(options_.now) {}

std::unique_ptr<Platform> HeadlessDevice::boot() {
    // Each run draws other numbers, as on a real device.
    constexpr std::uint64_t kSeedStep = 0x9E3779B97F4A7C15;
    // `boots_` is 0 for the first run, which gets the seed itself. Later seeds wrap around in 64
    // bits, and the same starting seed gives the same series.
    auto platform = std::make_unique<Platform>(Platform::Setup{
        .facts = options_.facts,
        .screen = options_.screen,
        .assetFolder = assetFolder(),
        .dataFolder = options_.data,
        .seed = options_.seed + kSeedStep * boots_++,
    });
    platform->clock = std::make_unique<VirtualClock>(wallTime_, platform->scheduler);
    platform->audio = std::make_unique<NotedAudio>(log, assetFolder() / "sound");
    platform->notifications = std::make_unique<NotedNotifications>(log);
    platform->device = std::make_unique<NotedDevice>(log);
    addHeadlessOnlineServices(*platform, options_.login, options_.online, log);
    return platform;
}

void HeadlessDevice::advance(Platform& platform, Millis span) {
    // An active game moves the wall clock through `VirtualClock`; skipping then as well would
    // count the span twice.
    if (!platform.active()) {
        skip(span);
    }
    platform.advance(span);
}

} // namespace dudezaru
