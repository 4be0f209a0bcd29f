#pragma once

#include "pet/figure/Sneeze.h"
#include "pet/needs/Illness.h"
#include "pet/needs/Needs.h"

namespace dudezaru {

/// Every six seconds the needs drift, and low ones turn into complaints, sneezes and illness.
class NeedsTick {
public:
    NeedsTick(const GameContext& game, Pet& pet, Needs& needs, Progress& progress, Illness& illness,
              Sneeze& sneeze, ThoughtBubble& bubble, Pause& pause, const Signal<>& cloudCheck);

    /// Lets the next tick come at once.
    void hurry();

    /// Fires in each tick, once the needs are saved.
    Signal<> ticked;

private:
    void friduciStats();
    void showAge();
    void sicken();
    void complain();

    const GameContext& game_;
    Pet& pet_;
    Needs& needs_;
    Progress& progress_;
    Illness& illness_;
    Sneeze& sneeze_;
    ThoughtBubble& bubble_;
    const Signal<>& cloudCheck_;
    Timer riduciStats_;
};

} // namespace dudezaru
