/*
 * Joins the menu, the board and the two modes on one clip, whose frames decide which part is
 * active, and plays the click for them. Both modes work on the same `LightsBoard`, and the menu's
 * settings reach them through the same `LightsFiles`.
 */
#include "games/lights/LightsGame.h"

namespace dudezaru {

LightsGame::LightsGame(const GameContext& game)
    : game_(game), clip_(game.root["lightsgame"]), files_(game.platform.dataFolder),
      menu_(game.tweens, clip_, files_), board_(game.tweens, clip_),
      freePlay_(game, clip_, board_, files_), arcade_(game, clip_, board_, files_) {
    clip_.onFrame(LightsState::Menu, [this] { enterMenu(); });
    clip_.whenMade("cmdmenu", [this](Clip& button) {
        button.onTap([this] {
            emettisuono();
            playIntro();
        });
    });
    menu_.clicked.connect([this] { emettisuono(); });
    board_.pressed.connect([this] { emettisuono(); });
    arcade_.finished.connect([this] { playIntro(); });
}

void LightsGame::playIntro() {
    clip_.gotoAndPlay(LightsState::Intro);
}

void LightsGame::enterMenu() {
    clip_.stop();
    // Runs at each visit to the menu and before `menu_.enter`, which shows the level and stars
    // from these files.
    files_.prepare(game_.sho);
    menu_.enter();
    clip_["cmdExit"].onTap([this] {
        clip_.gotoAndStop(LightsState::Idle);
        exitRequested();
    });
}

void LightsGame::emettisuono() const {
    if (files_.issound()) {
        game_.platform.audio->play("bip");
    }
}

} // namespace dudezaru
