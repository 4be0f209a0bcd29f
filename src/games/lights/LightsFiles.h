#pragma once

#include "data/ArcadeLevels.h"
#include "games/lights/LightsRules.h"
#include "state/SaveRecord.h"

namespace dudezaru {

/// The puzzle's settings and arcade progress, in two stores of its own. Every change is flushed at
/// once, and whatever is read is brought into its range.
class LightsFiles {
public:
    static constexpr int kAllStars = kArcadeLevels * kMostStars;

    explicit LightsFiles(const std::filesystem::path& folder);

    /// Writes the values of a first start if need be, then takes over the progress in the save
    /// record if that is further on.
    void prepare(const SaveRecord& sho);
    /// Copies the progress into the save record, and so into the cloud.
    void salvaProgressi(SaveRecord& sho) const;

    /// 1 to 4.
    int difficolta() const;
    void setDifficolta(int difficolta);
    bool issound() const;
    void setIssound(bool on);

    /// The lowest level never solved: one past the last when all are done.
    int lvl() const;
    void openNextLevel();
    /// The best stars of a level; 0 if it was never solved.
    int stars(int level) const;
    int totpunteggio() const;
    /// Keeps `won` if it is the level's best, and sums the total anew.
    void recordStars(int level, int won);

private:
    void setStars(int level, int count);

    Store shoLights_;
    Store punteggi_;
};

} // namespace dudezaru
