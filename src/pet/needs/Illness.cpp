/*
 * Keeps two illness flags in the record and makes the pet's looks follow them. Falling ill saves
 * the flag, shows pain, hides the feet and raises a thought; each illness adds a look of its own,
 * faded body parts or a darker figure. A cure takes that look away and clears the flag.
 */
#include "pet/needs/Illness.h"

namespace dudezaru {

Illness::Illness(SaveRecord& sho, Pet& pet, ThoughtBubble& bubble)
    : sho_(sho), pet_(pet), bubble_(bubble) {}

void Illness::attivaMalattiaSpeciale() {
    if (!pet_.asleep()) {
        start(key::malato, Thought::FirstIllness);
        setBodyAlpha(0.5);
    }
}

void Illness::attivaMalattiaSpeciale2() {
    if (!pet_.asleep()) {
        start(key::malato2, Thought::SecondIllness);
        pet_.figure.Pomberl.setBrightness(0.6);
    }
}

bool Illness::cureFirst() {
    setBodyAlpha(1);
    return cure(key::malato);
}

bool Illness::cureSecond() {
    pet_.figure.Pomberl.setBrightness(0);
    return cure(key::malato2);
}

void Illness::resume() {
    // The second illness goes first, so that with both the bubble is left on the first one, the
    // same choice that remind() makes.
    if (sho_.get(key::malato2)) {
        attivaMalattiaSpeciale2();
    }
    if (sho_.get(key::malato)) {
        attivaMalattiaSpeciale();
    }
}

void Illness::remind() {
    if (any()) {
        bubble_.msgNuvoletta(sho_.get(key::malato) ? Thought::FirstIllness
                                                   : Thought::SecondIllness);
    }
}

void Illness::start(Key<bool> illness, Thought thought) {
    sho_.set(illness, true);
    sho_.flush();
    pet_.mouth.showPain();
    pet_.figure.piedi.hide();
    bubble_.msgNuvoletta(thought);
}

bool Illness::cure(Key<bool> illness) {
    // The result tells the caller whether there was anything to cure.
    if (!sho_.get(illness)) {
        return false;
    }
    sho_.set(illness, false);
    sho_.flush();
    pet_.figure.piedi.show();
    return true;
}

void Illness::setBodyAlpha(double alpha) {
    for (const char* part : {"busto", "braccioSX", "braccioDX"}) {
        pet_.figure.body[part].setAlpha(alpha);
    }
}

} // namespace dudezaru
