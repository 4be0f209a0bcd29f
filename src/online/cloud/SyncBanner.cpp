#include "online/cloud/SyncBanner.h"

namespace dudezaru {
namespace {

constexpr double kShownY = 850;
constexpr double kAwayY = 1000;
constexpr Millis kSlide = 500ms;
constexpr Millis kStay = 3s;

} // namespace

SyncBanner::SyncBanner(const GameContext& game)
    : tweens_(game.tweens), sync_(game.root["sync"]), targa_(sync_["targa"]),
      ritardo_(game.scheduler) {}

void SyncBanner::begin() {
    ritardo_.cancel();
    show(Look::Loading);
    targa_.show();
    tweens_.to(sync_, Prop::Y, kShownY, {.time = kSlide});
}

void SyncBanner::end(Look look) {
    show(look);
    ritardo_.once(kStay, [this] { nascondiSync(); });
}

void SyncBanner::jumpIn() {
    tweens_.stop(sync_);
    sync_.setY(kShownY);
    targa_.show();
}

void SyncBanner::jumpOut() {
    ritardo_.cancel();
    tweens_.stop(sync_);
    sync_.setY(kAwayY);
    targa_.hide();
}

void SyncBanner::show(Look look) {
    sync_.gotoAndStop(look);
    targa_.gotoAndStop(look);
}

void SyncBanner::nascondiSync() {
    tweens_.to(sync_, Prop::Y, kAwayY, {.time = kSlide, .done = [this] { targa_.hide(); }});
}

} // namespace dudezaru
