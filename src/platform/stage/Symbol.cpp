/*
 * Works out what shared animation content looks like at a given moment. Layer::placementAt()
 * starts from the stored placement and lets the tracks overwrite it, with placementMember()
 * choosing the member and Track::at() the value. A text keeps its last picture in mutable members,
 * so even a const symbol changes when asked for one.
 */
#include "platform/stage/Symbol.h"

#include <algorithm>
#include <cmath>

namespace dudezaru {

// Both ends count, so 3 to 5 meets 5 to 9: 3 <= 9 and 5 <= 5.
bool FrameSet::meets(int first, int last) const {
    return ranges.empty() || std::any_of(ranges.begin(), ranges.end(), [&](const Range& range) {
               return range.first <= last && first <= range.last;
           });
}

int FrameSet::highest() const {
    int highest = 1;
    for (const Range& range : ranges) {
        highest = std::max(highest, range.last == kToTheEnd ? range.first : range.last);
    }
    return highest;
}

// Before the first key its value holds, and from the last key on the last value. There must be at
// least one key.
double Track::at(double time) const {
    const auto next =
        std::find_if(keys.begin(), keys.end(), [&](const auto& key) { return key.time > time; });
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    // `next` is strictly later than `time`, so the divisor is above zero even where two keys share
    // a time. Between keys at 10 and 20, time 15 gives 0.5 before easing.
    const KeyFrame& last = *std::prev(next);
    const double progress = (time - last.time) / (next->time - last.time);
    return std::lerp(last.value, next->value, eased(next->ease, progress));
}

double lengthOf(const std::vector<Track>& tracks) {
    double length = 0;
    for (const Track& track : tracks) {
        length = std::max(length, track.keys.back().time);
    }
    return length;
}

double Placement::*placementMember(Prop prop) {
    switch (prop) {
    case Prop::X:
        return &Placement::x;
    case Prop::Y:
        return &Placement::y;
    case Prop::Scale:
    case Prop::ScaleX:
        return &Placement::scaleX;
    case Prop::ScaleY:
        return &Placement::scaleY;
    case Prop::Rotation:
        return &Placement::rotation;
    case Prop::RotationY:
        return &Placement::rotationY;
    case Prop::Alpha:
        return &Placement::alpha;
    default:
        return nullptr;
    }
}

Placement Layer::placementAt(int frame) const {
    Placement at = placement;
    for (const Track& track : keys) {
        if (const auto member = placementMember(track.prop)) {
            at.*member = track.at(frame);
        }
        // So far the scale went to scaleX only. Tracks apply in order, so a later ScaleY track
        // still wins.
        if (track.prop == Prop::Scale) {
            at.scaleY = at.scaleX;
        }
    }
    return at;
}

const std::string& Symbol::Text::wordsIn(const std::string& language) const {
    const auto found = words.find(language);
    return found != words.end() ? found->second : words.at("en");
}

std::shared_ptr<const Picture> Symbol::Text::picture(const Typography& wanted) const {
    if (!drawn || typography.language != wanted.language || typography.leading != wanted.leading) {
        typography = wanted;
        drawn = textPicture(wordsIn(wanted.language), style, wanted);
    }
    return drawn;
}

} // namespace dudezaru
