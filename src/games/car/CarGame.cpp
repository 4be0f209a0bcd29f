/*
 * Runs a race in which the car dodges traffic by changing lanes. One timer launches vehicles and
 * raises the score, while another looks for a hit every 20 ms. A hit stops the tweens and plays
 * the crash clip, whose frame 27 clears the road so that the race goes on if a life is left. The
 * optional traffic_ tells whether a race is under way: startRace fills it and carGameover empties
 * it.
 */
#include "games/car/CarGame.h"

#include "pet/figure/Speech.h"

#include <algorithm>

namespace dudezaru {

namespace {

enum class CarScreen { Start = 1, Race };
enum class Crash { Rest = 1, Impact, RoadCleared = 27 };
enum class Button { Up = 1, Down };

constexpr int kLives = 3;
constexpr int kMiddleLane = 2;
constexpr double kScorePerCall = 0.2;
constexpr int kScorePerCoin = 5;
constexpr int kHorns = 7;
constexpr int kMusicRepeats = 999;

constexpr Millis kFirstSpawnDelay = 300ms;
constexpr Millis kLeastSpawnDelay = 230ms;
constexpr Millis kSpawnSpeedUp = 2ms;
constexpr Millis kCollisionTick = 20ms;
constexpr Millis kLaneChange = 250ms;
constexpr Millis kPressLook = 200ms;

/// From the car's origin, at its left, to its middle.
constexpr double kHalfCar = 90;
/// Degrees that the wheel on the console turns for a change of lane.
constexpr double kWheelTurn = 70;

constexpr Plane kPanelTilt{.xAxis = {-0.444485, 0.37964, -0.811361},
                           .yAxis = {-0.030579, 0.898794, 0.437303},
                           .origin = {165.696136, -52.904152, 123.120461}};

} // namespace

CarGame::CarGame(const GameContext& game, Speech& speech)
    : game_(game), speech_(speech), clip_(game.root["cargame"]), strada_(clip_["strada"]),
      animazioneBoom_(clip_["animazioneBoom"]),
      timerOstacoli_(game.scheduler, kFirstSpawnDelay, [this] { ftimerOstacoli(); }),
      timerController_(game.scheduler, kCollisionTick, [this] { ftimerController(); }) {
    // The stage is anchored at the left for this game; the road stays in the middle all the same.
    clip_.setX(clip_.x() + (game.stage.view().width - Stage::kWidth) / 2);

    animazioneBoom_.stopAt(Crash::Rest);
    animazioneBoom_.onFrame(Crash::RoadCleared, [this] { clearRoad(); });
    showStartScreen();
}

void CarGame::preload() {
    strada_.preload();
    animazioneBoom_.preload();
    clip_["isHS"].preload();
}

void CarGame::showStartScreen() {
    clip_.gotoAndStop(CarScreen::Start);
    strada_.stop();
    clip_["cmdCarNewGame"].onTap([this] { startRace(); });
    clip_["cmdCarExit"].onTap([this] { exitRequested(); });
    showRecord();
}

void CarGame::showRecord() {
    clip_["carRecord.txt"].setText("RECORD " + std::to_string(game_.sho.get(key::carRecord)));
}

void CarGame::startRace() {
    // Entering the frame makes the car, the traffic and the panel afresh.
    clip_.gotoAndStop(CarScreen::Race);
    clip_["txtCarScore.txtCarScore"].setPlane(kPanelTilt);
    animazioneBoom_.gotoAndStop(Crash::Rest);
    strada_.play();
    ch_sCarsMusic_ = game_.sounds.effect("sCarsMusic", kMusicRepeats);

    carVite_ = kLives;
    carScore_ = 0;
    pos_ = kMiddleLane;
    // Must come before the timers start, since both of their callbacks use traffic_ without
    // checking it.
    traffic_.emplace(clip_, game_.tweens).dazzled.connect([this] { soundHorn(); });
    wireSteering("SX", -1);
    wireSteering("DX", 1);

    timerOstacoli_.setDelay(kFirstSpawnDelay);
    timerOstacoli_.start();
    timerController_.start();
}

void CarGame::wireSteering(const char* button, int step) {
    Clip& clip = clip_[button];
    clip.onPress([this, &clip, step] {
        clip.gotoAndStop(Button::Down);
        clip.after(kPressLook, [&clip] { clip.gotoAndStop(Button::Up); });
        steer(step);
    });
}

void CarGame::steer(int step) {
    const int lane = pos_ + step;
    // Lanes count from 0, so a step of -1 in lane 0 is ignored. Steering is also refused until the
    // crash clip is back at Rest.
    if (lane < 0 || lane >= road::kLaneCount || crashing()) {
        return;
    }
    // The lane changes at once and the car follows in 250 ms. Hits are tested against the car's
    // drawn position, not against pos_.
    pos_ = lane;
    game_.tweens.to(clip_["CAR"], Prop::X, road::carX(pos_),
                    {.time = kLaneChange, .ease = Ease::StrongOut});
    game_.tweens.chain(clip_["volante"], Prop::Rotation,
                       {{step * kWheelTurn, 100ms}, {0, 300ms, Ease::BackOut}});
}

void CarGame::ftimerOstacoli() {
    for (const Spawn& call : generaOstacolo(game_.random)) {
        carScore_ += kScorePerCall;
        // Calls that launch nothing count too. Five calls make a point, and after 35 the delay has
        // gone from 300 ms down to its floor of 230 ms.
        timerOstacoli_.setDelay(std::max(timerOstacoli_.delay() - kSpawnSpeedUp, kLeastSpawnDelay));
        if (call.launches) {
            traffic_->launch(call);
        }
    }
    showScore();
}

void CarGame::showScore() {
    Clip& panel = clip_["txtCarScore.txtCarScore"];
    const std::string words = "Score: " + std::to_string(static_cast<int>(carScore_));
    panel["txt"].setText(words);
    panel["txt2"].setText(words);
}

void CarGame::soundHorn() {
    if (game_.sho.get(key::SOUND)) {
        speech_.stopParla();
        game_.sounds.effect("sClacson" + std::to_string(game_.random.between(1, kHorns)));
    }
}

void CarGame::ftimerController() {
    if (traffic_->hits(clip_["CAR"].x())) {
        boom();
    }
}

bool CarGame::crashing() const {
    return !animazioneBoom_.shows(Crash::Rest);
}

void CarGame::boom() {
    // The vehicle that hit stays level with the car, so this runs at every tick until the road is
    // cleared, and holds back whatever is launched meanwhile.
    traffic_->resetLuci();
    game_.tweens.stopAll();
    // Later ticks of the same crash end here, because gotoAndPlay below has moved the clip off
    // Rest. A hit therefore costs one life, not one every 20 ms.
    if (crashing()) {
        return;
    }
    game_.sounds.effect("sCrash");
    strada_.stop();
    animazioneBoom_.setX(clip_["CAR"].x() + kHalfCar);
    animazioneBoom_.gotoAndPlay(Crash::Impact);
    // Kept last: on the final life this empties traffic_, which must not be used afterwards.
    loseLife();
}

void CarGame::loseLife() {
    --carVite_;
    if (carVite_ == 0) {
        carGameover();
        return;
    }
    // The first crash leaves 2 lives and hides vita1, the second leaves 1 and hides vita2.
    clip_[carVite_ == 2 ? "txtCarScore.txtCarScore.vita1" : "txtCarScore.txtCarScore.vita2"].hide();
}

void CarGame::clearRoad() {
    if (traffic_) {
        // A crash during a lane change stops the car between lanes with the wheel turned. pos_
        // already holds the target lane, so the car is set there.
        clip_["CAR"].setX(road::carX(pos_));
        clip_["volante"].setRotation(0);
        timerOstacoli_.setDelay(kFirstSpawnDelay);
        traffic_->park();
        strada_.play();
    }
    // Runs even after the last life, when traffic_ is empty, because boom stopped the tweens in
    // that case too.
    game_.tweens.resumeAll();
}

void CarGame::carGameover() {
    // Makes a call without a race harmless, so a finished race cannot set the pot twice.
    if (!traffic_) {
        return;
    }
    ch_sCarsMusic_.stop();
    timerController_.stop();
    timerOstacoli_.stop();
    traffic_.reset();

    // Fractions are dropped twice: a carScore_ of 47.8 counts as 47 and gives a pot of 47 / 5 = 9.
    const int score = static_cast<int>(carScore_);
    game_.flags.soldiVinti = score / kScorePerCoin;
    showStartScreen();
    // Equalling the record does not count. The start screen has just shown the old record, so
    // showRecord runs again after the new one is stored.
    if (score > game_.sho.get(key::carRecord)) {
        game_.sho.set(key::carRecord, score);
        game_.sho.flush();
        clip_["isHS"].show();
        showRecord();
    }
}

} // namespace dudezaru
