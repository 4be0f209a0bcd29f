/*
 * Wires the puzzle's menu each time it is entered and turns taps into frame changes or stored
 * settings. The panel `princ` holds both tabs on one timeline: a tab button plays its stretch of
 * frames up to a resting frame, and the panel's controls are set up as they come up. After a
 * change the display is redrawn from the stored value, so the two cannot drift apart.
 */
#include "games/lights/LightsMenu.h"

#include <fmt/format.h>

namespace dudezaru {
namespace {

std::string difficultyButton(int difficolta) {
    return "princ.cmddiff" + std::to_string(difficolta);
}

} // namespace

LightsMenu::LightsMenu(Tweens& tweens, Clip& puzzle, LightsFiles& files)
    : tweens_(tweens), puzzle_(puzzle), files_(files) {}

void LightsMenu::enter() {
    wireTab("menuarcade", Panel::ArcadeComes, Panel::Arcade);
    wireTab("menufree", Panel::FreePlayComes, Panel::FreePlay);
    puzzle_["princ"].preload();
    puzzle_["princ"].whenMade("arcade", [this](Clip& arcade) { setUpArcadePanel(arcade); });
    puzzle_["princ"].onFrame(Panel::FreePlayComes, [this] { setUpFreePanel(); });

    puzzle_["cmdistruzioni"].onPress([this] { fcmdistruzioni(); });
    puzzle_["istruzioni.cmdclose"].onTap([this] { puzzle_["istruzioni"].hide(); });
    setUpSoundSwitch();
}

void LightsMenu::wireTab(std::string_view button, Panel comes, Panel rests) {
    Clip& princ = puzzle_["princ"];
    // Without this stop the arcade stretch, frames 2 to 25, would run straight on into free play
    // at 26.
    princ.stopAt(rests);
    puzzle_[button].onPress([this, &princ, comes] {
        clicked();
        princ.gotoAndPlay(comes);
    });
}

void LightsMenu::setUpArcadePanel(Clip& arcade) {
    arcade["cmdArcade"].onTap([this] { puzzle_.gotoAndStop(LightsState::Arcade); });

    const int lvl = files_.lvl();
    // `lvl` is the lowest unsolved level, so `lvl - 1` are done: level 1 gives 0% and one past the
    // last gives 100%.
    const double percent = (lvl - 1) * 100.0 / kArcadeLevels;
    arcade["txtarcade.txt"].setText(lvl > kArcadeLevels
                                        ? "Game Completed!"
                                        : fmt::format("Continue level {}/{}.\nCompleted: {:.1f}%",
                                                      lvl, kArcadeLevels, percent));
    // The cast drops the fraction, so 99.9% would still be frame 99, and frame 100 waits for the
    // last level.
    arcade["barra.barraint"].gotoAndStop(static_cast<int>(percent));
    arcade["txtstars.txt"].setText(
        fmt::format(":{}/{}", files_.totpunteggio(), LightsFiles::kAllStars));
}

void LightsMenu::setUpFreePanel() {
    for (const FreeBoard& size : kFreeBoards) {
        // The captured reference stays valid because `kFreeBoards` lives as long as the program.
        puzzle_["princ"][size.chooseButton].onTap(
            [this, &size] { puzzle_.gotoAndStop(size.state); });
    }
    for (int difficolta = 1; difficolta <= kLightsDifficulties; ++difficolta) {
        puzzle_[difficultyButton(difficolta)].onTap([this, difficolta] {
            files_.setDifficolta(difficolta);
            showDifficulty();
            clicked();
        });
    }
    showDifficulty();
}

void LightsMenu::showDifficulty() {
    const int chosen = files_.difficolta();
    puzzle_["princ.txtdiff.txt"].setText(std::string("Difficulty: \n") +
                                         lightsDifficulty(chosen).name);
    for (int difficolta = 1; difficolta <= kLightsDifficulties; ++difficolta) {
        puzzle_[difficultyButton(difficolta)].gotoAndStop(difficolta == chosen ? Choice::Chosen
                                                                               : Choice::Plain);
    }
}

void LightsMenu::fcmdistruzioni() {
    clicked();
    Clip& istruzioni = puzzle_["istruzioni"];
    istruzioni.show();
    tweens_.fromTo(istruzioni, Prop::Alpha, 0, 1, {.time = 200ms});
}

void LightsMenu::setUpSoundSwitch() {
    for (const bool on : {false, true}) {
        puzzle_["cmdsuono"].whenMade(on ? "cmdsuonoon" : "cmdsuonooff", [this, on](Clip& button) {
            button.onPress([this, on] {
                // Stored before `clicked`, whose listener plays the sound only if the switch is
                // on: turning it on is heard, turning it off is silent.
                files_.setIssound(on);
                showSound();
                clicked();
            });
        });
    }
    showSound();
}

void LightsMenu::showSound() {
    puzzle_["cmdsuono"].gotoAndStop(files_.issound() ? Switch::On : Switch::Off);
}

} // namespace dudezaru
