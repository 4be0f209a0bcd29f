#pragma once

#include "platform/services/Store.h"

namespace dudezaru {

/// The flying game's own file: its music switch, its best score and the costumes won.
/// Costumes count from 1.
class FlyingSave {
public:
    static constexpr const char* kName = "_buzzlyFly.vso";

    /// Writes the first-start values into a new file.
    explicit FlyingSave(const std::filesystem::path& folder);

    bool musica() const;
    void setMusica(bool on);

    int highScore() const;
    /// Keeps a better score, and unlocks every costume that the best score has reached.
    void recordFlight(int score);

    bool unlocked(int costume) const;
    /// The best score that unlocks `costume`.
    static int scoreFor(int costume);

private:
    void ControllaAchievement();

    Store fsho_;
};

} // namespace dudezaru
