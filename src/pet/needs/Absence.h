#pragma once

#include "pet/needs/NeedsTick.h"
#include "state/SoundChoice.h"

namespace dudezaru {

/// The pet lives on while the app is in the background: leaving mutes the game and schedules the
/// reminders, coming back applies the time away.
class Absence {
public:
    Absence(const GameContext& game, SoundChoice& sound, Mood& mood, Illness& illness,
            NeedsTick& tick);

    /// Fires once the game is muted, before the exit is saved.
    Signal<> leaving;

private:
    void onExit();
    void onActive();
    void sendNotification();

    const GameContext& game_;
    SoundChoice& sound_;
    Mood& mood_;
    Illness& illness_;
    NeedsTick& tick_;
    bool uscitoDallApp_ = false;
    ScopedConnection exit_;
    ScopedConnection return_;
};

} // namespace dudezaru
