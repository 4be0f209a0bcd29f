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

using dudezaru::kArcadeLevels;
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
/// A frame of the pet's looks.
inline constexpr Range kLookFrame{1, kMostInt, true};
inline constexpr Range kTint{0, kTintsSold - 1, true};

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
    {key::pmbColore.name, Form::Number, 1, kLookFrame},
    {key::pmbColorePupilla.name, Form::Number, 1, kLookFrame},
    {key::pmbForma.name, Form::Number, 1, kLookFrame},
    {key::pmbMacchiaFronte.name, Form::Number, 1, kLookFrame},
    {key::pmbMacchiaOcchioSX.name, Form::Word},
    {key::pmbMacchiaOcchioDX.name, Form::Word},
    {key::isFemmina.name, Form::Word},
    {key::soldi.name, Form::Number, 120, kBalance},
    {key::xp.name, Form::Tenths, 50, {0, kXpPerLevel}},
    {key::level.name, Form::Number, 1, {1, kMostInt, true}},
    {key::nome.name, Form::Name},
    {key::fiducia.name, Form::Tenths, key::fiducia.fallback, {0, kMostTrust}},
    {key::ciboQt.name, Form::Stock, 0, {-1, kMostInt, true}, kFoodList.items, &kFoodList},
    {key::lightslvl.name, Form::LevelCount, 0, {0, kArcadeLevels, true}},
    {key::lightstotpunteggio.name, Form::Number, 0, {0, kArcadeLevels* kMostStars, true}},
    {key::lightspunteggi.name, Form::Stars, 0, {0, kMostStars, true}},
    {key::gemme.name, Form::Number, 3, kBalance},
    {key::medicinaQt.name,
     Form::Stock,
     0,
     {-1, kMostInt, true},
     kMedicineList.items,
     &kMedicineList},
    {key::hseasy.name, Form::Number, 0, kBalance},
    {key::hsmedium.name, Form::Number, 0, kBalance},
    {key::hshard.name, Form::Number, 0, kBalance},
    {key::carRecord.name, Form::Number, 0, kBalance},
    {key::malato.name, Form::Digit},
    {key::malato2.name, Form::Digit},
    {key::isCiclope.name, Form::Digit},
    {{}, Form::Spare},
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
    {key::occhialeIndossato.name, Form::Number, 1, models(kGlassesList)},
    {key::tintaOcchiale.name, Form::Number, 0, kTint},
    {key::monoocchialeIndossato.name, Form::Number, 1, models(kMonocleList)},
    {key::tintaMonoocchiale.name, Form::Number, 0, kTint},
    {key::baffiIndossati.name, Form::Number, 1, models(kMoustacheList)},
    {key::tintaBaffi.name, Form::Number, 0, kTint},
    {key::CappelloIndossato.name, Form::Number, 1, models(kHatList)},
    {key::MaglieIndossato.name, Form::Number, 1, models(kShirtList)},
    {key::GiaccheIndossato.name, Form::Number, 1, models(kJacketList)},
    {key::AccessoriIndossato.name, Form::Number, 1, models(kAccessoryList)},
    {key::lentigini.name, Form::Flag},
    {key::timeNascita.name, Form::Time},
    {key::isGay.name, Form::Flag},
    {key::fattoLike.name, Form::Flag},
    {key::fattoFollow.name, Form::Flag},
    {key::dt_videoDay.name, Form::Number, -1, {-1, 6, true}},
    {key::dt_videoMonth.name, Form::Number, -1, {-1, 11, true}},
}};

/// The nearest tenth of the exact value; an exact half rounds up.
double roundedToTenth(double value);

} // namespace dudezaru::cloud
