/*
 * Slides the scenery and three pairs of obstacles to the left. Starting the course parks the
 * obstacles and staggers the pairs' timers; from then on each timer relaunches its own pair, and
 * each strip of scenery restarts its own slide when it ends. Holding stops only the timers, while
 * halting also turns the slides into a short skid. The next scenery is chosen one change ahead, so
 * that it can be drawn before it is needed.
 */
#include "games/flying/Course.h"

#include "games/flying/Draw.h"

#include <algorithm>

namespace dudezaru {

namespace {

constexpr int kPairs = 3;
constexpr double kEntryX = 800;
constexpr double kExitX = -500;
/// From the entry to the exit.
constexpr Millis velocitaOstacoli = 5s;
/// The range of the y of an opening's upper edge, and the opening's height.
constexpr int kHighestOpening = 165;
constexpr int kLowestOpening = 610;
constexpr double kOpening = 281;
/// How far the course still slides after a crash.
constexpr double kSkid = 70;
/// The art of a strip repeats after this many units.
constexpr double kStripPeriod = 420;

} // namespace

Course::Pair::Pair(Course& course, Clip& buzzlygame, int number)
    : sup(buzzlygame["sup" + std::to_string(number)]),
      inf(buzzlygame["inf" + std::to_string(number)]),
      timerOstacoli(course.scheduler_, delayOstacoli,
                    [this, &course] { course.ftimerOstacoli(*this); }) {}

Course::Course(const GameContext& game, Clip& buzzlygame, double offset)
    : tweens_(game.tweens), random_(game.random), scheduler_(game.scheduler),
      sfn_(buzzlygame["sfn"]), strips_{{{&buzzlygame["sfnSu"], 1},
                                        {&buzzlygame["sfnMezzo"], 0.4},
                                        {&buzzlygame["sfnGiu"], 1}}},
      nextScenery_(nRandom(random_, 1, sfn_.frames())) {
    for (const auto& [clip, pace] : strips_) {
        // Strips in the upper half of the stage move up by the offset and the others down, so they
        // spread apart on a tall screen.
        const bool atTop = clip->y() < Stage::kHeight / 2;
        clip->setY(clip->y() + (atTop ? -offset : offset));
    }
    for (int number = 1; number <= kPairs; ++number) {
        // A pair's timer captures the pair's own address, so a pair must never move. A deque
        // leaves its elements in place when one is added at the end; a vector might not.
        pairs_.emplace_back(*this, buzzlygame, number);
    }
    setAmbientazione();
}

void Course::setAmbientazione() {
    ambientazione_ = nextScenery_;
    // Excluding the current scenery prevents the same one twice running. The draw needs at least
    // two frames to choose from, or it would not end.
    nextScenery_ = nRandom(random_, 1, sfn_.frames(), ambientazione_);
    sfn_.gotoAndStop(ambientazione_);
    for (const Strip& strip : strips_) {
        strip.clip->gotoAndStop(ambientazione_);
    }
}

void Course::preload() {
    sfn_.preload(nextScenery_, nextScenery_);
    for (const Strip& strip : strips_) {
        strip.clip->preload(nextScenery_, nextScenery_);
    }
}

void Course::preloadObstacles() {
    // Every pair shares the pictures of the first.
    for (Clip* obstacle : {&pairs_.front().sup, &pairs_.front().inf}) {
        obstacle->gotoAndStop(ambientazione_);
        (*obstacle)["ostacolo"].preload();
    }
}

void Course::start() {
    park();
    preloadObstacles();
    // The pairs first wait 1.4, 2.8 and 4.2 seconds, which sets them one delay apart.
    Millis wait{};
    for (Pair& pair : pairs_) {
        wait += delayOstacoli;
        pair.timerOstacoli.setDelay(wait);
        pair.timerOstacoli.start();
    }
    for (const Strip& strip : strips_) {
        slide(strip);
    }
}

void Course::slide(Strip strip) {
    // The remainder drops whole periods, a jump that does not show because the art repeats. From x
    // 0 a strip of pace 1 covers 420 units in about 1.6 seconds, the obstacles' speed of 260 units
    // a second. After a skid to -490 it starts at -70 and takes about 1.35 seconds for the
    // remaining 350.
    const double from = std::fmod(strip.clip->x(), kStripPeriod);
    const Millis time = velocitaOstacoli * (kStripPeriod + from) / (kEntryX - kExitX) / strip.pace;
    tweens_.fromTo(*strip.clip, Prop::X, from, -kStripPeriod,
                   {.time = time, .ease = Ease::Linear, .done = [this, strip] { slide(strip); }});
}

void Course::ftimerOstacoli(Pair& pair) {
    // The first wait was only for the stagger. With three pairs taking turns, each now waits 4.2
    // seconds, by which time it has slid from 800 to about -292.
    pair.timerOstacoli.setDelay(kPairs * delayOstacoli);
    for (Clip* obstacle : {&pair.sup, &pair.inf}) {
        obstacle->show();
        obstacle->gotoAndStop(ambientazione_);
        Clip& look = (*obstacle)["ostacolo"];
        look.gotoAndStop(nRandom(random_, 1, look.frames()));
        tweens_.fromTo(*obstacle, Prop::X, kEntryX, kExitX,
                       {.time = velocitaOstacoli, .ease = Ease::Linear});
    }
    // The opening lies between y 165 and 446 at its highest and between 610 and 891 at its lowest.
    pair.sup.setY(nRandom(random_, kHighestOpening, kLowestOpening));
    pair.inf.setY(pair.sup.y() + kOpening);
}

void Course::hold() {
    for (Pair& pair : pairs_) {
        pair.timerOstacoli.stop();
    }
}

void Course::halt() {
    // The timers stop first, so that no pair sets out while the rest is coming to a stop.
    hold();
    const auto skid = [this](Clip& clip, double distance) {
        tweens_.to(clip, Prop::X, clip.x() - distance, {.time = 1500ms, .ease = Ease::StrongOut});
    };
    for (Clip* obstacle : obstacles()) {
        skid(*obstacle, kSkid);
    }
    for (const Strip& strip : strips_) {
        // Scaling by pace keeps the depth effect: the strip of pace 0.4 skids 28 units, not 70.
        skid(*strip.clip, kSkid * strip.pace);
    }
}

void Course::park() {
    for (Clip* obstacle : obstacles()) {
        tweens_.stop(*obstacle);
        obstacle->setX(kEntryX);
        // Or the skid after a crash would bring it into view on a wide screen.
        obstacle->hide();
    }
}

bool Course::hits(const Rect& box) const {
    return std::ranges::any_of(pairs_, [&box](const Pair& pair) {
        return pair.sup.bounds().overlaps(box) || pair.inf.bounds().overlaps(box);
    });
}

std::vector<Clip*> Course::obstacles() const {
    std::vector<Clip*> all;
    for (const Pair& pair : pairs_) {
        all.insert(all.end(), {&pair.sup, &pair.inf});
    }
    return all;
}

} // namespace dudezaru
