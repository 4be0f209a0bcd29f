#pragma once

#include "pet/figure/Mouth.h"
#include "pet/figure/Tears.h"

namespace dudezaru {

/// The face that the needs give the pet, to which every act returns.
class Mood {
public:
    Mood(const SaveRecord& sho, Activity& doing, Speech& speech, Eyes& eyes, Mouth& mouth,
         Tears& tears);

    /// Shows the mood, unless the pet sneezes or speaks. Returns what the mouth then shows.
    MouthFace vaiABoccaNormale();
    /// Shows the mood, and tells whether that is a smile.
    bool showsContent() { return vaiABoccaNormale() == MouthFace::Content; }

private:
    const SaveRecord& sho_;
    Activity& doing_;
    const Speech& speech_;
    Eyes& eyes_;
    Mouth& mouth_;
    Tears& tears_;
};

} // namespace dudezaru
