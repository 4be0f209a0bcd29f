/*
 * Turns the lowest of three needs into a mouth, worried eyes and tears, and runs again when a
 * phrase or a yawn ends.
 */
#include "pet/figure/Mood.h"

#include <algorithm>

namespace dudezaru {

Mood::Mood(const SaveRecord& sho, Activity& doing, Speech& speech, Eyes& eyes, Mouth& mouth,
           Tears& tears)
    : sho_(sho), doing_(doing), speech_(speech), eyes_(eyes), mouth_(mouth), tears_(tears) {
    speech.finished.connect([this] { vaiABoccaNormale(); });
    mouth.yawned.connect([this] { vaiABoccaNormale(); });
}

MouthFace Mood::vaiABoccaNormale() {
    if (doing_.starnutendo || speech_.isSpeaking()) {
        return mouth_.face();
    }
    doing_.baciando = false;
    doing_.linguaccia = false;

    // `fame` can bring only Sad: with spirits at 60, a `fame` of 40 gives Content and 30 gives
    // Sad, though tears wait for 25.
    const double spirits = std::min(sho_.get(key::felicita), sho_.get(key::salute));
    const double lowest = std::min(spirits, sho_.get(key::fame));
    if (lowest < 35) {
        mouth_.show(MouthFace::Sad);
    } else {
        mouth_.show(spirits < 50 ? MouthFace::Neutral : MouthFace::Content);
    }
    eyes_.setWorried(mouth_.shows(MouthFace::Sad));
    // While the eyes are not open, the tears stay as they were.
    if (eyes_.open()) {
        tears_.setCrying(lowest <= 25);
    }
    return mouth_.face();
}

} // namespace dudezaru
