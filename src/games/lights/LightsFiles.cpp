/*
 * Keeps the settings and the level in one store and the stars of each level in another, and
 * exchanges progress with the save record. `prepare` fills the stores on a first start and pulls
 * in progress that is further on; `salvaProgressi` writes the other way. The numeric getters clamp
 * what they read, so a stored value out of range still gives a usable number.
 */
#include "games/lights/LightsFiles.h"

#include <algorithm>

namespace dudezaru {
namespace {

constexpr Key<int> kDiff{"diff", 2};
constexpr Key<int> kLvl{"lvl", 1};
constexpr Key<bool> kIssound{"issound", true};
constexpr Key<bool> kPostOnFacebook{"postOnFacebook", true};
constexpr Key<int> kTotpunteggio{"totpunteggio"};

int boundedLevel(int level) {
    return std::clamp(level, 1, kArcadeLevels + 1);
}

} // namespace

LightsFiles::LightsFiles(const std::filesystem::path& folder)
    : shoLights_(folder, "lightsdata.vso"), punteggi_(folder, "lightspunteggi.vso") {}

void LightsFiles::prepare(const SaveRecord& sho) {
    // The difficulty key doubles as the mark of a first start: once it is stored, the defaults are
    // not written again.
    if (!shoLights_.has(kDiff)) {
        const auto reset = [this](const auto&... keys) {
            (shoLights_.set(keys, keys.fallback), ...);
        };
        reset(kDiff, kLvl, kIssound, kPostOnFacebook, kTotpunteggio);
        for (int level = 1; level <= kArcadeLevels; ++level) {
            setStars(level, 0);
        }
    }
    // Only a higher level is taken over, and then its stars replace the local ones, even where
    // those are better.
    if (const int reached = boundedLevel(sho.get(key::lightslvl)); reached > lvl()) {
        shoLights_.set(kLvl, reached);
        shoLights_.set(kTotpunteggio, std::clamp(sho.get(key::lightstotpunteggio), 0, kAllStars));
        // `reached` can be one past the last level, which has no stars.
        for (int level = 1; level <= std::min(reached, kArcadeLevels); ++level) {
            setStars(level, sho.get(key::lightspunteggi, level));
        }
    }
    // The stars go first: if the app ends between the two, all of this is done again.
    punteggi_.flush();
    shoLights_.flush();
}

void LightsFiles::salvaProgressi(SaveRecord& sho) const {
    // One filler element comes first, so the stars of level 1 land at index 1.
    Value::List list(1);
    for (int level = 1; level <= lvl(); ++level) {
        list.emplace_back(stars(level));
    }
    sho.set(key::lightslvl, lvl());
    sho.set(key::lightstotpunteggio, totpunteggio());
    sho.setValue(key::lightspunteggi.name, std::move(list));
    sho.flush();
}

int LightsFiles::difficolta() const {
    return std::clamp(shoLights_.get(kDiff), 1, kLightsDifficulties);
}

void LightsFiles::setDifficolta(int difficolta) {
    shoLights_.set(kDiff, difficolta);
    shoLights_.flush();
}

bool LightsFiles::issound() const {
    return shoLights_.get(kIssound);
}

void LightsFiles::setIssound(bool on) {
    shoLights_.set(kIssound, on);
    shoLights_.flush();
}

int LightsFiles::lvl() const {
    return boundedLevel(shoLights_.get(kLvl));
}

void LightsFiles::openNextLevel() {
    // A call when all levels are done stores a number past the bound, which `lvl` cuts back on
    // reading.
    shoLights_.set(kLvl, lvl() + 1);
    shoLights_.flush();
}

int LightsFiles::stars(int level) const {
    return std::clamp(punteggi_.value(std::to_string(level)).valueOr(0), 0, kMostStars);
}

int LightsFiles::totpunteggio() const {
    return std::clamp(shoLights_.get(kTotpunteggio), 0, kAllStars);
}

void LightsFiles::recordStars(int level, int won) {
    setStars(level, std::max(stars(level), won));
    punteggi_.flush();

    // Summed from scratch, so replaying a level for 3 stars after 2 raises the total by 1 and not
    // by 3.
    int total = 0;
    for (int each = 1; each <= kArcadeLevels; ++each) {
        total += stars(each);
    }
    shoLights_.set(kTotpunteggio, total);
    shoLights_.flush();
}

void LightsFiles::setStars(int level, int count) {
    punteggi_.setValue(std::to_string(level), std::clamp(count, 0, kMostStars));
}

} // namespace dudezaru
