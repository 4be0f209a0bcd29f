#pragma once

#include "games/car/Traffic.h"
#include "state/GameContext.h"

#include <optional>

namespace dudezaru {

class Speech;

/// The car game, on the clip `cargame`: dodge the traffic of a five-lane road, with three lives.
class CarGame {
public:
    CarGame(const GameContext& game, Speech& speech);

    /// Has the moving road, the crash and the badge drawn ahead, so that none stalls the first
    /// race.
    void preload();
    /// Ends the race, if one is running: its coins replace the pot and a new record is stored.
    void carGameover();

    /// The Exit button of the start screen.
    Signal<> exitRequested;

private:
    void showStartScreen();
    void showRecord();
    void startRace();
    void wireSteering(const char* button, int step);
    /// One lane to the left (-1) or to the right (1).
    void steer(int step);

    void ftimerOstacoli();
    void ftimerController();
    void showScore();
    void soundHorn();

    bool crashing() const;
    void boom();
    void loseLife();
    void clearRoad();

    GameContext game_;
    Speech& speech_;
    Clip& clip_;
    Clip& strada_;
    Clip& animazioneBoom_;
    Timer timerOstacoli_;
    Timer timerController_;
    Channel ch_sCarsMusic_;

    /// Present exactly while a race runs.
    std::optional<Traffic> traffic_;
    int carVite_ = 0;
    double carScore_ = 0;
    /// The lane that the car is in, or is moving to.
    int pos_ = 0;
};

} // namespace dudezaru
