#pragma once

#include "drive/PaintCheck.h"
#include "drive/RecordCheck.h"
#include "drive/Screens.h"

#include <set>

namespace dudezaru {

/// Plays at random by real input, and checks after every step that the game keeps its rules. Now
/// and then it sets out for a screen that it has not seen, or for home to prove that it is not
/// trapped. Its chance comes from the player's seed, but draws nothing from the game's.
class Monkey {
public:
    struct Habits {
        bool restarts = true;
        bool paints = true;
    };
    /// Of all its play so far.
    struct Report {
        int steps = 0;
        std::set<std::string> screens;
    };

    explicit Monkey(Player& player) : Monkey(player, Habits{}) {}
    Monkey(Player& player, Habits habits);

    /// Plays for `span` of game time, and leaves the app in front with the finger up. Throws
    /// `BrokenRule`, which names the seed and the step.
    Report play(Millis span);

private:
    struct Action;
    struct Touchable {
        Clip& clip;
        Point spot;
    };

    void step();
    const Action& drawAction();
    void onFrame();
    void note();
    void checkNotTrapped();
    /// Goes home if `errand` cannot be done.
    void attempt(const std::function<void()>& errand);

    std::optional<Touchable> findTouchable();
    Point placeIn(const Rect& area);
    /// On something that listens, if there is any.
    Point aim();
    Millis upTo(Millis longest) { return longest * random_.next(); }

    void tap();
    void tapAnywhere();
    void hammer();
    void hold();
    void drag();
    void scrub();
    void swipe();
    void type();
    void pressKey();
    void shake();
    void rock();
    void idle();
    void leaveApp();
    void moveClock();
    void restart();
    void explore();
    void tend();
    void playWell();
    void goHome();
    void restAtHome();
    void paintAWhile();

    Player& player_;
    const Habits habits_;
    Random random_;
    Report report_;
    RecordCheck record_;
    std::optional<PaintCheck> painting_;
    std::uint64_t frames_ = 0;
    std::uint64_t paintUntilFrame_ = 0;

    Millis left_{};
    /// On the clock of the present run of the app.
    Millis countedTo_{};
    Millis sinceTouchable_{};
    ScopedConnection ending_;
};

} // namespace dudezaru
