#pragma once

#include "platform/stage/DisplayList.h"
#include "platform/stage/Raster.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace dudezaru {

/// Pictures as pixels, at the sizes at which they show. It holds at most `limit()` bytes beyond
/// what the present frame needs, and drops the rasters that were longest unused.
class RasterCache {
public:
    /// `unit` is the number of pixels to a stage unit.
    RasterCache(const Rect& screen, double unit);
    ~RasterCache();

    /// A raster that is sharp at the size of `step`.
    std::shared_ptr<const Raster> exact(const PaintStep& step);
    /// One that is good enough while the size is changing, and serves many sizes.
    std::shared_ptr<const Raster> near(const PaintStep& step);
    /// Has the exact rasters of `steps` made on another thread, and their pictures readied for
    /// touches.
    void prepare(DisplayList steps);
    /// Before a frame: takes in what the other thread has made.
    void takePrepared();
    /// After a frame: drops what is too much, and the rasters of pictures that are gone.
    void tidy();

    /// True while the other thread has work.
    bool preparing() const { return unprepared_ > 0; }
    std::size_t bytes() const { return bytes_; }
    std::size_t limit() const { return limit_; }

private:
    struct Entry {
        std::weak_ptr<const Picture> picture;
        std::shared_ptr<const Raster> raster;
        std::uint64_t lastUsed;
    };

    template <class Fits>
    std::shared_ptr<const Raster> find(const PaintStep& step, const Rect& needed, Fits fits);
    std::shared_ptr<const Raster> keep(const std::shared_ptr<const Picture>& picture,
                                       std::shared_ptr<const Raster> raster);
    Rect neededPart(const PaintStep& step) const;
    Rect firstPart(const PaintStep& step) const;
    double screensAt(const Rect& part, Point scale) const;
    void work(const std::stop_token& stop);

    Rect screen_;
    double unit_;
    std::size_t limit_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    /// Of stand-ins drawn in this frame, in screens.
    double standIns_ = 0;
    std::unordered_multimap<const Picture*, Entry> entries_;

    std::mutex mutex_;
    std::condition_variable_any wanted_;
    std::deque<PaintStep> toPrepare_;
    std::atomic<int> unprepared_ = 0;
    std::vector<Entry> prepared_;
    std::jthread worker_;
};

} // namespace dudezaru
