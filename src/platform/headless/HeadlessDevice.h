#pragma once

#include "platform/FolderLock.h"
#include "platform/Folders.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessOnline.h"

namespace dudezaru {

/// A device with no window and a virtual clock. It notes what it is asked for, and outlives the
/// runs of the app on it.
class HeadlessDevice {
public:
    struct Options {
        /// Empty for a temporary folder.
        std::filesystem::path data{};
        std::uint64_t seed = 1;
        DeviceFacts facts{};
        ScreenSize screen{};
        /// The wall clock at the start, in milliseconds since 1970: a Monday in 2026, 10:00 UTC.
        double now = 1'772'445'600'000;
        LoginAnswer login = LoginAnswer::Cancel;
        OnlineOptions online{};
    };

    explicit HeadlessDevice(Options options);

    /// The platform for a new run of the app. The one before must have been destroyed.
    std::unique_ptr<Platform> boot();
    /// Lets `span` pass on the wall clock, and in the game unless it is in the background.
    void advance(Platform& platform, Millis span);
    /// Moves only the wall clock, either way.
    void skip(Millis span) { wallTime_ += span.count(); }

    const Options& options() const { return options_; }

    RequestLog log;

private:
    Options options_;
    std::optional<TemporaryFolder> temporary_;
    FolderLock lock_;
    double wallTime_;
    std::uint64_t boots_ = 0;
};

} // namespace dudezaru
