#pragma once

#include "pet/figure/Dance.h"

namespace dudezaru {

/// What the pet does by itself: every few seconds it may take a pose or play a small act.
class IdleLife {
public:
    IdleLife(const GameContext& game, Pet& pet, Dance& dance, Pause& pause);

private:
    void ftimerEvento();
    bool occupied() const;
    /// Draws with `probability`, then asks whether the pet feels like an act of its face.
    bool feelsLike(double probability);

    /// A pose lasts one tick: while its flag is set, the next tick undoes it.
    void bob(bool& posed, bool opposed, double offset);
    void tilt();
    void beam();
    void flip();
    void fidget();
    void daiBacio();
    void faiLinguaccia();
    double eitherWay(double degrees);

    const GameContext& game_;
    Pet& pet_;
    Dance& dance_;
    bool ruotando_ = false;
    bool occhioSimpatici_ = false;
    bool ruotatoAMeta_ = false;
    Timer timerEvento_;
    Delay ripristinaDopoRisata_;
    Delay iniziaBacio_;
    Delay timeLinguaccia_;
};

} // namespace dudezaru
