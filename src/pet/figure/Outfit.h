#pragma once

#include "pet/figure/Eyes.h"

namespace dudezaru {

enum class Garment { Glasses, Monocle, Moustache, Hat, Shirt, Jacket, Accessory };

/// The colour of tint 1 to 3 of glasses, monocles and moustaches. Every other tint and garment has
/// none: it keeps its own colours.
std::optional<Color> tintColour(Garment garment, int tinta);
/// Tints a clip that shows a model of `garment`, on the pet or on a shelf.
void applyTint(Clip& slot, Garment garment, int tinta);

/// What the record says is worn. Writing it does not flush, and keeps no tint for what has none.
int wornModel(const SaveRecord& sho, Garment garment);
void setWorn(SaveRecord& sho, Garment garment, int modello, int tinta);

/// Puts clothes on the figure. A model is a frame of its slot, and model 1 is nothing. Nothing here
/// writes the save record.
class Outfit {
public:
    Outfit(const SaveRecord& sho, Figure& figure, Eyes& eyes);

    /// Glasses take the monocle's place, and the monocle theirs.
    void indossa(Garment garment, int modello, int tinta = 0);
    /// Has the pictures of models `first` to `last` drawn ahead where the garment is worn.
    void preload(Garment garment, int first, int last);
    /// Puts back all that the record says is worn.
    void wearSaved();
    /// The same for glasses or monocle, moustache and hat only.
    void wearSavedOnHead();

    /// One eye with the saved monocle, or two with the saved glasses.
    void rendiCiclope();
    void rendiNonCiclope();

private:
    void wearSaved(Garment garment);

    const SaveRecord& sho_;
    Figure& figure_;
    Clip& body_;
    Eyes& eyes_;
};

} // namespace dudezaru
