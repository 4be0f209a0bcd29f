#pragma once

#include "data/ArcadeLevels.h"
#include "data/Catalogue.h"
#include "pet/needs/NeedRules.h"
#include "state/Keys.h"

#include <array>
#include <limits>

/// The fields of the cloud record, for its reader and its writer.
namespace dudezaru::cloud {

inline constexpr std::string_view kFrame = "$..$";
inline constexpr std::string_view kFieldEnd = "$.$";
inline constexpr char kElementEnd = '-';

/// The oldest records end before the freckles.
inline constexpr std::size_t kFewestFields = 43;
inline constexpr std::size_t kXpField = 8;
inline constexpr std::size_t kLevelField = 9;

/// The record carries tints 0 to 5 of each model, of the save record's seven.
inline constexpr int kTintsCarried = 6;

enum class Form {
    Number,
    /// A number, rounded to a tenth.
    Tenths,
    /// A number from 0 to `kArcadeLevels`.
    LevelCount,
    /// Milliseconds since 1970; 0 stands for the present.
    Time,
    Name,
    /// "true" or "false".
    Word,
    /// "1" or "0".
    Digit,
    /// "1" or nothing.
    Flag,
    /// Always "1", and never read.
    Spare,
    /// Numbers, for the items 1 to `count`.
    Stock,
    /// Numbers, for the arcade levels done.
    Stars,
    /// Flags, for `count` models from 0; only those that the save record's list has room for are
    /// read, and the rest are written as not owned.
    Owned,
    /// The same, by `kTintsCarried` tints.
    OwnedByTint,
};

/// The numbers that the game can store in a field, or in each element of a list.
struct Range {
    double least = std::numeric_limits<double>::lowest();
    double most = std::numeric_limits<double>::max();
    bool whole = false;

    bool holds(double number) const;
};

inline constexpr double kMostInt = std::numeric_limits<int>::max();
inline constexpr Range kAnyNumber{};
/// Money, gems and best scores.
inline constexpr Range kBalance{0, kMostInt, true};
/// A stock of goods: -1 is never owned.
inline constexpr Range kStock{-1, kMostInt, true};
/// A frame of the pet's looks.
inline constexpr Range kLookFrame{1, kMostInt, true};
inline constexpr Range kTint{0, kTintsSold - 1, true};
/// The stars of all the arcade levels together.
inline constexpr int kAllStars = kArcadeLevels * kMostStars;

/// The models that can be worn of a kind of clothes; model 1 is nothing.
constexpr Range models(const ItemList& list) {
    return {1, static_cast<double>(list.items), true};
}

struct Field {
    std::string_view key;
    Form form = Form::Number;
    /// For a number: what a new pet has.
    double first = 0;
    Range range = kAnyNumber;
    /// For a list: the elements that the record carries, whatever the save record holds.
    int count = 0;
    /// For a list of stock or of clothes owned: the list in the save record.
    const ItemList* list = nullptr;
};

/// A number beyond its range is one that the game's own rules never store: balances and scores
/// are whole and never negative, a level only rises from 1, experience stays below a level's
/// worth and trust stops rising above 100, and models, tints and the puzzle's progress lie within
/// their tables.
inline constexpr std::array<Field, 50> kFields{{
    {.key = key::pmbColore.name, .first = 1, .range = kLookFrame},
    {.key = key::pmbColorePupilla.name, .first = 1, .range = kLookFrame},
    {.key = key::pmbForma.name, .first = 1, .range = kLookFrame},
    {.key = key::pmbMacchiaFronte.name, .first = 1, .range = kLookFrame},
    {.key = key::pmbMacchiaOcchioSX.name, .form = Form::Word},
    {.key = key::pmbMacchiaOcchioDX.name, .form = Form::Word},
    {.key = key::isFemmina.name, .form = Form::Word},
    {.key = key::soldi.name, .first = 120, .range = kBalance},
    {.key = key::xp.name, .form = Form::Tenths, .first = 50, .range = {0, kXpPerLevel}},
    {.key = key::level.name, .first = 1, .range = {1, kMostInt, true}},
    {.key = key::nome.name, .form = Form::Name},
    {.key = key::fiducia.name,
     .form = Form::Tenths,
     .first = key::fiducia.fallback,
     .range = {0, kMostTrust}},
    {.key = key::ciboQt.name,
     .form = Form::Stock,
     .range = kStock,
     .count = kFoodList.items,
     .list = &kFoodList},
    {.key = key::lightslvl.name, .form = Form::LevelCount, .range = {0, kArcadeLevels, true}},
    {.key = key::lightstotpunteggio.name, .range = {0, kAllStars, true}},
    {.key = key::lightspunteggi.name, .form = Form::Stars, .range = {0, kMostStars, true}},
    {.key = key::gemme.name, .first = 3, .range = kBalance},
    {.key = key::medicinaQt.name,
     .form = Form::Stock,
     .range = kStock,
     .count = kMedicineList.items,
     .list = &kMedicineList},
    {.key = key::hseasy.name, .range = kBalance},
    {.key = key::hsmedium.name, .range = kBalance},
    {.key = key::hshard.name, .range = kBalance},
    {.key = key::carRecord.name, .range = kBalance},
    {.key = key::malato.name, .form = Form::Digit},
    {.key = key::malato2.name, .form = Form::Digit},
    {.key = key::isCiclope.name, .form = Form::Digit},
    {.key = {}, .form = Form::Spare},
    {.key = key::occhialiPosseduti.name,
     .form = Form::OwnedByTint,
     .count = 101,
     .list = &kGlassesList},
    {.key = key::baffiPosseduti.name,
     .form = Form::OwnedByTint,
     .count = 101,
     .list = &kMoustacheList},
    {.key = key::monoocchialiPosseduti.name,
     .form = Form::OwnedByTint,
     .count = 101,
     .list = &kMonocleList},
    {.key = key::CappelliPosseduti.name, .form = Form::Owned, .count = 201, .list = &kHatList},
    {.key = key::MagliePosseduti.name, .form = Form::Owned, .count = 301, .list = &kShirtList},
    {.key = key::GiacchePosseduti.name, .form = Form::Owned, .count = 301, .list = &kJacketList},
    {.key = key::AccessoriPosseduti.name,
     .form = Form::Owned,
     .count = 301,
     .list = &kAccessoryList},
    {.key = key::occhialeIndossato.name, .first = 1, .range = models(kGlassesList)},
    {.key = key::tintaOcchiale.name, .range = kTint},
    {.key = key::monoocchialeIndossato.name, .first = 1, .range = models(kMonocleList)},
    {.key = key::tintaMonoocchiale.name, .range = kTint},
    {.key = key::baffiIndossati.name, .first = 1, .range = models(kMoustacheList)},
    {.key = key::tintaBaffi.name, .range = kTint},
    {.key = key::CappelloIndossato.name, .first = 1, .range = models(kHatList)},
    {.key = key::MaglieIndossato.name, .first = 1, .range = models(kShirtList)},
    {.key = key::GiaccheIndossato.name, .first = 1, .range = models(kJacketList)},
    {.key = key::AccessoriIndossato.name, .first = 1, .range = models(kAccessoryList)},
    {.key = key::lentigini.name, .form = Form::Flag},
    {.key = key::timeNascita.name, .form = Form::Time},
    {.key = key::isGay.name, .form = Form::Flag},
    {.key = key::fattoLike.name, .form = Form::Flag},
    {.key = key::fattoFollow.name, .form = Form::Flag},
    {.key = key::dt_videoDay.name, .first = -1, .range = {-1, 6, true}},
    {.key = key::dt_videoMonth.name, .first = -1, .range = {-1, 11, true}},
}};

static_assert(kFields[kXpField].key == key::xp.name);
static_assert(kFields[kLevelField].key == key::level.name);
static_assert(kFields[kFewestFields].key == key::lentigini.name);

/// The nearest tenth of the exact value; an exact half rounds up.
double roundedToTenth(double value);

} // namespace dudezaru::cloud
