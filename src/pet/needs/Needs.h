#pragma once

#include "pet/figure/Pet.h"
#include "pet/needs/Progress.h"
#include "pet/room/StatusBar.h"

namespace dudezaru {

/// What care does to the needs. Each change shows on its label and on the pet.
class Needs {
public:
    Needs(SaveRecord& sho, Pet& pet, Progress& progress, StatusBar& bar);

    /// Satiety has no upper limit. Eating costs `hygieneLoss`.
    void aggiungiFame(double amount, double hygieneLoss);
    /// May be negative. Does not flush.
    void aggiungiFelicita(double amount);
    void sottraiFelicita(double amount);
    void aggiungiSalute(double amount);
    /// Does not flush.
    void aggiungiIgiene(double amount);
    /// A loss larger than what is left takes nothing.
    void sottraiIgiene(double amount);
    /// Adds only to energy of 100 or less.
    void aggiungiEnergia(double amount);
    /// Writes a need as it is given, and shows it on its label. Does not flush.
    void set(Key<double> need, double value);

    /// Shows cheeks, dark circles, tired lids, dirt and fever as the needs call for them.
    void showOnPet();
    void showOnLabels();

private:
    void addUpToFull(Key<double> need, double amount);
    void showDirt();
    void showFever();
    void showBelow(std::string_view part, Key<double> need, double threshold);

    SaveRecord& sho_;
    Pet& pet_;
    Progress& progress_;
    StatusBar& bar_;
};

} // namespace dudezaru
