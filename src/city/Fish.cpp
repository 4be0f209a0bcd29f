/*
 * Repeats the leap of a fish as a chain of tweens, each starting the next when done. The chain
 * runs on a delay between leaps and ends when the fish's clip is gone or no longer on show.
 */
#include "city/Fish.h"

namespace dudezaru {
namespace {

constexpr double kUnderWater = 62;
constexpr double kTopOfLeap = -85;

} // namespace

Fish::Fish(const GameContext& game) : game_(game), varIniziaPesce0_(game.scheduler) {}

void Fish::iniziaAnimazionePesce() {
    pesce_ = game_.root["citta.animazionePesce.pesce"];
    rest();
    varIniziaPesce0_.once(1s, [this] { leap(); });
}

void Fish::rest() {
    game_.tweens.stop(*pesce_.get());
    pesce_->setRotation(0);
    pesce_->setY(kUnderWater);
}

void Fish::leap() {
    if (!pesce_) {
        return;
    }
    rest();
    game_.tweens.to(*pesce_.get(), Prop::Y, kTopOfLeap,
                    {.time = 2s, .ease = Ease::StrongOut, .done = [this] { turnOver(); }});
}

void Fish::turnOver() {
    game_.tweens.to(*pesce_.get(), Prop::Rotation, -180,
                    {.time = 500ms, .ease = Ease::StrongOut, .done = [this] { fall(); }});
}

void Fish::fall() {
    game_.tweens.to(*pesce_.get(), Prop::Y, kUnderWater, {.time = 2s, .ease = Ease::StrongIn});
    // The delay counts from the start of the two-second fall, so the fish stays under for 5.5
    // seconds.
    if (pesce_->onShow()) {
        varIniziaPesce0_.once(7500ms, [this] { leap(); });
    }
}

} // namespace dudezaru
