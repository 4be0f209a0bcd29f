#include "platform/stage/RasterCache.h"

#include "platform/stage/Stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dudezaru {
namespace {

constexpr double kScreensKept = 11;
/// No raster is larger, in screens.
constexpr double kLargest = 8;
/// A picture wider than a backdrop is taken to scroll sideways.
constexpr double kWidestBackdrop = 900;
/// Of the stand-ins for pictures whose size changes, no more are drawn in a frame, in screens,
/// while an older one can stand in.
constexpr double kStandInsInAFrame = 0.05;
/// Drawn beyond the screen's edge, in stage units, for a picture that trembles.
constexpr double kMargin = 16;

Point scaleOf(const Matrix& matrix) {
    if (!matrix.flat()) {
        return {matrix.magnification(), matrix.magnification()};
    }
    return {std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d)};
}

bool same(Point one, Point other) {
    constexpr double kTolerance = 1e-4;
    return std::abs(one.x / other.x - 1) < kTolerance && std::abs(one.y / other.y - 1) < kTolerance;
}

} // namespace

RasterCache::RasterCache(const Rect& screen, double unit)
    : screen_(screen), unit_(unit),
      limit_(static_cast<std::size_t>(screen.area() * kScreensKept) * sizeof(std::uint32_t)) {}

RasterCache::~RasterCache() = default;

double RasterCache::screensAt(const Rect& part, Point scale) const {
    // A photo of a small detail must not make every picture count as huge.
    const double screen = std::max(screen_.area(), Stage::kWidth * Stage::kHeight * unit_ * unit_);
    return part.area() * scale.x * scale.y / screen;
}

Rect RasterCache::neededPart(const PaintStep& step) const {
    const Rect whole = step.picture->bounds();
    return step.matrix.flat() ? whole.intersected(step.matrix.inverse().map(screen_)) : whole;
}

/// Backdrops reach far beyond most screens, and most of them never move.
Rect RasterCache::firstPart(const PaintStep& step) const {
    const Rect whole = step.picture->bounds();
    const Point scale = scaleOf(step.matrix);
    const Rect needed = neededPart(step);
    if (screensAt(whole, scale) < 1 || needed.empty()) {
        return whole;
    }
    const Rect part = needed.grown(kMargin).intersected(whole);
    const Rect strip{whole.x, part.y, whole.width, part.height};
    const bool scrolls = whole.width * scale.x / unit_ > kWidestBackdrop;
    return scrolls && screensAt(strip, scale) < kLargest ? strip : part;
}

template <class Fits>
std::shared_ptr<const Raster> RasterCache::find(const PaintStep& step, const Rect& needed,
                                                Fits fits) {
    Entry* best = nullptr;
    const auto [first, last] = entries_.equal_range(step.picture.get());
    for (auto at = first; at != last; ++at) {
        Entry& entry = at->second;
        const Raster& raster = *entry.raster;
        if (!entry.picture.expired() && raster.current == step.current && fits(raster.scale) &&
            (needed.empty() || raster.part.covers(needed)) &&
            (best == nullptr || raster.scale.x > best->raster->scale.x)) {
            best = &entry;
        }
    }
    if (best == nullptr) {
        return nullptr;
    }
    best->lastUsed = frame_;
    return best->raster;
}

std::shared_ptr<const Raster> RasterCache::keep(const std::shared_ptr<const Picture>& picture,
                                                std::shared_ptr<const Raster> raster) {
    bytes_ += raster->bytes();
    entries_.emplace(picture.get(), Entry{picture, raster, frame_});
    return raster;
}

std::shared_ptr<const Raster> RasterCache::exact(const PaintStep& step) {
    const Point scale = scaleOf(step.matrix);
    const auto fits = [&](Point other) { return same(other, scale); };
    const Rect needed = neededPart(step);
    if (auto found = find(step, needed, fits)) {
        return found;
    }
    Rect part = firstPart(step);
    if (find(step, {}, fits)) {
        // The picture has moved out of its first part, and may well go on moving.
        const Rect whole = step.picture->bounds();
        part = screensAt(whole, scale) < kLargest
                   ? whole
                   : needed.grown(screen_.width / scale.x / 2).intersected(whole);
    }
    if (screensAt(part, scale) > kLargest) {
        return near(step);
    }
    return keep(step.picture, std::make_shared<Raster>(*step.picture, part, scale, step.current));
}

std::shared_ptr<const Raster> RasterCache::near(const PaintStep& step) {
    const Rect whole = step.picture->bounds();
    const double shown = step.matrix.magnification();
    // Drawing a large picture anew would stall the very motion that hides its softness.
    const bool large = screensAt(whole, {shown, shown}) > 0.3;
    const double most = std::sqrt(kLargest / screensAt(whole, {1, 1}));
    const double wanted = std::min(large ? std::min(shown, unit_) : shown, most);
    const double least = wanted * (large ? 0.6 : 0.85);
    const auto notLarger = [&](Point scale) { return std::max(scale.x, scale.y) <= 2.2 * shown; };
    const auto fits = [&](Point scale) {
        return std::min(scale.x, scale.y) >= least && notLarger(scale);
    };
    if (auto found = find(step, neededPart(step), fits)) {
        return found;
    }
    const double scale = std::min(unit_ * std::exp2(std::ceil(std::log2(wanted / unit_))), most);
    const double screens = screensAt(whole, {scale, scale});
    // A zoom changes the size of many pictures at once, and drawing all of them anew in one frame
    // would stall it. Past the first and a share of a screen, an older raster goes on standing in.
    if (step.soft && standIns_ > 0 && standIns_ + screens > kStandInsInAFrame) {
        if (auto found = find(step, neededPart(step), notLarger)) {
            return found;
        }
    }
    standIns_ += screens;
    return keep(step.picture,
                std::make_shared<Raster>(*step.picture, whole, Point{scale, scale}, step.current));
}

void RasterCache::prepare(DisplayList steps) {
    const std::lock_guard lock(mutex_);
    for (PaintStep& step : steps) {
        const auto fits = [&](Point scale) { return same(scale, scaleOf(step.matrix)); };
        const auto queued = [&](const PaintStep& other) {
            return other.picture == step.picture && fits(scaleOf(other.matrix));
        };
        if (!find(step, {}, fits) && std::none_of(toPrepare_.begin(), toPrepare_.end(), queued)) {
            toPrepare_.push_back(std::move(step));
            ++unprepared_;
        }
    }
    if (!worker_.joinable()) {
        worker_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
    }
    wanted_.notify_one();
}

void RasterCache::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wanted_.wait(lock, stop, [this] { return !toPrepare_.empty(); }) &&
           !stop.stop_requested()) {
        const PaintStep step = std::move(toPrepare_.front());
        toPrepare_.pop_front();
        lock.unlock();
        std::shared_ptr<const Raster> raster;
        try {
            const Rect part = firstPart(step);
            const Point scale = scaleOf(step.matrix);
            if (!part.empty() && screensAt(part, scale) < kLargest) {
                raster = std::make_shared<Raster>(*step.picture, part, scale, step.current);
            }
            // What is drawn ahead is about to show, and may then be touched at once.
            step.picture->prepareContains();
        } catch (const ArtError&) {
            // The game's thread meets the same fault when it draws the picture, and reports it.
        }
        lock.lock();
        --unprepared_;
        if (raster) {
            prepared_.push_back({step.picture, std::move(raster), 0});
        }
    }
}

void RasterCache::takePrepared() {
    const std::lock_guard lock(mutex_);
    for (Entry& entry : std::exchange(prepared_, {})) {
        if (const auto picture = entry.picture.lock()) {
            keep(picture, std::move(entry.raster));
        }
    }
}

void RasterCache::tidy() {
    const auto dropIf = [this](auto unwanted) {
        std::erase_if(entries_, [&](const auto& pair) {
            const bool goes = unwanted(pair.second);
            bytes_ -= goes ? pair.second.raster->bytes() : 0;
            return goes;
        });
    };
    dropIf([](const Entry& entry) { return entry.picture.expired(); });
    while (bytes_ > limit_) {
        std::uint64_t oldest = frame_;
        for (const auto& [picture, entry] : entries_) {
            oldest = std::min(oldest, entry.lastUsed);
        }
        if (oldest == frame_) {
            break;
        }
        dropIf([&](const Entry& entry) { return entry.lastUsed == oldest; });
    }
    ++frame_;
    standIns_ = 0;
}

} // namespace dudezaru
