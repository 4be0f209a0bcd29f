/*
 * Switches between the home and an open mini-game. Entering and leaving mirror each other through
 * gameMode, which hides the home's clips and stops its music on the way in and undoes both on the
 * way out. A game's winnings wait in the shared flags, so they must be set before leave runs.
 */
#include "games/GameFrame.h"

#include "pet/Home.h"

namespace dudezaru {

GameFrame::GameFrame(const GameContext& game, Home& home) : game_(game), home_(home) {}

void GameFrame::preload(Clip& clip, Anchor anchor) {
    // Of a backdrop only the part on the screen is drawn, and the anchor decides which that is.
    game_.stage.setAnchor(anchor);
    clip.preload();
    game_.stage.setAnchor(Anchor::Bottom);
}

void GameFrame::enter(Clip& clip, Anchor anchor) {
    gameMode(true);
    home_.pause.disattivaListner();
    clip.show();
    game_.stage.setAnchor(anchor);
}

void GameFrame::leave(Clip& clip) {
    gameMode(false);
    clip.hide();
    payOut();
    game_.stage.setAnchor(Anchor::Bottom);
    home_.pause.attivaListner();
}

void GameFrame::promote(const std::string& address) {
    gameMode(true);
    game_.platform.device->openUrl(address);
    gameMode(false);
}

void GameFrame::gameMode(bool on) {
    game_.flags.staGiocando = on;
    for (const char* name : {"sfondo", "Pomberl", "barra"}) {
        game_.root[name].setVisible(!on);
    }
    if (on) {
        game_.sounds.stopMusic();
    } else {
        game_.sounds.startMusicIfOn();
    }
}

void GameFrame::payOut() {
    // The exchange empties the pot as it reads it, so a second leave pays nothing. A pot of 7
    // gives 21 happiness, 7 money and 7 / 5 + 1 = 2 experience.
    const int pot = std::exchange(game_.flags.soldiVinti, 0);
    if (pot <= 0) {
        return;
    }
    const int experience = pot / 5 + 1;
    home_.needs.aggiungiFelicita(3 * pot);
    home_.wallet.aggiungiSoldi(pot);
    home_.progress.aggiungiXp(experience);
}

} // namespace dudezaru
