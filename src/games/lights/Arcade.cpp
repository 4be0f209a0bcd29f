/*
 * Leads the player through the numbered levels of the lights puzzle. Reaching the arcade frame
 * wires the buttons and builds the highest open level; after that, the board reports back to
 * `controlla`, which either counts down the moves or ends the level. A solved level records its
 * stars and builds the next one behind the panel, where it waits until the player continues.
 */
#include "games/lights/Arcade.h"

#include "games/PopIn.h"

#include <algorithm>

namespace dudezaru {
namespace {

struct Step {
    const char* button;
    int levels;
};

constexpr std::array<Step, 4> kSteps{
    {{"cmdprec", -1}, {"cmdsucc", 1}, {"cmdprec10", -10}, {"cmdsucc10", 10}}};

constexpr Frame kBadgeAtRest = 1;

} // namespace

Arcade::Arcade(const GameContext& game, Clip& puzzle, LightsBoard& board, LightsFiles& files)
    : game_(game), puzzle_(puzzle), board_(board), files_(files) {
    puzzle_.onFrame(LightsState::Arcade, [this] { enter(); });
}

void Arcade::enter() {
    board_.open(kArcadeSide, [this] { controlla(); });
    puzzle_["cmd_arc_ricom"].onTap([this] { crea(lvattuale_); });
    for (const Step& step : kSteps) {
        // Capturing `step` by reference is sound because `kSteps` lasts as long as the program.
        puzzle_[step.button].onTap([this, &step] { navigate(step.levels); });
    }

    Clip& completato = puzzle_["completato"];
    completato.preload();
    puzzle_["stars"].preload();
    completato["cmdarccontinua"].onTap([this] { fcmdarccontinua(); });
    completato.whenMade("cmdgiocofinito",
                        [this](Clip& button) { button.onTap([this] { finished(); }); });

    Clip& badge = puzzle_["highscore"];
    badge.onFrame(badge.frames(), [&badge] {
        badge.hide();
        badge.gotoAndStop(kBadgeAtRest);
    });

    crea(highestOpen());
}

void Arcade::navigate(int step) {
    // With 25 levels open, ten forward from 20 stops at 25, and ten back from 4 stops at 1.
    const int level = std::clamp(lvattuale_ + step, 1, highestOpen());
    // A single step that leads nowhere leaves the board alone; a step of ten always rebuilds it.
    if (level != lvattuale_ || std::abs(step) > 1) {
        crea(level);
    }
}

int Arcade::highestOpen() const {
    // The progress may count past the last level once that is solved, and `crea` must not be asked
    // for a level beyond it.
    return std::min(files_.lvl(), kArcadeLevels);
}

void Arcade::crea(int level) {
    lvattuale_ = level;
    puzzle_["txtlvl.txt"].setText(std::to_string(level));

    const auto row = arcadeLevel(level);
    board_.clear();
    for (const int cell : row) {
        board_.press(cell);
    }
    // The player gets as many moves as it took presses to make the pattern.
    setMoves(static_cast<int>(row.size()));
    showBestStars();
}

void Arcade::setMoves(int moves) {
    moves_ = moves;
    puzzle_["txtmoves.txt"].setText(std::to_string(moves));
}

void Arcade::controlla() {
    if (board_.allDark()) {
        // The winning move is not deducted. A level of 5 moves solved with the fifth press is
        // scored with 1 left.
        solve();
    } else {
        setMoves(moves_ - 1);
    }
}

void Arcade::solve() {
    // The moves are read before `crea` overwrites them with those of the next level.
    const int won = starsFor(moves_);
    files_.recordStars(lvattuale_, won);
    showStars(won);

    Clip& completato = puzzle_["completato"];
    completato.show();
    popIn(game_.tweens, completato, kPanelFrom);

    // Taken before the next level is opened, which changes the number it compares with. A replayed
    // level opens nothing and pays no coins.
    const bool firstTime = lvattuale_ == files_.lvl();
    if (firstTime) {
        files_.openNextLevel();
    }
    if (lvattuale_ == kArcadeLevels) {
        completato.gotoAndStop(Face::AllDone);
        return;
    }
    crea(lvattuale_ + 1);
    if (firstTime) {
        files_.salvaProgressi(game_.sho);
        game_.flags.soldiVinti += coinsForOpening(files_.lvl());
    }
}

void Arcade::showStars(int won) {
    Clip& stars = puzzle_["stars"];
    stars.show();
    stars.gotoAndStop(won);
    stars["txttotalscore.txt"].setText("Total stars: " + std::to_string(files_.totpunteggio()) +
                                       "/" + std::to_string(LightsFiles::kAllStars));
    for (int star = 1; star <= won; ++star) {
        // The stars pop in one after another, at 160, 320 and 480 ms.
        popIn(game_.tweens, stars["stella" + std::to_string(star)], 0, star * 160ms);
    }
}

void Arcade::fcmdarccontinua() {
    puzzle_["completato"].hide();
    puzzle_["stars"].hide();
    showBestStars();
}

void Arcade::showBestStars() {
    Clip& badge = puzzle_["highscore"];
    const int best = files_.stars(lvattuale_);
    badge.gotoAndStop(kBadgeAtRest);
    // While the panel is up, the badge of the level already built behind it stays hidden.
    // `fcmdarccontinua` hides the panel first and then calls this again to show it.
    badge.setVisible(best > 0 && !puzzle_["completato"].visible());
    if (badge.visible()) {
        badge["highscore"].gotoAndStop(best);
        badge.play();
    }
}

} // namespace dudezaru
