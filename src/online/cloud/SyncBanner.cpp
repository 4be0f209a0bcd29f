/*
 * Brings the cloud banner to the `postoSync` spot of the topmost page and slides it away 3 seconds
 * after a check has ended. Position and visibility are kept apart, so the banner goes on being
 * placed while it is hidden.
 */
#include "online/cloud/SyncBanner.h"

#include "platform/stage/ClipWalk.h"

namespace dudezaru {
namespace {

constexpr double kShownY = 850;
constexpr double kAwayY = 1000;
constexpr Millis kSlide = 500ms;
constexpr Millis kStay = 3s;

} // namespace

SyncBanner::SyncBanner(const GameContext& game)
    : tweens_(game.tweens), root_(game.root), sync_(game.root["sync"]), targa_(sync_["targa"]),
      ritardo_(game.scheduler) {}

void SyncBanner::begin() {
    ritardo_.cancel();
    show(Look::Loading);
    comeUp(true);
}

void SyncBanner::end(Look look) {
    show(look);
    ritardo_.once(kStay, [this] { nascondiSync(); });
}

void SyncBanner::jumpIn() {
    // A slide still running would go on moving the banner after it has been placed.
    tweens_.stop(sync_);
    comeUp(false);
}

void SyncBanner::jumpOut() {
    ritardo_.cancel();
    tweens_.stop(sync_);
    sync_.setY(kAwayY);
    targa_.hide();
    up_ = false;
}

void SyncBanner::setVisible(bool visible) {
    visible_ = visible;
    updateVisibility();
}

void SyncBanner::setCovered(bool covered) {
    covered_ = covered;
    updateVisibility();
}

SyncBanner::OutOfSight::OutOfSight(SyncBanner& banner) : banner_(banner) {
    // A count and not a flag, so that the banner can return only when the last of several such
    // objects is gone.
    ++banner_.outOfSight_;
    banner_.updateVisibility();
}

SyncBanner::OutOfSight::~OutOfSight() {
    --banner_.outOfSight_;
    banner_.updateVisibility();
}

void SyncBanner::updateVisibility() {
    sync_.setVisible(visible_ && !covered_ && outOfSight_ == 0);
}

// A slide with `up_` set is on its way in and is led to the new place; one without it is on its
// way out and is cut short. A banner at rest in its place jumps to the new one.
void SyncBanner::follow(Clip* page) {
    const bool sliding = tweens_.running(sync_, Prop::Y);
    if (up_) {
        standAt(place(page), sliding);
    } else if (sliding) {
        jumpOut();
    }
}

void SyncBanner::show(Look look) {
    sync_.gotoAndStop(look);
    targa_.gotoAndStop(look);
}

void SyncBanner::comeUp(bool sliding) {
    targa_.show();
    up_ = true;
    standAt(place(), sliding);
}

void SyncBanner::nascondiSync() {
    // Cleared as the slide begins, so that follow() takes it for one on its way out.
    up_ = false;
    tweens_.to(sync_, Prop::Y, kAwayY, {.time = kSlide, .done = [this] { targa_.hide(); }});
}

SyncBanner::Place SyncBanner::place(Clip* coming) const {
    const auto at = [this](const Clip& spot) {
        return Place{root_.toLocal(spot.toStage({})), spot.scaleX()};
    };
    // The walk below is over clips on show, so a page still to be shown is asked for its spot
    // directly.
    if (Clip* spot = coming != nullptr ? coming->find("postoSync") : nullptr;
        spot != nullptr && !coming->onShow()) {
        return at(*spot);
    }
    Place place{{0, kShownY}, 1};
    // The pages are drawn one over the other, so the last spot met is on the topmost.
    ClipWalk::forEachOnShow(root_, [&](const Clip& clip) {
        if (clip.name() == "postoSync") {
            place = at(clip);
        }
    });
    return place;
}

void SyncBanner::standAt(const Place& place, bool sliding) {
    sync_.setX(place.corner.x);
    sync_.setScale(place.scale);
    if (sliding) {
        tweens_.to(sync_, Prop::Y, place.corner.y, {.time = kSlide});
    } else {
        sync_.setY(place.corner.y);
    }
}

} // namespace dudezaru
