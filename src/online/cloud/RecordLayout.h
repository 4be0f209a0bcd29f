#pragma once

#include "data/Catalogue.h"
#include "state/Keys.h"

#include <array>

/// The fields of the cloud record, for its reader and its writer.
namespace dudezaru::cloud {

inline constexpr std::string_view kFrame = "$..$";
inline constexpr std::string_view kFieldEnd = "$.$";
inline constexpr char kElementEnd = '-';

/// The oldest records end before the freckles.
inline constexpr std::size_t kFewestFields = 43;
inline constexpr std::size_t kXpField = 8;
inline constexpr std::size_t kLevelField = 9;

inline constexpr int kArcadeLevels = 1050;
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
    /// Flags, for `count` models from 0.
    Owned,
    /// Flags, for `count` models from 0 by `kTintsCarried` tints.
    OwnedByTint,
};

struct Field {
    std::string_view key;
    Form form = Form::Number;
    /// For a number: what a new pet has.
    double first = 0;
    int count = 0;
};

inline constexpr std::array<Field, 50> kFields{{
    {key::pmbColore.name, Form::Number, 1},
    {key::pmbColorePupilla.name, Form::Number, 1},
    {key::pmbForma.name, Form::Number, 1},
    {key::pmbMacchiaFronte.name, Form::Number, 1},
    {key::pmbMacchiaOcchioSX.name, Form::Word},
    {key::pmbMacchiaOcchioDX.name, Form::Word},
    {key::isFemmina.name, Form::Word},
    {key::soldi.name, Form::Number, 120},
    {key::xp.name, Form::Tenths, 50},
    {key::level.name, Form::Number, 1},
    {key::nome.name, Form::Name},
    {key::fiducia.name, Form::Tenths, key::fiducia.fallback},
    {.key = key::ciboQt.name, .form = Form::Stock, .count = NUMCIBO},
    {key::lightslvl.name, Form::LevelCount},
    {key::lightstotpunteggio.name},
    {key::lightspunteggi.name, Form::Stars},
    {key::gemme.name, Form::Number, 3},
    {.key = key::medicinaQt.name, .form = Form::Stock, .count = NUMMEDICINE},
    {key::hseasy.name},
    {key::hsmedium.name},
    {key::hshard.name},
    {key::carRecord.name},
    {key::malato.name, Form::Digit},
    {key::malato2.name, Form::Digit},
    {key::isCiclope.name, Form::Digit},
    {{}, Form::Spare},
    {.key = key::occhialiPosseduti.name, .form = Form::OwnedByTint, .count = 101},
    {.key = key::baffiPosseduti.name, .form = Form::OwnedByTint, .count = 101},
    {.key = key::monoocchialiPosseduti.name, .form = Form::OwnedByTint, .count = 101},
    {.key = key::CappelliPosseduti.name, .form = Form::Owned, .count = 201},
    {.key = key::MagliePosseduti.name, .form = Form::Owned, .count = 301},
    {.key = key::GiacchePosseduti.name, .form = Form::Owned, .count = 301},
    {.key = key::AccessoriPosseduti.name, .form = Form::Owned, .count = 301},
    {key::occhialeIndossato.name, Form::Number, 1},
    {key::tintaOcchiale.name},
    {key::monoocchialeIndossato.name, Form::Number, 1},
    {key::tintaMonoocchiale.name},
    {key::baffiIndossati.name, Form::Number, 1},
    {key::tintaBaffi.name},
    {key::CappelloIndossato.name, Form::Number, 1},
    {key::MaglieIndossato.name, Form::Number, 1},
    {key::GiaccheIndossato.name, Form::Number, 1},
    {key::AccessoriIndossato.name, Form::Number, 1},
    {key::lentigini.name, Form::Flag},
    {key::timeNascita.name, Form::Time},
    {key::isGay.name, Form::Flag},
    {key::fattoLike.name, Form::Flag},
    {key::fattoFollow.name, Form::Flag},
    {key::dt_videoDay.name, Form::Number, -1},
    {key::dt_videoMonth.name, Form::Number, -1},
}};

/// The nearest tenth of the exact value; an exact half rounds up.
double roundedToTenth(double value);

} // namespace dudezaru::cloud
