/*
 * Maps each garment through one table to its clip path, its record key and its tints, and shows a
 * model by moving the slot to that frame. The free functions read or write the record or tint any
 * clip, while Outfit dresses the figure and only reads the record. So trying something on with
 * indossa() leaves the record alone, and wearSaved() brings back what is saved.
 */
#include "pet/figure/Outfit.h"

namespace dudezaru {
namespace {

using Palette = std::array<Color, 3>;
constexpr Palette kLensTints{0x2F363D, 0x330000, 0x000033};
constexpr Palette kHairTints{0x666666, 0x330000, 0xCCCCCC};

// `part` is the clip inside the slot that takes the colour, not the slot itself.
struct Tinting {
    std::string_view part;
    Key<int> saved;
    Palette palette;
};

struct Slot {
    std::string_view path;
    Key<int> saved;
    std::optional<Tinting> tinting{};
    bool sleeves = false;
};

/// In the order of `Garment`.
constexpr auto kSlots = std::to_array<Slot>({
    {"occhiali", key::occhialeIndossato, Tinting{"occ", key::tintaOcchiale, kLensTints}},
    {"monoocchiali", key::monoocchialeIndossato,
     Tinting{"occ", key::tintaMonoocchiale, kLensTints}},
    {"bocca.baffi", key::baffiIndossati, Tinting{"baf", key::tintaBaffi, kHairTints}},
    {"Contorno.Cappello", key::CappelloIndossato},
    {"Maglie", key::MaglieIndossato, std::nullopt, true},
    {"Giacche", key::GiaccheIndossato, std::nullopt, true},
    {"Accessori", key::AccessoriIndossato},
});

const Slot& slotOf(Garment garment) {
    // The garment's number is the index, so enum and table must change together; at() throws on a
    // number past the end.
    return kSlots.at(static_cast<std::size_t>(garment));
}

} // namespace

std::optional<Color> tintColour(Garment garment, int tinta) {
    const auto& tinting = slotOf(garment).tinting;
    if (!tinting || tinta < 1 || tinta > 3) {
        return std::nullopt;
    }
    // Tints count from 1: tint 2 of the glasses is entry 1, 0x330000.
    return tinting->palette.at(static_cast<std::size_t>(tinta - 1));
}

void applyTint(Clip& slot, Garment garment, int tinta) {
    const auto& tinting = slotOf(garment).tinting;
    if (Clip* part = tinting ? slot.find(tinting->part) : nullptr) {
        const auto colour = tintColour(garment, tinta);
        // Strength 0 takes off a tint that the part had before.
        part->setTint(colour.value_or(0), colour ? 1 : 0);
    }
}

int wornModel(const SaveRecord& sho, Garment garment) {
    return sho.get(slotOf(garment).saved);
}

void setWorn(SaveRecord& sho, Garment garment, int modello, int tinta) {
    const Slot& slot = slotOf(garment);
    sho.set(slot.saved, modello);
    if (slot.tinting) {
        sho.set(slot.tinting->saved, tinta);
    }
}

Outfit::Outfit(const SaveRecord& sho, Figure& figure, Eyes& eyes)
    : sho_(sho), figure_(figure), body_(figure.body), eyes_(eyes) {
    eyes_.setOneEyed(sho_.get(key::isCiclope));
    wearSaved();
}

void Outfit::indossa(Garment garment, int modello, int tinta) {
    if (garment == Garment::Glasses || garment == Garment::Monocle) {
        body_["occhiali"].setVisible(garment == Garment::Glasses);
        body_["monoocchiali"].setVisible(garment == Garment::Monocle);
    }
    const Slot& slot = slotOf(garment);
    body_[slot.path].gotoAndStop(modello);
    // Follows the frame change, because the part to tint is looked up in the model now showing.
    applyTint(body_[slot.path], garment, tinta);
    if (garment == Garment::Hat) {
        // The hat's frame must be set by now, since fitHat() reads it.
        figure_.fitHat();
    }
    // The sleeves are separate clips in the two arms and must show the same model as the body.
    if (slot.sleeves) {
        body_["braccioSX.braccio"][slot.path].gotoAndStop(modello);
        body_["braccioDX.braccio"][slot.path].gotoAndStop(modello);
    }
}

void Outfit::preload(Garment garment, int first, int last) {
    const Slot& slot = slotOf(garment);
    body_[slot.path].preload(first, last);
    if (slot.sleeves) {
        body_["braccioSX.braccio"][slot.path].preload(first, last);
        body_["braccioDX.braccio"][slot.path].preload(first, last);
    }
}

void Outfit::wearSaved() {
    wearSavedOnHead();
    wearSaved(Garment::Shirt);
    wearSaved(Garment::Jacket);
    wearSaved(Garment::Accessory);
}

void Outfit::wearSavedOnHead() {
    wearSaved(sho_.get(key::isCiclope) ? Garment::Monocle : Garment::Glasses);
    wearSaved(Garment::Moustache);
    wearSaved(Garment::Hat);
}

void Outfit::wearSaved(Garment garment) {
    const Slot& slot = slotOf(garment);
    indossa(garment, sho_.get(slot.saved), slot.tinting ? sho_.get(slot.tinting->saved) : 0);
}

// Neither this nor rendiNonCiclope() writes isCiclope; unless the caller does, the next
// wearSaved() goes by the old value and puts the other eyewear back.
void Outfit::rendiCiclope() {
    eyes_.setOneEyed(true);
    wearSaved(Garment::Monocle);
}

void Outfit::rendiNonCiclope() {
    eyes_.setOneEyed(false);
    wearSaved(Garment::Glasses);
}

} // namespace dudezaru
