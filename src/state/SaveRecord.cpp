/*
 * Readies the stored record at a start and answers questions about the pet's name and age. As long
 * as the record has no needs, a start writes the defaults; then the kept sound choice is copied to
 * the live switches, the catalogue lists replace those stored before, and one flush ends it all.
 */
#include "state/SaveRecord.h"

#include "data/Catalogue.h"
#include "state/SoundChoice.h"

#include <algorithm>

namespace dudezaru {
namespace {

/// Entries 0 to `last`.
Value listOf(int last, const Value& each) {
    return Value::List(static_cast<std::size_t>(last) + 1, each);
}

} // namespace

void SaveRecord::prepareForStart() {
    if (!hasNeeds()) {
        writeDefaults();
    }
    SoundChoice::takeUp(*this);
    for (const CatalogueList& list : catalogueLists()) {
        setValue(list.key, Value::List(list.values.begin(), list.values.end()));
    }
    flush();
}

// Sets no needs and no `xp`, so `hasNeeds` and `hasPet` stay false afterwards and a start before
// the birth writes all this again.
void SaveRecord::writeDefaults() {
    for (const auto& on :
         {key::SOUND, key::MUSIC, key::SOUND_Rest, key::MUSIC_Rest, key::facebookEnabled}) {
        set(on, true);
    }
    for (const auto& off : {key::malato, key::malato2, key::dormendo}) {
        set(off, false);
    }
    for (const auto& text : {key::userFbID, key::userFbName, key::userFbNameCompl}) {
        set(text, text.fallback);
    }
    set(key::fiducia, key::fiducia.fallback);
    for (const auto& number :
         {key::occhialeIndossato, key::tintaOcchiale, key::monoocchialeIndossato,
          key::tintaMonoocchiale, key::baffiIndossati, key::tintaBaffi, key::CappelloIndossato,
          key::AccessoriIndossato, key::MaglieIndossato, key::GiaccheIndossato, key::lightslvl,
          key::lightstotpunteggio, key::hseasy, key::hsmedium, key::hshard, key::carRecord}) {
        set(number, number.fallback);
    }
    setValue(key::lightspunteggi.name, Value::List{});

    // The full lists go in first, since writing them later would wipe the starting items set
    // below.
    for (const ItemList* stock : {&kFoodList, &kMedicineList}) {
        setValue(stock->key, listOf(stock->last, -1));
    }
    set(key::ciboQt, 1, 1);
    set(key::ciboQt, 2, 1);
    set(key::ciboQt, 3, 2);
    set(key::medicinaQt, 1, 3);

    // Model 1, which is nothing worn, is owned from the start.
    for (const ItemList* owned : kClothesLists) {
        // Goods with tints keep a list of tints for each model, so model 1 is marked at tint 0;
        // the others keep one flag per model.
        if (owned->tints > 0) {
            setValue(owned->key, listOf(owned->last, listOf(kTintSlots - 1, false)));
            set(ListKey<bool>{owned->key}, 1, 0, true);
        } else {
            setValue(owned->key, listOf(owned->last, false));
            set(ListKey<bool>{owned->key}, 1, true);
        }
    }
}

bool SaveRecord::hasName() const {
    const std::string name = get(key::nome);
    return !name.empty() && name != "undefined";
}

int SaveRecord::eta(double now) const {
    constexpr double kDay = 86'400'000;
    constexpr double kMostDays = 1e9;
    const double birth = get(key::timeNascita);
    // The cast drops the part day: 36 hours after birth is 1.5 days, which gives 1 + 1 = 2. The
    // clamp keeps a wildly wrong clock within the range of `int`.
    return birth < 10
               ? 1
               : static_cast<int>(std::clamp((now - birth) / kDay, -kMostDays, kMostDays)) + 1;
}

} // namespace dudezaru
