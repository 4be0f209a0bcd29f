/*
 * Runs the mole game as a round of clip frames, with a handler for each: menu, countdown, match,
 * result and records. Two one-second timers move it on by themselves, the countdown into the match
 * and the match into the result. The score and the chosen difficulty live here across frames;
 * during a match nine `MoleHole` objects report points through a signal, and the result frame pays
 * coins and keeps the record.
 */
#include "games/mole/MoleGame.h"

#include "games/PopIn.h"

namespace dudezaru {
namespace {

constexpr int kHoles = 9;
constexpr int kCountdownTicks = 4;
constexpr int kMatchSeconds = 60;
/// The seconds left when the result is drawn ahead. The cache is full during a match, and drops
/// what has waited longest, so not much sooner.
constexpr int kResultAhead = 3;
constexpr const MoleDifficulty& kMedium = kMoleDifficulties[1];

// Both are at the top of a 2:3 screen, and are lifted on a taller one.
constexpr double kLogoY = -465;
constexpr double kBarY = -474;

} // namespace

MoleGame::MoleGame(const GameContext& game)
    : game_(game), clip_(game.root["talpagame"]),
      contoAllaRovescia_(
          game.scheduler, 1s, [this] { fcontoAllaRovescia(); }, kCountdownTicks),
      timerPartita_(
          game.scheduler, 1s, [this] { ftimerPartita(); }, kMatchSeconds) {
    clip_.onFrame(State::Menu, [this] { setUpMenu(); });
    clip_.onFrame(State::Countdown, [this] { startCountdown(); });
    clip_.onFrame(State::Match, [this] { startMatch(); });
    clip_.onFrame(State::Result, [this] { showResult(); });
    clip_.onFrame(State::Records, [this] { showRecords(); });
    // Called directly as well, so that `difficulty_` points at a row before the match and result
    // handlers dereference it unchecked.
    setUpMenu();
}

void MoleGame::setUpMenu() {
    // The countdown is reached only from the menu, so a reset here gives each match a starting
    // score of 0.
    punteggioTalpa_ = 0;
    choose(kMedium);
    clip_["logo"].setY(kLogoY - game_.stage.extraHeight());

    for (const MoleDifficulty& difficulty : kMoleDifficulties) {
        clip_[difficulty.button].onTap([this, &difficulty] {
            choose(difficulty);
            game_.sounds.tap();
        });
    }
    leadTo("cmdNewGame", State::Countdown);
    leadTo("cmdHS", State::Records);
    clip_["cmdExit"].onTap([this] { exitRequested(); });
}

void MoleGame::choose(const MoleDifficulty& difficulty) {
    difficulty_ = &difficulty;
    clip_["puntatore"].setY(difficulty.pointerY);
}

void MoleGame::leadTo(std::string_view button, State state) {
    clip_[button].onTap([this, state] {
        clip_.gotoAndStop(state);
        game_.sounds.tap();
    });
}

Clip& MoleGame::hole(int number) {
    return clip_["t" + std::to_string(number)];
}

void MoleGame::startCountdown() {
    popIn(game_.tweens, clip_["cartello"], kPanelFrom);
    for (int number = 1; number <= kHoles; ++number) {
        // The looks of the mole and the swing of the mallet are frames of their own, which the
        // hole's frames do not show.
        for (Clip* clip : {&hole(number), &hole(number)["ogg"], &hole(number)["martello"]}) {
            clip->preload();
        }
    }
    contoAllaRovescia_.restart();
}

void MoleGame::fcontoAllaRovescia() {
    // With 4 ticks, the first three show 3, 2 and 1, and the fourth gives 0 and starts the match.
    const int contoRov = kCountdownTicks - contoAllaRovescia_.count();
    if (contoRov == 0) {
        game_.sounds.effect("sBlink1");
        clip_.gotoAndStop(State::Match);
        return;
    }
    Clip& number = clip_["txtContoRovescia"];
    number["txt"].setText(std::to_string(contoRov) + "...");
    popIn(game_.tweens, number, 0.4);
    game_.sounds.effect("sBlink2");
}

void MoleGame::startMatch() {
    if (game_.sho.get(key::MUSIC)) {
        game_.sounds.effect("sMole");
    }
    clip_["barra"].setY(kBarY - game_.stage.extraHeight());
    popIn(game_.tweens, clip_["barra"], kPanelFrom);
    updatePunteggioTalpa();
    timerPartita_.restart();

    for (int number = 1; number <= kHoles; ++number) {
        // Each mole's timers call back through its address, so the holes sit in a list, which does
        // not move its elements as it grows.
        holes_.emplace_back(game_, hole(number), *difficulty_).scored.connect([this](int points) {
            punteggioTalpa_ += points;
            updatePunteggioTalpa();
        });
    }
}

void MoleGame::updatePunteggioTalpa() {
    clip_["barra.txtPunteggio.txt"].setText("Score: " + std::to_string(punteggioTalpa_));
}

void MoleGame::ftimerPartita() {
    // Tick 57 leaves 3 seconds and loads the result frame early; tick 60 leaves 0 and ends the
    // match.
    const int tempoPartita = kMatchSeconds - timerPartita_.count();
    if (tempoPartita > 0) {
        clip_["barra.tempo"].gotoAndStop(tempoPartita);
        if (tempoPartita == kResultAhead) {
            clip_.preload(State::Result, State::Result);
        }
        return;
    }
    // The holes go before the frame changes, since entering the result reads the score and no mole
    // may alter it afterwards.
    holes_.clear();
    clip_.gotoAndStop(State::Result);
}

void MoleGame::showResult() {
    Clip& result = clip_["txtPuntTalpa"];
    result["txt"].setText("Final Score: " + std::to_string(punteggioTalpa_));
    popIn(game_.tweens, clip_["cartello"], kPanelFrom);
    popIn(game_.tweens, result, 0.5);
    // A score of 25 pays 25 / 10 + 1 = 3 coins, 5 pays 1, and 0 or less pays nothing.
    game_.flags.soldiVinti += moleCoins(punteggioTalpa_);

    // An equal score does not count as a record. A new one must be stored before `showRecords`
    // below, which reads the table from the save record.
    if (punteggioTalpa_ > game_.sho.get(difficulty_->record)) {
        game_.sho.set(difficulty_->record, punteggioTalpa_);
        game_.sho.flush();
        clip_["isHS"].show();
        popIn(game_.tweens, clip_["isHS"], 0.1);
    }
    showRecords();
}

void MoleGame::showRecords() {
    for (const MoleDifficulty& difficulty : kMoleDifficulties) {
        clip_["hs"][difficulty.recordText]["txt"].setText(
            difficulty.recordLabel + std::to_string(game_.sho.get(difficulty.record)));
    }
    popIn(game_.tweens, clip_["hs"], kPanelFrom);
    leadTo("cmdBackMenu", State::Menu);
}

} // namespace dudezaru
