/*
 * Stores the settings and results of the flying game through a key-value file and flushes after
 * each change, so that nothing waits for the program to close. Costumes are unlocked from the
 * stored best score, not from the latest flight.
 */
#include "games/flying/FlyingSave.h"

#include <array>

namespace dudezaru {

namespace {

constexpr Key<bool> kMusica{"musica", true};
constexpr Key<int> kHighScore{"highScore"};
constexpr ListKey<bool> kCostumi{"vCostumi"};

constexpr std::array kCostumeScores{0, 20, 35, 50, 70, 100};
constexpr int kCostumes = kCostumeScores.size();

} // namespace

FlyingSave::FlyingSave(const std::filesystem::path& folder) : fsho_(folder, kName) {
    // The music key stands for the whole set: if it is there, the file was filled before and must
    // not be reset.
    if (fsho_.has(kMusica)) {
        return;
    }
    fsho_.set(kMusica, true);
    fsho_.set(kHighScore, 0);
    for (int costume = 1; costume <= kCostumes; ++costume) {
        fsho_.set(kCostumi, costume, costume == 1);
    }
    fsho_.flush();
}

bool FlyingSave::musica() const {
    return fsho_.get(kMusica);
}

void FlyingSave::setMusica(bool on) {
    fsho_.set(kMusica, on);
    fsho_.flush();
}

int FlyingSave::highScore() const {
    return fsho_.get(kHighScore);
}

void FlyingSave::recordFlight(int score) {
    if (score > highScore()) {
        fsho_.set(kHighScore, score);
    }
    // The new best has to be stored first, because this compares against it. A best of 52 unlocks
    // costumes 1 to 4, which need 0, 20, 35 and 50.
    ControllaAchievement();
    fsho_.flush();
}

void FlyingSave::ControllaAchievement() {
    for (int costume = 1; costume <= kCostumes; ++costume) {
        if (scoreFor(costume) <= highScore()) {
            fsho_.set(kCostumi, costume, true);
        }
    }
}

bool FlyingSave::unlocked(int costume) const {
    return costume == 1 || fsho_.get(kCostumi, costume);
}

int FlyingSave::scoreFor(int costume) {
    // Costume 1 is at index 0. A number outside 1 to 6 makes `at` throw.
    return kCostumeScores.at(static_cast<std::size_t>(costume - 1));
}

} // namespace dudezaru
