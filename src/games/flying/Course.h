#pragma once

#include "state/GameContext.h"

#include <deque>

namespace dudezaru {

/// What the fly flies through: the scenery, and three pairs of obstacles that cross it in turn.
class Course {
public:
    /// From one pair to the next.
    static constexpr Millis delayOstacoli = 1400ms;

    /// `offset` is the room above the game area, and as much below it, on a tall screen.
    Course(const GameContext& game, Clip& buzzlygame, double offset);

    /// Changes to another scenery, drawn at random.
    void setAmbientazione();
    /// Has the next scenery drawn ahead, so that the change does not stall.
    void preload();

    /// Clears the screen of obstacles and sets the course moving, the first pair one delay away.
    void start();
    /// Launches no further pair.
    void hold();
    /// Holds the course and lets all of it slide to a stop.
    void halt();
    /// Stops the obstacles and puts them beyond the right edge.
    void park();

    /// True if `box`, in stage units, touches an obstacle.
    bool hits(const Rect& box) const;

private:
    struct Pair {
        Pair(Course& course, Clip& buzzlygame, int number);

        Clip& sup;
        Clip& inf;
        Timer timerOstacoli;
    };
    /// A band of scenery that slides at `pace` times the speed of the obstacles.
    struct Strip {
        Clip* clip;
        double pace;
    };

    void preloadObstacles();
    void ftimerOstacoli(Pair& pair);
    void slide(Strip strip);
    std::vector<Clip*> obstacles() const;

    Tweens& tweens_;
    Random& random_;
    Scheduler& scheduler_;
    Clip& sfn_;
    std::array<Strip, 3> strips_;
    std::deque<Pair> pairs_;
    /// 1 to 5.
    int ambientazione_ = 0;
    int nextScenery_;
};

} // namespace dudezaru
