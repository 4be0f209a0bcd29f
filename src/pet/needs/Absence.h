#pragma once

#include "pet/needs/NeedsTick.h"

namespace dudezaru {

/// The pet lives on while the app is in the background: leaving mutes the game and schedules the
/// reminders, coming back applies the time away.
class Absence {
public:
    Absence(const GameContext& game, Mood& mood, Illness& illness, NeedsTick& tick);

    /// Fires once the game is muted, before the exit is saved.
    Signal<> leaving;

    /// The app is in the background.
    bool away() const { return uscitoDallApp_; }

private:
    void onExit();
    void onActive();
    void sendNotification();

    const GameContext& game_;
    Mood& mood_;
    Illness& illness_;
    NeedsTick& tick_;
    bool uscitoDallApp_ = false;
    ScopedConnection exit_;
    ScopedConnection return_;
};

} // namespace dudezaru
