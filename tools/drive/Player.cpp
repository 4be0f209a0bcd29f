/*
 * Drives the app as a player would: it finds a place on a clip where a touch lands, then sends
 * presses, moves and releases to the stage while game time runs on. `spotOn` searches for the
 * place, and `reach` turns a failed search into a `PlayError` that says why. Gestures press first,
 * slide one step per display frame and release last. The `until` calls and `slide` pass time
 * through `wait`, so a watcher sees their frames too. The scene is built on the platform, and
 * `restart` replaces both.
 */
#include "drive/Player.h"

#include "platform/stage/Painter.h"
#include "shell/MainScene.h"

#include <algorithm>
#include <cmath>

namespace dudezaru {
namespace {

/// Places spread over `area`, those near its middle first.
std::vector<Point> placesIn(const Rect& area) {
    constexpr int kReach = 8;
    std::vector<std::pair<int, int>> cells;
    for (int row = -kReach; row <= kReach; ++row) {
        for (int column = -kReach; column <= kReach; ++column) {
            cells.emplace_back(column, row);
        }
    }
    // The middle cell has distance 0 and comes first; the stable sort keeps equally distant cells
    // in row order, so a search tries the 289 places in the same order each time.
    std::stable_sort(cells.begin(), cells.end(), [](const auto& one, const auto& other) {
        return std::hypot(one.first, one.second) < std::hypot(other.first, other.second);
    });
    std::vector<Point> places;
    places.reserve(cells.size());
    for (const auto& [column, row] : cells) {
        // On a grid of halves, so that a clip carried from here arrives at exact coordinates.
        const Point exact = area.centre() + Point{column * area.width / (2 * kReach + 1),
                                                  row * area.height / (2 * kReach + 1)};
        places.push_back({std::round(exact.x * 2) / 2, std::round(exact.y * 2) / 2});
    }
    return places;
}

} // namespace

Player::Player(Options options) : device_(std::move(options)) {
    restart();
}

Player::~Player() = default;

void Player::restart() {
    // Listeners are told while the old scene and platform still stand. The scene then goes before
    // the platform it was built on.
    ending();
    scene_.reset();
    platform_.reset();
    platform_ = device_.boot();
    scene_ = std::make_unique<MainScene>(*platform_);
}

const GameContext& Player::game() const {
    return scene_->context();
}

void Player::wait(Millis span) {
    if (!watcher_) {
        device_.advance(*platform_, span);
        return;
    }
    // Two and a half frames make two whole steps and a half one, with three calls of the watcher.
    // A rest of up to 1us, as rounding may leave, is dropped instead of costing another step and
    // call.
    for (; span > 1us; span -= kDisplayFrame) {
        device_.advance(*platform_, std::min(span, kDisplayFrame));
        watcher_();
    }
}

void Player::until(const std::function<bool()>& done, Millis limit) {
    // The condition is tested before the first wait and once more when the time is used up, so
    // even a limit of 0 tests it once.
    for (Millis left = limit; !done(); left -= kDisplayFrame) {
        if (left <= Millis{}) {
            throw PlayError("it did not happen within " +
                            std::to_string(std::lround(limit.count())) + " ms");
        }
        wait(std::min(left, kDisplayFrame));
    }
}

void Player::until(const std::string& path, Millis limit) {
    // A covered clip takes hundreds of hit tests to rule out, so it is not tried at every frame.
    constexpr Millis kStep = 3 * kDisplayFrame;
    for (Millis left = limit; left > Millis{} && !spotOn(path); left -= kStep) {
        wait(std::min(left, kStep));
    }
    // Searches once more, so that a clip still out of reach at the limit throws with the reason.
    reach(path);
}

std::optional<Point> Player::spotOn(const std::string& path) {
    Clip* target = root().find(path);
    return target != nullptr ? spotOn(*target) : std::nullopt;
}

std::optional<Point> Player::spotOn(Clip& target) {
    Stage& stage = platform_->stage;
    stage.pose();
    const Rect area = target.onShow() ? target.bounds().intersected(stage.view()) : Rect{};
    if (area.empty()) {
        return std::nullopt;
    }
    // Best is a place that no button inside the target takes for itself.
    std::optional<Point> onInnerButton;
    for (const Point place : placesIn(area)) {
        bool taken = false;
        // Climbs from the clip that was hit through its parents. A listener met before the target
        // takes the touch for itself; if the climb never meets the target, something else covers
        // it at this place.
        for (Clip* hit = stage.clipAt(place); hit != nullptr; hit = hit->parent()) {
            if (hit == &target && !taken) {
                return place;
            }
            if (hit == &target && !onInnerButton) {
                onInnerButton = place;
            }
            taken = taken || hit->listens();
        }
    }
    return onInnerButton;
}

Point Player::reach(const std::string& path) {
    if (const auto spot = spotOn(path)) {
        return *spot;
    }
    // The conditions of `spotOn` are tested again one at a time, in the same order, to name the
    // one that failed. Once they all pass, only a cover is left to blame.
    const Clip* target = root().find(path);
    if (target == nullptr) {
        throw PlayError("there is no clip " + path);
    }
    if (!target->onShow()) {
        throw PlayError(path + " is hidden");
    }
    const Rect area = target->bounds().intersected(platform_->stage.view());
    if (area.empty()) {
        throw PlayError(path + " is off the screen or shows nothing");
    }
    const Clip* cover = platform_->stage.clipAt(area.centre());
    throw PlayError(path + " is covered" + (cover != nullptr ? " by " + cover->path() : ""));
}

Stage& Player::stageInFront() const {
    if (!platform_->active()) {
        throw PlayError("the app is in the background");
    }
    return platform_->stage;
}

void Player::tap(Point point) {
    press(point);
    release();
}

void Player::press(Point point) {
    // Rounding to halves can move a spot by up to 0.25, so one just past the edge of the view is
    // still let through.
    if (!stageInFront().view().grown(0.5).contains(point)) {
        throw PlayError("that place is off the screen");
    }
    stageInFront().touch.press(point);
}

void Player::move(Point point) {
    stageInFront().touch.move(point);
}

void Player::release() {
    stageInFront().touch.release();
}

void Player::slide(Point to, int steps) {
    const Point from = platform_->stage.touch.finger();
    for (int step = 1; step <= steps; ++step) {
        const double part = static_cast<double>(step) / steps;
        // The frame passes before the move, so the last move lands exactly on `to` and no frame
        // comes between it and the caller's release.
        wait(kDisplayFrame);
        move({std::lerp(from.x, to.x, part), std::lerp(from.y, to.y, part)});
    }
}

void Player::drag(const std::string& path, Point to) {
    constexpr int kSteps = 12;
    const Point spot = reach(path);
    // Held as a reference that can be tested, since the press may do away with the clip.
    const ClipRef carried = clip(path);
    press(spot);
    if (!carried) {
        throw PlayError(path + " went away when it was pressed");
    }
    // Reckoned after the press, which may itself move the clip.
    const Clip& around = *carried->parent();
    // `to` is in the coordinates of the clip's parent, the finger in those of the stage. Moving
    // the finger by the difference keeps its offset on the clip: with an unscaled parent, a clip
    // at 100 held at 110 and sent to 300 ends with the finger at 310.
    const Point way = around.toStage(to) - around.toStage(carried->position());
    slide(spot + way, kSteps);
    release();
}

void Player::swipe(const std::string& path, Direction direction) {
    constexpr double kLength = 120;
    constexpr int kSteps = 5;
    // Up and left are negative, as y grows downwards. The finger covers 120 in five frames, 24 in
    // each.
    const double length =
        direction == Direction::Left || direction == Direction::Up ? -kLength : kLength;
    const bool sideways = direction == Direction::Left || direction == Direction::Right;
    const Point spot = reach(path);
    press(spot);
    slide(spot + (sideways ? Point{length, 0} : Point{0, length}), kSteps);
    release();
}

void Player::key(KeyPress key) {
    stageInFront().keyPressed(key);
}

void Player::type(const std::string& text) {
    if (stageInFront().typing.field() == nullptr) {
        throw PlayError("no input field is on show");
    }
    stageInFront().typing.replaceAll(text);
}

void Player::accelerate(Acceleration reading) {
    // A reading in the background is dropped without a word, whereas touches and keys throw there.
    if (platform_->active()) {
        platform_->accelerometer(reading);
    }
}

bool Player::sees(const std::string& path) const {
    const Clip* target = root().find(path);
    // Being on show is not being in reach: a clip that is covered or off the screen can pass here
    // and still fail in `reach`.
    return target != nullptr && target->onShow();
}

Image Player::screenshot() const {
    Stage& stage = platform_->stage;
    // The scale is screen pixels per stage unit: a view 640 wide on a screen of 1280 is taken at
    // 2.
    return photograph(stage, stage.view(), stage.screen().width / stage.view().width,
                      stage.color());
}

std::vector<std::string> Player::soundsPlayed() {
    std::vector<std::string> names;
    for (const Request& request : requests()) {
        if (request.kind == "sound") {
            // Names keep the order of the requests, and a sound requested twice is listed twice.
            names.push_back(request.text("name"));
        }
    }
    return names;
}

} // namespace dudezaru
