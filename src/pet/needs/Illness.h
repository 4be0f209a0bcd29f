#pragma once

#include "pet/figure/Pet.h"
#include "pet/room/ThoughtBubble.h"

namespace dudezaru {

/// The two illnesses of a pet in very poor health. With the first it fades and refuses food; with
/// the second it pales and cannot sleep.
class Illness {
public:
    Illness(SaveRecord& sho, Pet& pet, ThoughtBubble& bubble);

    bool any() const { return sho_.get(key::malato) || sho_.get(key::malato2); }

    /// Neither starts while the pet sleeps.
    void attivaMalattiaSpeciale();
    void attivaMalattiaSpeciale2();
    /// Each returns false if the pet did not have that illness.
    bool cureFirst();
    bool cureSecond();

    /// Shows the looks of the illnesses that the record holds.
    void resume();
    /// Shows the illness in the thought bubble.
    void remind();

private:
    void start(Key<bool> illness, Thought thought);
    bool cure(Key<bool> illness);
    void setBodyAlpha(double alpha);

    SaveRecord& sho_;
    Pet& pet_;
    ThoughtBubble& bubble_;
};

} // namespace dudezaru
