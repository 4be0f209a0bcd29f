/*
 * Changes needs through care and carries each change to the record, the status bar and the pet's
 * looks. The public methods apply their own limits and then go through set(), which stores the
 * value and updates the label. Dirt, fever and dark circles are overlays whose alpha grows as a
 * need falls below a threshold.
 */
#include "pet/needs/Needs.h"

#include "pet/needs/NeedRecord.h"

#include <algorithm>

namespace dudezaru {
namespace {

constexpr double kFull = 100;
constexpr double kTired = 30;

} // namespace

Needs::Needs(SaveRecord& sho, Pet& pet, Progress& progress, StatusBar& bar)
    : sho_(sho), pet_(pet), progress_(progress), bar_(bar) {
    showOnLabels();
}

void Needs::aggiungiFame(double amount, double hygieneLoss) {
    set(key::fame, sho_.get(key::fame) + amount);
    pet_.mouth.updateCheeks();
    sottraiIgiene(hygieneLoss);
    // Experience is added before the flush, so that the flush covers it too.
    progress_.aggiungiXp(0.2);
    sho_.flush();
}

void Needs::aggiungiFelicita(double amount) {
    addUpToFull(key::felicita, amount);
}

void Needs::sottraiFelicita(double amount) {
    set(key::felicita, std::max(sho_.get(key::felicita) - amount, 0.0));
    sho_.flush();
}

void Needs::aggiungiSalute(double amount) {
    addUpToFull(key::salute, amount);
    showFever();
    progress_.aggiungiXp(0.0004);
    sho_.flush();
}

void Needs::aggiungiIgiene(double amount) {
    addUpToFull(key::igiene, amount);
    showDirt();
    progress_.aggiungiXp(0.02);
}

void Needs::sottraiIgiene(double amount) {
    const double hygiene = sho_.get(key::igiene);
    set(key::igiene, std::max(hygiene >= amount ? hygiene - amount : hygiene, 0.0));
    showDirt();
    sho_.flush();
}

void Needs::aggiungiEnergia(double amount) {
    // The limit is checked before the gain and not after it, so the sum may pass 100; further
    // gains are then refused.
    if (const double energy = sho_.get(key::energia); energy <= kFull) {
        set(key::energia, energy + amount);
        sho_.flush();
    }
}

void Needs::set(Key<double> need, double value) {
    // The bar is told only which need changed, so the record must already hold the new value.
    sho_.set(need, value);
    bar_.showNeed(need);
}

void Needs::addUpToFull(Key<double> need, double amount) {
    // A value above 100 drops to 100 whatever the amount: a newborn's health of 100.677 becomes
    // 100 at the first care.
    const double value = sho_.get(need);
    set(need, value > kFull ? kFull : std::clamp(value + amount, 0.0, kFull));
}

void Needs::showOnPet() {
    pet_.mouth.updateCheeks();
    showBelow("occhiaie", key::energia, kTired);
    pet_.eyes.setLids(sho_.get(key::energia) <= kTired ? Lid::Tired : Lid::None);
    showDirt();
    showFever();
}

void Needs::showOnLabels() {
    for (const SavedNeed& need : kNeeds) {
        bar_.showNeed(need.key);
    }
}

void Needs::showDirt() {
    showBelow("busto.sporco", key::igiene, 30);
}

void Needs::showFever() {
    showBelow("busto.febbre", key::salute, 50);
}

void Needs::showBelow(std::string_view part, Key<double> need, double threshold) {
    // With a threshold of 30, a need of 15 gives 1 - 15 / 30 = 0.5; at 30 or more the part is
    // invisible, at 0 fully opaque.
    pet_.figure.body[part].setAlpha(std::clamp(1 - sho_.get(need) / threshold, 0.0, 1.0));
}

} // namespace dudezaru
