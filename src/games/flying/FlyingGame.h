#pragma once

#include "games/flying/Course.h"
#include "games/flying/Fly.h"
#include "games/flying/FlyingSave.h"

namespace dudezaru {

/// The flying game, on the clip `buzzlygame`: each press lifts a fly through the openings between
/// obstacles. Every crash adds a third of the score to the pot.
class FlyingGame {
public:
    explicit FlyingGame(const GameContext& game);

    /// Has the scenery of the first flight drawn ahead.
    void preload() { course_.preload(); }

    /// The Exit button of the menu.
    Signal<> exitRequested;

private:
    enum class State { Menu, Running, Paused, Over };

    void wireControls();
    /// Shows the controls that belong to `state` and hides the others.
    void enter(State state);

    void backToMenu();
    void ftimerAnimazioneIniziale();
    void browseCostumes(int step);

    void startBuzzlyGame();
    void setTimers();
    void ftimerBuzzlyPunt();
    void showScore();
    void detectCollision();
    void buzzlyGameOver();

    void buzzlyPausa();
    void buzzlyRiprendi();
    void buzzlyonExit();

    void fcmdMusica();
    void showMusicSwitch();
    /// With the music on, the song starts afresh in place of every other sound.
    void playSong();

    double crashLine() const;

    GameContext game_;
    Audio& audio_;
    Clip& clip_;
    /// The room above the game area, and as much below it, on a tall screen.
    double offSetCaduta_;
    FlyingSave save_;
    Course course_;
    Fly fly_;

    Channel canzone_;
    State state_ = State::Menu;
    int buzzlyPunteggio_ = 0;
    /// The next bob in the menu goes down.
    bool commutazioneAnimazioneIniziale_ = true;

    Timer timerAnimazioneIniziale_;
    Timer timerBuzzlyPunt_;
    Delay crashCheck_;
    ScopedConnection flapInput_;
    ScopedConnection deactivation_;
};

} // namespace dudezaru
