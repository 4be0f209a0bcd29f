/*
 * Plays the game at random and checks its rules on the way. `play` repeats `step` until its span
 * is used up; a step draws a weighted action, performs it, waits, and then checks the save record
 * and whether anything can still be touched. Meanwhile `onFrame` counts down the time of each
 * frame and may end an action midway by throwing `TimeUp`. Errands run through `attempt`, which
 * answers a refusal by going home.
 */
#include "drive/Monkey.h"

#include "data/Catalogue.h"
#include "drive/Errands.h"
#include "drive/GameMoves.h"
#include "drive/Pilots.h"
#include "pet/needs/NeedRecord.h"
#include "platform/Log.h"
#include "platform/stage/ClipWalk.h"

#include <fmt/format.h>
#include <numeric>

namespace dudezaru {
namespace {

/// Ends the play in the middle of whatever the monkey is doing.
struct TimeUp {};

/// The story, the longest wait of the game, is shorter.
constexpr Millis kLongestWait = 90s;
/// Where food, soap and medicine take effect.
constexpr Rect kFace{150, 470, 380, 200};

// Awkward input for a typing field: separators, format signs, markup, characters of several bytes
// and forty digits in a row.
constexpr std::array kTexts{"",          " ",        "Bibo",
                            "undefined", "$.$",      "$..$",
                            "a,b;c",     "%s %n",    "<b>&amp;\"\\",
                            "ポンベル",  "Ünïçødé🐣", "0123456789012345678901234567890123456789"};

/// Whatever was cut short on the way, a living room that has rested for a tick shows none of it.
void checkTidy(Player& player, const NeedLevels& before) {
    const auto at = [&](const char* path, Point place) {
        const Point off = player.clip(path).position() - place;
        return std::hypot(off.x, off.y) < 0.01;
    };
    // Each key is the fault to report when its value is false. The map is sorted by key, so of
    // several faults the first in that order is thrown. A `fame` of 1 or less before the rest
    // passes the last rule without having to sink.
    const std::map<std::string, bool> rules{
        {"the white flash stays", !player.sees("luceBianca")},
        {"the pet or the bar is hidden", player.sees("Pomberl") && player.sees("barra")},
        {"the room is askew", at("sfondo", {-100, 0})},
        {"the stage is off its anchor", player.game().stage.view().bottom() == Stage::kHeight},
        {"the food is not back", at("cibo", {70, 790})},
        {"the soap is not back", at("sapone", {10, 726})},
        {"the medicine is not back", at("medicina", {457, 822})},
        {"a game still counts as open", !player.game().flags.staGiocando},
        {"the needs stand still", before.fame <= 1 || player.sho().get(key::fame) < before.fame},
    };
    for (const auto& [fault, holds] : rules) {
        if (!holds) {
            throw BrokenRule("at home " + fault);
        }
    }
}

} // namespace

// An entry of the table in `drawAction`. The weight is relative to the sum of them all, so adding
// an action makes the others a little rarer.
struct Monkey::Action {
    const char* name;
    double weight;
    void (Monkey::*act)();
    /// It would hurry past the naming popup, which deserves its share of random play.
    bool needsName = false;
};

Monkey::Monkey(Player& player, Habits habits)
    : player_(player), habits_(habits), random_(~player.device().options().seed) {
    // The painting was made on the stage of the game that is ending, so it goes too. The mark at
    // zero suits a next game whose scheduler counts from zero again; the old mark would make
    // `passed` negative and lengthen the play.
    ending_ = player.ending.connect([this] {
        painting_.reset();
        countedTo_ = {};
    });
}

Monkey::Report Monkey::play(Millis span) {
    left_ = span;
    // Set before the frames are watched, or the first one would count all the time that the game
    // had run before this play.
    countedTo_ = player_.game().scheduler.now();
    player_.foreground();
    player_.watchFrames([this] { onFrame(); });
    std::optional<std::string> failure;
    try {
        while (left_ > Millis{}) {
            step();
        }
    } catch (const TimeUp&) {
        // An action cut short may have left the app in the background or a touch held down.
        player_.foreground();
        player_.release();
    } catch (const std::exception& fault) {
        // Only noted here, so that the callback and the painting are removed before the fault is
        // thrown on with its seed and step.
        failure = fault.what();
    }
    // The callback holds `this`, so it must not outlast the play.
    player_.watchFrames({});
    painting_.reset();
    if (failure) {
        throw BrokenRule(fmt::format("seed {}, step {}: {}", player_.device().options().seed,
                                     report_.steps, *failure));
    }
    return report_;
}

void Monkey::step() {
    const Action& action = drawAction();
    log::debug(fmt::format("step {}: {} on {}", ++report_.steps, action.name,
                           screenInFront(player_).name));
    // Without a pet, such an action is replaced by going to the naming. With a pet that has no
    // name yet, the step does nothing but wait, which leaves the popup to other actions.
    if (!action.needsName || player_.sho().hasName()) {
        (this->*action.act)();
    } else if (!player_.sho().hasPet()) {
        attempt([this] { goTo(player_, "naming"); });
    }
    // Two touches within one frame are rare for a child, but not unheard of.
    player_.wait(random_.chance(0.2) ? Millis{} : upTo(700ms));

    // `onFrame` looks only at every fifteenth frame, so a screen reached at the end of a short
    // step could be missed.
    note();
    record_.check(player_.sho(), player_.platform().clock->now());
    checkNotTrapped();
}

const Monkey::Action& Monkey::drawAction() {
    static constexpr auto kActions = std::to_array<Action>({
        {"tap", 45, &Monkey::tap},
        {"tap anywhere", 6, &Monkey::tapAnywhere},
        {"hammer", 4, &Monkey::hammer},
        {"hold", 2, &Monkey::hold},
        {"drag", 10, &Monkey::drag},
        {"scrub", 3, &Monkey::scrub},
        {"swipe", 8, &Monkey::swipe},
        {"type", 2, &Monkey::type},
        {"press a key", 3, &Monkey::pressKey},
        {"shake", 1, &Monkey::shake},
        {"rock", 1, &Monkey::rock},
        {"idle", 4, &Monkey::idle},
        {"leave the app", 2, &Monkey::leaveApp},
        {"move the clock", 0.5, &Monkey::moveClock},
        {"restart", 0.2, &Monkey::restart},
        {"explore", 6, &Monkey::explore, true},
        {"tend the pet", 1.5, &Monkey::tend, true},
        {"play well", 3, &Monkey::playWell},
        {"rest at home", 1, &Monkey::restAtHome, true},
        {"paint", 0.6, &Monkey::paintAWhile},
    });
    constexpr double kTotal =
        std::accumulate(kActions.begin(), kActions.end(), 0.0,
                        [](double sum, const Action& action) { return sum + action.weight; });
    // The weights add up to 103.8. A draw of 50 falls to 5 at "tap" and to -1 at "tap anywhere",
    // which is then the action taken.
    double draw = random_.next() * kTotal;
    for (const Action& action : kActions) {
        draw -= action.weight;
        if (draw < 0) {
            return action;
        }
    }
    // Reached only if rounding leaves a draw close to the total at zero or just above after the
    // last weight.
    return kActions.front();
}

void Monkey::onFrame() {
    constexpr int kFramesToAPainting = 3;
    constexpr int kFramesToAGlance = 15;
    const Millis now = player_.game().scheduler.now();
    // Moves the mark to this frame and yields the one before, so no stretch of time is counted
    // twice.
    const Millis passed = now - std::exchange(countedTo_, now);
    left_ -= passed;
    sinceTouchable_ += passed;
    if (++frames_ % kFramesToAGlance == 0) {
        note();
    }
    if (painting_ && frames_ % kFramesToAPainting == 0) {
        painting_->paint();
    }
    // `paintAWhile` sets this mark 400 frames ahead, so the comparison follows some 133 paintings,
    // unless the game or the play ends first. The reset lets a later action start another.
    if (painting_ && frames_ >= paintUntilFrame_) {
        painting_->compare();
        painting_.reset();
    }
    if (left_ <= Millis{}) {
        // Passes through the handler in `attempt`, as it is no `PlayError`, and unwinds whatever
        // action let this frame pass.
        throw TimeUp{};
    }
}

void Monkey::note() {
    for (const GameScreen* screen : screensOnShow(player_)) {
        report_.screens.emplace(screen->name);
    }
}

// A story or an animation may leave nothing to touch for a while, so the monkey goes home only
// after more than 90 seconds of that. `onFrame` adds up the time, but it is judged here, between
// steps.
void Monkey::checkNotTrapped() {
    if (findTouchable()) {
        sinceTouchable_ = {};
    } else if (sinceTouchable_ > kLongestWait) {
        goHome();
        sinceTouchable_ = {};
    }
}

// Takes the listening clips in random order and tries up to three random spots in the visible part
// of each. A spot will do if the clip hit there is the listener or lies inside it, which the walk
// up the parents finds out. A covered clip is thus passed over, and so may be one that shows only
// a sliver.
std::optional<Monkey::Touchable> Monkey::findTouchable() {
    constexpr int kTries = 3;
    Stage& stage = player_.game().stage;
    stage.pose();
    std::vector<Clip*> listeners;
    ClipWalk::forEachOnShow(player_.root(), [&](Clip& clip) {
        if (clip.listens()) {
            listeners.push_back(&clip);
        }
    });
    while (!listeners.empty()) {
        const auto drawn =
            listeners.begin() + random_.between(0, static_cast<int>(listeners.size()) - 1);
        Clip& clip = **drawn;
        // Each listener is drawn once, so the search ends. `clip` refers to the clip itself and
        // not to the list's element, so it stays valid.
        listeners.erase(drawn);
        const Rect area = clip.bounds().intersected(stage.view());
        for (int tries = 0; tries < kTries && !area.empty(); ++tries) {
            const Point spot = placeIn(area);
            for (Clip* hit = stage.clipAt(spot); hit != nullptr; hit = hit->parent()) {
                if (hit == &clip) {
                    return Touchable{clip, spot};
                }
            }
        }
    }
    return std::nullopt;
}

Point Monkey::placeIn(const Rect& area) {
    return {area.x + random_.next() * area.width, area.y + random_.next() * area.height};
}

Point Monkey::aim() {
    if (const auto found = findTouchable()) {
        log::debug("at " + found->clip.path());
        return found->spot;
    }
    return placeIn(player_.game().stage.view());
}

void Monkey::tap() {
    player_.tap(aim());
}

void Monkey::tapAnywhere() {
    player_.tap(placeIn(player_.game().stage.view()));
}

void Monkey::hammer() {
    const Point spot = aim();
    // A tap may open a game that shifts the stage under the finger.
    for (int taps = random_.between(2, 8); taps > 0 && player_.game().stage.view().contains(spot);
         --taps) {
        player_.tap(spot);
        player_.wait(upTo(120ms));
    }
}

void Monkey::hold() {
    player_.press(aim());
    player_.wait(upTo(4s));
    if (random_.chance(0.3)) {
        pressKey();
    }
    player_.release();
}

// About half of the drags end on the face, where carried things take effect; the rest end anywhere
// up to 100 units beyond the view.
void Monkey::drag() {
    player_.press(aim());
    // A mouse can be carried beyond the window.
    const Rect area = random_.chance(0.5) ? kFace : player_.game().stage.view().grown(100);
    const Point to = placeIn(area);
    player_.slide(to, random_.between(1, 30));
    if (random_.chance(0.1)) {
        leaveApp();
    }
    player_.release();
}

void Monkey::scrub() {
    player_.press(aim());
    for (int strokes = random_.between(2, 12); strokes > 0; --strokes) {
        player_.slide(placeIn(kFace), 8);
    }
    player_.release();
}

void Monkey::swipe() {
    constexpr auto kWays = std::to_array<Point>({{-150, 0}, {150, 0}, {0, -150}, {0, 150}});
    const Point from = placeIn(player_.game().stage.view());
    player_.press(from);
    player_.slide(from + kWays.at(static_cast<std::size_t>(random_.between(0, 3))), 5);
    player_.release();
}

void Monkey::type() {
    const char* text = kTexts.at(static_cast<std::size_t>(random_.between(0, kTexts.size() - 1)));
    if (player_.game().stage.typing.field() != nullptr) {
        player_.type(text);
    }
}

void Monkey::pressKey() {
    player_.key(random_.chance(0.8) ? KeyPress::Back : KeyPress::Other);
}

void Monkey::shake() {
    // Without the qualifier the name would find this member function, which would call itself
    // without end. The same goes for `rock`.
    dudezaru::shake(player_);
}

void Monkey::rock() {
    dudezaru::rock(player_, random_.between(1, 10));
}

void Monkey::idle() {
    player_.wait(upTo(random_.chance(0.1) ? 30s : 4s));
}

// One absence may also include a moved clock and a restart. `drag` calls this with the touch still
// down.
void Monkey::leaveApp() {
    player_.background();
    if (random_.chance(0.2)) {
        RecordCheck::checkFile(player_.sho(), player_.platform().dataFolder);
    }
    if (random_.chance(0.1)) {
        moveClock();
    }
    player_.skip(upTo(5min));
    if (random_.chance(0.1)) {
        restart();
    }
    player_.foreground();
}

void Monkey::moveClock() {
    // About one jump in twenty may span up to 400 days, the others up to six hours. Half of them
    // go back, so a time saved earlier can lie in the future.
    const Millis span = upTo(random_.chance(0.05) ? 400 * 24h : 6h);
    player_.skip(random_.chance(0.5) ? span : -span);
}

void Monkey::restart() {
    if (habits_.restarts) {
        player_.restart();
    }
}

void Monkey::explore() {
    std::vector<const GameScreen*> goals;
    std::vector<const GameScreen*> unseen;
    for (const GameScreen& screen : gameScreens()) {
        // The monkey passes the start by itself, whenever it restarts.
        if (!behindStart(screen)) {
            goals.push_back(&screen);
            if (!report_.screens.contains(std::string(screen.name))) {
                unseen.push_back(&screen);
            }
        }
    }
    // While some goals are unseen, about four draws in five choose among them. The others, and all
    // draws once nothing is unseen, choose from the whole list.
    const auto& choice = unseen.empty() || random_.chance(0.2) ? goals : unseen;
    const GameScreen& goal = *choice.at(
        static_cast<std::size_t>(random_.between(0, static_cast<int>(choice.size()) - 1)));
    log::debug("to " + std::string(goal.name));
    attempt([&] { goTo(player_, goal.name); });
}

void Monkey::tend() {
    constexpr int kFeast = 15;
    constexpr int kQuickCure = 2;
    attempt([this] {
        const SaveRecord& sho = player_.sho();
        // Illness comes before low health, and health before hunger. A pet with both illnesses
        // gets medicine 3 now, and medicine 4 has to wait for a later call.
        if (sho.get(key::malato) || sho.get(key::malato2)) {
            giveMedicine(player_, sho.get(key::malato) ? 3 : 4);
        } else if (sho.get(key::salute) < 50) {
            giveMedicine(player_, kQuickCure);
        } else {
            feed(player_, sho.get(key::fame) < 35 ? kFeast : random_.between(1, NUMCIBO));
        }
    });
}

void Monkey::playWell() {
    const std::string_view screen = screenInFront(player_).name;
    attempt([&] {
        if (screen == "mole-match") {
            whackMoles(player_);
        } else if (screen == "car-race") {
            dodgeTraffic(player_, upTo(30s));
        } else if (screen == "flying-flight") {
            flyTo(player_, random_.between(1, 8));
        } else if (screen == "lights-arcade" || screen == "lights-5x5") {
            solveLights(player_, 5);
        }
    });
}

void Monkey::attempt(const std::function<void()>& errand) {
    try {
        errand();
    } catch (const PlayError& refusal) {
        // The pet may be too ill or too poor for it, but there is always a way home.
        log::debug(refusal.what());
        goHome();
    }
}

void Monkey::goHome() {
    try {
        goTo(player_, kHome);
    } catch (const NoWay& trap) {
        // An errand may be refused, but home has to be within reach from everywhere, so here the
        // refusal counts as a fault.
        throw BrokenRule(std::string("the player is trapped: ") + trap.what());
    }
}

void Monkey::restAtHome() {
    goHome();
    // Read before a wait that is longer than the six seconds between two ticks, so that
    // `checkTidy` can see `fame` sink.
    const NeedLevels before = readNeeds(player_.sho());
    player_.wait(7s);
    if (screenInFront(player_).name == kHome) {
        checkTidy(player_, before);
    }
}

void Monkey::paintAWhile() {
    constexpr int kFrames = 400;
    if (habits_.paints && !painting_) {
        painting_.emplace(player_.game().stage);
        paintUntilFrame_ = frames_ + kFrames;
    }
}

} // namespace dudezaru
