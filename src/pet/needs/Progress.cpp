/*
 * Keeps experience, level and trust in the saved record, and redraws the shop bar from that record
 * after a change.
 */
#include "pet/needs/Progress.h"

#include "pet/needs/NeedRules.h"

#include <algorithm>
#include <cmath>

namespace dudezaru {
namespace {

// Level 1 gives 1 + 10 / 2 = 6, level 10 gives 1.5, and from level 11 on the factor is 1.
double xpMultiplier(int level) {
    return level <= 10 ? 1 + (11.0 - level) / 2 : 1;
}

} // namespace

Progress::Progress(const GameContext& game, Covers& covers, const Signal<>& cloudCheck)
    : card(game, covers), game_(game), cloudCheck_(cloudCheck) {
    showLevel();
    showXp();
    showTrust();
}

void Progress::aggiungiXp(double amount) {
    SaveRecord& sho = game_.sho;
    const int level = sho.get(key::level);
    const double xp = std::max(sho.get(key::xp) + amount * xpMultiplier(level), 0.0);
    // At level 1, 90 points and a gain of 20 make 90 + 20 * 6 = 210: two levels up, 10 points
    // left. Both values are stored before the popup, because `levelGained` can lead back into this
    // method through the wallet.
    sho.set(key::xp, std::fmod(xp, kXpPerLevel));
    if (xp >= kXpPerLevel) {
        sho.set(key::level, wholePart(level + std::floor(xp / kXpPerLevel)));
        MostraPopUpLevel();
        cloudCheck_();
        showLevel();
    }
    showXp();
}

void Progress::aggiungiFiducia(double amount) {
    if (const double trust = game_.sho.get(key::fiducia); trust <= 100) {
        game_.sho.set(key::fiducia, std::max(trust + amount, 0.0));
    }
    showTrust();
}

void Progress::MostraPopUpLevel() {
    card.show(game_.sho.get(key::level));
    levelGained();
}

void Progress::showLevel() {
    game_.root["barra.shop.txtLevel.txt"].setText(std::to_string(game_.sho.get(key::level)));
}

void Progress::showXp() {
    game_.root["barra.shop.barraXP"].gotoAndStop(wholePart(game_.sho.get(key::xp)));
}

void Progress::showTrust() {
    // The shift by one puts a trust of 0 on frame 1.
    game_.root["barra.shop.barraFiducia"].gotoAndStop(wholePart(game_.sho.get(key::fiducia) + 1));
}

} // namespace dudezaru
