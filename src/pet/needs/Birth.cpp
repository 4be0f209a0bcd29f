/*
 * Fills the record for a new pet: looks drawn by chance, then fixed money, needs, experience and
 * level. The single flush comes last, so the newborn is saved as a whole.
 */
#include "pet/needs/Birth.h"

#include "pet/needs/NeedRecord.h"

namespace dudezaru {
namespace {

void drawLooks(SaveRecord& sho, Random& random, bool isFemmina) {
    sho.set(key::pmbColore, isFemmina ? random.between(21, 64) : random.between(1, 25));
    sho.set(key::isGay, random.chance(0.04));
    sho.set(key::pmbColorePupilla, random.between(1, 9));
    sho.set(key::pmbForma, random.between(1, 16));
    sho.set(key::pmbMacchiaFronte, random.chance(0.4) ? 1 : random.between(2, 8));
    sho.set(key::isCiclope, random.chance(0.15));
    sho.set(key::lentigini, random.chance(0.15));
    const bool leftMark = random.chance(0.2);
    sho.set(key::pmbMacchiaOcchioSX, leftMark);
    // The right eye gets a mark only if the left has none, which makes its chance 0.2 * 0.8 =
    // 0.16.
    sho.set(key::pmbMacchiaOcchioDX, random.chance(0.2) && !leftMark);
    sho.set(key::isFemmina, isFemmina);
}

} // namespace

void nascita(const GameContext& game, bool isFemmina) {
    SaveRecord& sho = game.sho;
    game.flags.varTutorial = true;
    drawLooks(sho, game.random, isFemmina);
    sho.set(key::soldi, 120);
    sho.set(key::gemme, 3);
    writeNeeds(sho, kNeedsAtBirth);
    const double now = game.platform.clock->now();
    sho.set(key::timeNascita, now);
    // The exit time starts at the moment of birth, so no absence from before it can be charged to
    // the needs.
    sho.set(key::stTime, now);
    sho.set(key::xp, 50);
    sho.set(key::level, 1);
    sho.flush();
}

} // namespace dudezaru
