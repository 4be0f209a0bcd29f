/*
 * Keeps the clip tree, the view of it and the clock of its timelines. One shared ticker advances
 * the playing clips a frame at a time, and `pose` fills in the moments between ticks. Changes to
 * the root, anchor, colour or perspective raise the revision. `open` must come before `clipAt` or
 * `pose`, which use the root unchecked.
 */
#include "platform/stage/Stage.h"

#include "platform/stage/ClipWalk.h"
#include "platform/stage/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dudezaru {

Stage::Stage(Scheduler& scheduler, ArtLibrary& art, ScreenSize screen)
    : scheduler_(scheduler), art_(art), screen_(screen), ticker_(scheduler) {}

Stage::~Stage() = default;

Clip& Stage::open(std::string_view file) {
    root_ = make(file, nullptr);
    ++revision_;
    return *root_;
}

std::unique_ptr<Clip> Stage::make(std::string_view file, Clip* parent) {
    auto clip = std::make_unique<Clip>(*this, parent, nullptr, art_.symbol(file));
    std::vector<Clip*> children;
    clip->fill(children, 0);
    return clip;
}

double Stage::extraHeight() const {
    return view().height - kHeight;
}

Rect Stage::view() const {
    const double width = std::max(kWidth, kHeight * screen_.width / screen_.height);
    const double height = std::max(kHeight, kWidth * screen_.height / screen_.width);
    // On 1080 × 2340 the view is 640 wide and about 1386.7 high. `Bottom` starts it at y = -426.7,
    // so all the extra height lies above the stage, and `Centre` at -213.3.
    return {anchor_ == Anchor::Left ? 0 : (kWidth - width) / 2,
            (kHeight - height) / (anchor_ == Anchor::Bottom ? 1 : 2), width, height};
}

void Stage::setAnchor(Anchor anchor) {
    anchor_ = anchor;
    ++revision_;
}

void Stage::setColor(Color color) {
    color_ = color;
    ++revision_;
}

void Stage::setPerspective(double fieldOfViewDegrees, Point centre) {
    // Dividing by 360 halves the angle as it turns into radians. A field of 90 degrees gives 320 /
    // tan 45° = 320.
    focalLength_ = kWidth / 2 / std::tan(fieldOfViewDegrees * std::numbers::pi / 360);
    vanishingPoint_ = centre;
    ++revision_;
}

Matrix Stage::project(const Matrix& outer, const Plane& plane) const {
    // Seen from the vanishing point, whatever lies at depth z is smaller by 1 + z / focal length.
    Matrix seen = Matrix::translation(-vanishingPoint_.x, -vanishingPoint_.y) * outer *
                  Matrix{plane.xAxis.x, plane.xAxis.y,  plane.yAxis.x,
                         plane.yAxis.y, plane.origin.x, plane.origin.y};
    // These three sums add depth / focal length to the divisor at each point of the plane. Where
    // it was 1, a depth of one focal length makes it 2, and things show at half size.
    seen.px += plane.xAxis.z / focalLength_;
    seen.py += plane.yAxis.z / focalLength_;
    seen.pw += plane.origin.z / focalLength_;
    return Matrix::translation(vanishingPoint_.x, vanishingPoint_.y) * seen;
}

Image Stage::capture(const Rect& area, double scale) {
    return photograph(*this, area, scale, 0xFFFFFF);
}

Clip* Stage::clipAt(Point point) {
    // The hit test must see the clips where they are now, not where the last frame left them.
    pose();
    return ClipWalk::hit(*root_, point);
}

bool Stage::pose() {
    // Half a frame after a tick this is 0.5. The cap holds a late tick at the next key frame
    // instead of overshooting it.
    return root_->pose(std::min((scheduler_.now() - lastTick_) / kTimelineFrame, 1.0), false);
}

void Stage::startPlaying(Clip& clip) {
    // A second entry would advance the clip twice in a tick.
    if (std::none_of(playing_.begin(), playing_.end(),
                     [&](const ClipRef& other) { return other.get() == &clip; })) {
        playing_.emplace_back(clip);
    }
    // A clip that joins a running ticker must not reset `lastTick_`, or the others would jump back
    // between key frames.
    if (!ticker_.pending()) {
        lastTick_ = scheduler_.now();
        ticker_.every(kTimelineFrame, [this] { tick(); });
    }
}

void Stage::tick() {
    lastTick_ = scheduler_.now();
    // A clip that a script starts during this tick takes its first step at the next.
    for (const auto playing = playing_; const ClipRef& clip : playing) {
        // A script run by an earlier clip may have stopped or destroyed this one.
        if (clip && clip->playing()) {
            clip->advance();
        }
    }
    // Works on the live list, so clips started during the loop stay and keep the ticker running.
    std::erase_if(playing_, [](const ClipRef& clip) { return !clip || !clip->playing(); });
    if (playing_.empty()) {
        ticker_.cancel();
    }
}

} // namespace dudezaru
