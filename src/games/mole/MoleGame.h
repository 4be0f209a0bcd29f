#pragma once

#include "games/mole/MoleHole.h"

#include <list>

namespace dudezaru {

/// The mole game, `talpagame`: a minute of moles popping out of nine holes.
class MoleGame {
public:
    explicit MoleGame(const GameContext& game);

    Signal<> exitRequested;

private:
    enum class State { Menu = 1, Countdown, Match, Result, Records };

    void setUpMenu();
    void choose(const MoleDifficulty& difficulty);
    void leadTo(std::string_view button, State state);
    Clip& hole(int number);

    void startCountdown();
    void fcontoAllaRovescia();
    void startMatch();
    void updatePunteggioTalpa();
    void ftimerPartita();

    void showResult();
    void showRecords();

    GameContext game_;
    Clip& clip_;
    const MoleDifficulty* difficulty_ = nullptr;
    int punteggioTalpa_ = 0;
    Timer contoAllaRovescia_;
    Timer timerPartita_;
    /// Empty outside a match.
    std::list<MoleHole> holes_;
};

} // namespace dudezaru
