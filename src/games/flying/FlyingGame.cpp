/*
 * Runs a flight as a state machine with the states menu, running, paused and over. Each change
 * goes through `enter`, which sets the controls for the new state; the calling method then starts
 * or stops the timers, the course and the fly. While running, one timer counts points by the clock
 * and a check on each display frame looks for a crash. A crash pays out coins, saves the score and
 * offers a retry or the menu.
 */
#include "games/flying/FlyingGame.h"

#include <algorithm>

namespace dudezaru {

namespace {

enum class MusicSwitch { On = 1, Off };
enum class PauseButton { Running = 1, Paused };

constexpr std::array kMenuClips{"buzzlyLogo",         "lblCostumi",       "costumi",
                                "cmdCostumeIndietro", "cmdCostumeAvanti", "cmdBuzzlyStart",
                                "cmdBuzzlyExit"};
/// These keep to the top of a tall screen.
constexpr std::array kTopClips{"txtBuzzlyPunt", "cmdMusica", "cmdPause"};

/// A button that slides up from below after a crash.
struct Offer {
    const char* name;
    // Where the button comes to rest, having set out from `kOfferParkedY`.
    double y;
    Millis delay;
};
constexpr std::array kOffers{Offer{"cmdBuzzlyRetry", 360, 1000ms},
                             Offer{"cmdBuzzlyMenu", 690, 1100ms}};
constexpr double kOfferParkedY = 1200;

constexpr Millis kBobPeriod = 305ms;
/// From the launch of a pair to the moment it has passed the fly.
constexpr Millis kLaunchToPoint = 2500ms;
constexpr double kGroundY = 930;
constexpr int kScorePerCoin = 3;
constexpr int kSongRepeats = 10;

} // namespace

// Members are initialised in the order of their declaration, so `offSetCaduta_` is ready when
// `course_` takes it.
FlyingGame::FlyingGame(const GameContext& game)
    : game_(game), audio_(*game.platform.audio), clip_(game.root["buzzlygame"]),
      offSetCaduta_(game.stage.extraHeight() / 2), save_(game.platform.dataFolder),
      course_(game, clip_, offSetCaduta_), fly_(game, clip_),
      timerAnimazioneIniziale_(game.scheduler, kBobPeriod, [this] { ftimerAnimazioneIniziale(); }),
      timerBuzzlyPunt_(game.scheduler, Course::delayOstacoli, [this] { ftimerBuzzlyPunt(); }),
      crashCheck_(game.scheduler) {
    for (const char* name : kTopClips) {
        clip_[name].setY(clip_[name].y() - offSetCaduta_);
    }
    showMusicSwitch();
    wireControls();
    backToMenu();
}

void FlyingGame::wireControls() {
    clip_["cmdBuzzlyStart"].onTap([this] { startBuzzlyGame(); });
    clip_["cmdBuzzlyExit"].onTap([this] {
        // Switched on after a crash, the song would play on over the room's music.
        canzone_.stop();
        exitRequested();
    });
    clip_["cmdCostumeIndietro"].onTap([this] { browseCostumes(-1); });
    clip_["cmdCostumeAvanti"].onTap([this] { browseCostumes(1); });
    clip_["cmdMusica"].onTap([this] { fcmdMusica(); });
    clip_["cmdPause"].onPress(
        [this] { state_ == State::Paused ? buzzlyRiprendi() : buzzlyPausa(); });
    clip_["cmdBuzzlyRetry"].onPress([this] { startBuzzlyGame(); });
    clip_["cmdBuzzlyMenu"].onPress([this] { backToMenu(); });
    flapInput_ = game_.stage.touch.pressed.connect([this] {
        // Presses arrive from the whole stage in every state, so those made in the menu, in a
        // pause or after a crash are dropped here.
        if (state_ == State::Running) {
            fly_.flap();
        }
    });
    deactivation_ = game_.platform.deactivated.connect([this] { buzzlyonExit(); });
}

void FlyingGame::enter(State state) {
    state_ = state;
    const bool menu = state == State::Menu;
    for (const char* name : kMenuClips) {
        clip_[name].setVisible(menu);
    }
    clip_["txtBuzzlyPunt"].setVisible(!menu);
    clip_["cmdMusica"].setVisible(!menu);
    clip_["cmdPause"].setVisible(!menu && state != State::Over);
    clip_["cmdPause"].gotoAndStop(state == State::Paused ? PauseButton::Paused
                                                         : PauseButton::Running);
    clip_["bagliore"].hide();
    for (const Offer& offer : kOffers) {
        Clip& button = clip_[offer.name];
        // A button may still be waiting for its slide or be on its way when the player leaves the
        // crash screen. Without the stop, that slide would move it again after it is parked.
        game_.tweens.stop(button);
        button.setY(kOfferParkedY);
        button.setVisible(state == State::Over);
    }
}

void FlyingGame::backToMenu() {
    enter(State::Menu);
    // The flight may have unlocked the costume on offer.
    browseCostumes(0);
    fly_.reset();
    course_.park();
    // The reset leaves the fly at the low end of the bob, so the first half only beats the wings
    // and the second lifts it from 440 to 365.
    commutazioneAnimazioneIniziale_ = true;
    timerAnimazioneIniziale_.start();
}

void FlyingGame::ftimerAnimazioneIniziale() {
    // Bobbing unseen would keep the room from resting.
    if (!clip_.onShow()) {
        return;
    }
    fly_.bob(commutazioneAnimazioneIniziale_);
    commutazioneAnimazioneIniziale_ = !commutazioneAnimazioneIniziale_;
}

void FlyingGame::browseCostumes(int step) {
    Clip& costumi = clip_["costumi"];
    // A step of 0 keeps the costume and only refreshes its padlock. The frame is read back
    // afterwards, so the costume is the one that the clip really shows.
    costumi.gotoAndStop(costumi.frame() + step);
    const int costume = costumi.frame();
    const bool unlocked = save_.unlocked(costume);
    costumi["lucchetto"].setVisible(!unlocked);
    costumi["lucchetto.txtPunti.txt"].setText(std::to_string(FlyingSave::scoreFor(costume)));
    // A locked costume can be looked at, with the score it needs, but the fly keeps the one it
    // wears.
    if (unlocked) {
        fly_.wear(costume);
    }
}

void FlyingGame::startBuzzlyGame() {
    enter(State::Running);
    timerAnimazioneIniziale_.stop();
    // Shows the scenery drawn ahead earlier, then has the one for the following flight drawn.
    course_.setAmbientazione();
    course_.preload();
    fly_.reset();
    // The flight opens with a lift, or the fly would hang still until the first press.
    fly_.flap();
    playSong();
    buzzlyPunteggio_ = 0;
    showScore();
    setTimers();
}

// Serves both a new flight and the end of a pause. In both cases the course starts empty, so the
// first point has to wait for a new first pair.
void FlyingGame::setTimers() {
    course_.start();
    // The first pair sets out after 1.4 seconds and passes the fly 2.5 seconds later, so the first
    // point comes at 3.9 seconds.
    timerBuzzlyPunt_.setDelay(Course::delayOstacoli + kLaunchToPoint);
    timerBuzzlyPunt_.start();
    crashCheck_.every(kDisplayFrame, [this] { detectCollision(); });
}

void FlyingGame::ftimerBuzzlyPunt() {
    // Later pairs follow 1.4 seconds apart, and so do their points.
    timerBuzzlyPunt_.setDelay(Course::delayOstacoli);
    ++buzzlyPunteggio_;
    showScore();
    game_.tweens.fromTo(clip_["txtBuzzlyPunt.punto"], {{Prop::Scale, 0.5, 1}, {Prop::Alpha, 1, 0}},
                        {.time = 600ms});
}

void FlyingGame::showScore() {
    Clip& display = clip_["txtBuzzlyPunt"];
    const std::string score = std::to_string(buzzlyPunteggio_);
    // During a record flight the best score rises along with the current one, though it is saved
    // only at the crash.
    const std::string best = std::to_string(std::max(buzzlyPunteggio_, save_.highScore()));
    display["txt"].setText(score);
    display["txt_"].setText(score);
    display["txtH"].setText(best);
    display["txtH_"].setText(best);
}

void FlyingGame::detectCollision() {
    if (fly_.y() > crashLine() || course_.hits(fly_.box())) {
        buzzlyGameOver();
    }
}

void FlyingGame::buzzlyGameOver() {
    game_.platform.device->vibrate(100ms);
    // Whole division: a score of 8 gives 2 coins, and one below 3 gives none.
    game_.flags.soldiVinti += buzzlyPunteggio_ / kScorePerCoin;
    save_.recordFlight(buzzlyPunteggio_);
    audio_.stopAll();

    // This must come before the buttons' slides below, because `enter` stops and parks them.
    enter(State::Over);
    // The fly may still touch the obstacle on the next frame. A check left running would end the
    // flight again and pay its coins twice.
    crashCheck_.cancel();
    timerBuzzlyPunt_.stop();
    course_.halt();
    fly_.crash(crashLine(), [this] { clip_["bagliore"].show(); });
    for (const Offer& offer : kOffers) {
        game_.tweens.to(clip_[offer.name], Prop::Y, offer.y,
                        {.time = 500ms, .ease = Ease::SineOut, .delay = offer.delay});
    }
}

// Freezing the tweens holds the fly in mid-air. The timers are stopped separately, so that no pair
// is launched and no point is counted.
void FlyingGame::buzzlyPausa() {
    enter(State::Paused);
    audio_.stopAll();
    game_.tweens.pauseAll();
    crashCheck_.cancel();
    timerBuzzlyPunt_.stop();
    course_.hold();
}

void FlyingGame::buzzlyRiprendi() {
    enter(State::Running);
    playSong();
    game_.tweens.resumeAll();
    // This parks the obstacles of the interrupted flight, so the fly carries on with its score
    // over a clear screen and the next pair is one delay away.
    setTimers();
}

void FlyingGame::buzzlyonExit() {
    audio_.stopAll();
    // Sound stops in every state, but only a running flight has anything to pause. The player
    // resumes it with the pause button.
    if (state_ == State::Running) {
        buzzlyPausa();
    }
}

void FlyingGame::fcmdMusica() {
    save_.setMusica(!save_.musica());
    showMusicSwitch();
    // Needed when the music goes off, since `playSong` then does nothing.
    audio_.stopAll();
    playSong();
}

void FlyingGame::showMusicSwitch() {
    clip_["cmdMusica"].gotoAndStop(save_.musica() ? MusicSwitch::On : MusicSwitch::Off);
}

void FlyingGame::playSong() {
    if (save_.musica()) {
        audio_.stopAll();
        canzone_ = audio_.play("musica", kSongRepeats);
    }
}

double FlyingGame::crashLine() const {
    // With 100 units of extra height the offset is 50 and the line lies at 980.
    return kGroundY + offSetCaduta_;
}

} // namespace dudezaru
