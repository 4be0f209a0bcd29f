/*
 * Plays the mayor's speech as one long animation of a cloud that halts at every line. The
 * constructor ties the lines to frames, a tap lets the cloud run on to the next, and the last
 * frame sends the mayor away. `ended` fires only after he has sunk and the level is hidden.
 */
#include "shell/MayorWelcome.h"

#include <string>

namespace dudezaru {
namespace {

constexpr int kFirstLineFrame = 74;
constexpr int kFramesPerLine = 39;
constexpr int kCloudGone = 496;

constexpr double kRisenY = -30;
constexpr double kSunkY = 470;

} // namespace

MayorWelcome::MayorWelcome(const GameContext& game)
    : game_(game), sindacoLevel_(game.root["sindacoLevel"]), nuvola_(sindacoLevel_["nuvola"]) {
    int frame = kFirstLineFrame;
    for (std::size_t line = 1; line < game.texts.sSINDACO.size(); ++line) {
        nuvola_.onFrame(frame, [this, line] { say(line); });
        frame += kFramesPerLine;
    }
    nuvola_.onFrame(kCloudGone, [this] { leave(); });
    sindacoLevel_.onTap([this] { continuaDiscorsoSindaco(); });
}

void MayorWelcome::preload() {
    game_.root["vumbCity"].preload();
    sindacoLevel_.preload();
}

void MayorWelcome::iniziaDiscorsoSindaco() {
    sindacoLevel_.show();
    Clip& dissolve = sindacoLevel_["dissBianco"];
    // Set before play(), so that the white fades once and does not start over.
    dissolve.stopAt(dissolve.frames());
    dissolve.play();
    game_.tweens.to(sindacoLevel_["sindaco"], Prop::Y, kRisenY,
                    {.time = 600ms, .ease = Ease::BackOut, .delay = 1s});
    nuvola_.play();
}

void MayorWelcome::say(std::size_t line) {
    // The cloud waits here until a tap plays it on.
    nuvola_.stop();
    nuvola_["txt.txt"].setText(std::string(game_.texts.sSINDACO.at(line)));
    game_.tweens.fromTo(nuvola_["txt"], Prop::Alpha, 0, 1, {.time = 200ms});
}

void MayorWelcome::continuaDiscorsoSindaco() {
    // From its last frame the cloud would play round to the first line again.
    if (!nuvola_.shows(kCloudGone)) {
        nuvola_.play();
    }
}

void MayorWelcome::leave() {
    nuvola_.stop();
    // Run when the tween is done, so the level still covers the stage while the mayor sinks.
    const auto hide = [this] {
        sindacoLevel_.hide();
        ended();
    };
    game_.tweens.to(sindacoLevel_["sindaco"], Prop::Y, kSunkY,
                    {.time = 400ms, .ease = Ease::BackIn, .delay = 500ms, .done = hide});
}

} // namespace dudezaru
