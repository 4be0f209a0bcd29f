/*
 * Parses the attribute texts of art files into numbers, colours, frame sets, key tracks and
 * placements. split and cut break a text into views of the caller's characters, number and color
 * convert single pieces, and the other parsers are built from these. What cannot be read ends in
 * refuse, which throws with the offending text in quotes. A transform is first taken literally by
 * asWritten and goes through matrices only if that fails.
 */
#include "platform/stage/ArtSyntax.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace dudezaru::syntax {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kBlanksAndCommas = " \t\r\n,";

[[noreturn]] void refuse(std::string_view what, std::string_view text) {
    throw std::invalid_argument(std::string(what) + " \"" + std::string(text) + '"');
}

/// The pieces that are not empty.
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    auto from = text.find_first_not_of(separators);
    while (from != std::string_view::npos) {
        const auto to = text.find_first_of(separators, from);
        // For the last piece `to` is npos: substr then takes the rest, and the search from npos
        // finds nothing and ends the loop.
        pieces.push_back(text.substr(from, to - from));
        from = text.find_first_not_of(separators, to);
    }
    return pieces;
}

bool blank(std::string_view text) {
    return split(text, kBlanks).empty();
}

/// What stands before and after the first `mark`.
std::pair<std::string_view, std::string_view> cut(std::string_view text, char mark) {
    const auto at = text.find(mark);
    if (at == std::string_view::npos) {
        refuse(std::string("no '") + mark + "' in", text);
    }
    return {text.substr(0, at), text.substr(at + 1)};
}

Prop property(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, Prop>, 7> kProperties{{
        {"x", Prop::X},
        {"y", Prop::Y},
        {"scaleX", Prop::ScaleX},
        {"scaleY", Prop::ScaleY},
        {"rotation", Prop::Rotation},
        {"rotationY", Prop::RotationY},
        {"alpha", Prop::Alpha},
    }};
    for (const auto& [known, prop] : kProperties) {
        if (name == known) {
            return prop;
        }
    }
    // refuse never returns, so no value is needed after it.
    refuse("unknown property", name);
}

void addKey(std::vector<Track>& tracks, Prop prop, const Track::KeyFrame& key) {
    auto track = std::find_if(tracks.begin(), tracks.end(),
                              [&](const Track& other) { return other.prop == prop; });
    if (track == tracks.end()) {
        // A new track is empty only until the push_back below, so back() always finds a key in an
        // existing one. insert returns a fresh iterator, as the vector may have moved.
        track = tracks.insert(track, {prop, {}});
    } else if (key.time < track->keys.back().time) {
        // Only a step back in time is refused; two keys of one property on the same frame pass.
        refuse("key out of order at frame", std::to_string(std::lround(key.time)));
    }
    track->keys.push_back(key);
}

/// One step of a transform, such as `rotate(30)`.
struct Operation {
    std::string_view name;
    std::vector<double> values;

    double at(std::size_t index, double fallback) const {
        return index < values.size() ? values[index] : fallback;
    }

    Matrix matrix() const {
        if (name == "translate") {
            return Matrix::translation(at(0, 0), at(1, 0));
        }
        if (name == "scale") {
            // A single value scales both ways: scale(2) gives 2 and 2.
            return Matrix::scaling(at(0, 1), at(1, at(0, 1)));
        }
        if (name == "rotate") {
            // The optional second and third values are the centre of the turn: it is moved to the
            // origin, turned about and moved back. Without them both shifts are zero.
            return Matrix::translation(at(1, 0), at(2, 0)) * Matrix::rotation(at(0, 0)) *
                   Matrix::translation(-at(1, 0), -at(2, 0));
        }
        if (name == "matrix") {
            return {at(0, 1), at(1, 0), at(2, 0), at(3, 1), at(4, 0), at(5, 0)};
        }
        refuse("a clip cannot be placed with", name);
    }
};

/// Nothing unless the steps are a translation, a turn and a scaling in this order. Read so, a
/// mirrored clip keeps the very rotation and scales that its author gave it.
std::optional<Placement> asWritten(const std::vector<Operation>& steps) {
    Placement placed;
    auto step = steps.begin();
    // Hands out the current step and moves on only if it has the wanted name and fewer than three
    // values. A rotate with a centre has three and is thus left to the matrices.
    const auto next = [&](std::string_view name) {
        return step != steps.end() && step->name == name && step->values.size() < 3 ? &*step++
                                                                                    : nullptr;
    };
    if (const Operation* move = next("translate")) {
        placed.x = move->at(0, 0);
        placed.y = move->at(1, 0);
    }
    if (const Operation* turn = next("rotate")) {
        placed.rotation = turn->at(0, 0);
    }
    if (const Operation* scale = next("scale")) {
        placed.scaleX = scale->at(0, 1);
        placed.scaleY = scale->at(1, placed.scaleX);
    }
    // A step left over was repeated, out of order or of another kind. No steps at all give the
    // default placement.
    return step == steps.end() ? std::optional(placed) : std::nullopt;
}

} // namespace

double number(std::string_view text) {
    // from_chars takes no leading plus, so it is cut off here.
    const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
    double value = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value);
    // The number must fill the whole text: "12px" stops before the end and is refused, as is an
    // empty text.
    if (result.ec != std::errc() || result.ptr != end) {
        refuse("no number:", text);
    }
    return value;
}

std::vector<double> numbers(std::string_view text) {
    std::vector<double> values;
    for (const std::string_view piece : split(text, kBlanksAndCommas)) {
        values.push_back(number(piece));
    }
    return values;
}

Color color(std::string_view text) {
    if (text == "white" || text == "black") {
        return text == "white" ? 0xFFFFFF : 0;
    }
    Color value = 0;
    const char* end = text.data() + text.size();
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7) ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        refuse("no colour:", text);
    }
    if (text.size() == 4) {
        // Spreads the three digits apart and doubles each: F80 becomes 0F0800, and times 11 (hex)
        // that is FF8800.
        value = ((value & 0xF00U) << 8U | (value & 0xF0U) << 4U | (value & 0xFU)) * 0x11U;
    }
    return value;
}

std::vector<Color> colors(std::string_view text) {
    std::vector<Color> values;
    for (const std::string_view piece : split(text, kBlanksAndCommas)) {
        values.push_back(color(piece));
    }
    return values;
}

FrameSet frames(std::string_view text) {
    FrameSet set;
    const auto whole = [](std::string_view digits) { return static_cast<int>(number(digits)); };
    for (const std::string_view piece : split(text, kBlanksAndCommas)) {
        if (piece.find('-') == std::string_view::npos) {
            // A lone frame is a range of one, so "14" becomes 14 to 14.
            set.ranges.push_back({whole(piece), whole(piece)});
        } else {
            // A dash always marks a range. "20-" has nothing after it and runs to the end, while
            // "-5" has no first frame and is refused by number.
            const auto [first, last] = cut(piece, '-');
            set.ranges.push_back({whole(first), last.empty() ? FrameSet::kToTheEnd : whole(last)});
        }
    }
    return set;
}

// Keys are written by frame but stored by property: "2: y=-80 alpha=0; 15 backOut: y=0 alpha=1"
// gives a y track and an alpha track, each with keys at 2 and 15.
std::vector<Track> tracks(std::string_view text) {
    std::vector<Track> found;
    for (const std::string_view key : split(text, ";")) {
        // Lets blanks follow the last semicolon.
        if (blank(key)) {
            continue;
        }
        const auto [head, settings] = cut(key, ':');
        const auto words = split(head, kBlanks);
        const auto ease = words.size() == 2 ? easeNamed(words[1]) : Ease::Linear;
        if (words.empty() || words.size() > 2 || !ease) {
            refuse("no frame and ease:", head);
        }
        for (const std::string_view setting : split(settings, kBlanksAndCommas)) {
            const auto [name, value] = cut(setting, '=');
            const Track::KeyFrame frame{number(words[0]), number(value), *ease};
            // "scale" is no property of its own but shorthand that writes the same key to both
            // scale tracks.
            if (name == "scale") {
                addKey(found, Prop::ScaleX, frame);
                addKey(found, Prop::ScaleY, frame);
            } else {
                addKey(found, property(name), frame);
            }
        }
    }
    return found;
}

Placement placement(std::string_view text) {
    std::vector<Operation> steps;
    for (const std::string_view step : split(text, ")")) {
        if (!blank(step)) {
            const auto [name, values] = cut(step, '(');
            // Blanks or commas between two steps end up in front of the second name, and splitting
            // strips them. A step without a name keeps the raw text, which Operation::matrix
            // refuses.
            const auto names = split(name, kBlanksAndCommas);
            steps.push_back({names.empty() ? name : names.front(), numbers(values)});
        }
    }
    // The order of the two ways matters for mirrored clips: scale(-1,1) stays a scaleX of -1 here,
    // but the matrices below would read it as half a turn with a scaleY of -1.
    if (const auto placed = asWritten(steps)) {
        return *placed;
    }
    Matrix whole;
    for (const Operation& step : steps) {
        whole = whole * step.matrix();
    }
    const double scaleX = std::hypot(whole.a, whole.b);
    // The axes of an unskewed matrix are perpendicular, so their dot product is zero but for
    // rounding. A zero scaleX is refused too, as it is divided by below.
    if (scaleX == 0 || std::abs(whole.a * whole.c + whole.b * whole.d) > 1e-3) {
        refuse("a clip cannot be skewed:", text);
    }
    // Dividing the determinant by scaleX keeps the sign of a mirroring in scaleY. matrix(0 2 -3 0
    // 5 6) gives scaleX 2, scaleY 6 / 2 = 3 and a rotation of 90 at 5, 6.
    return {.x = whole.tx,
            .y = whole.ty,
            .scaleX = scaleX,
            .scaleY = (whole.a * whole.d - whole.b * whole.c) / scaleX,
            .rotation = std::atan2(whole.b, whole.a) * 180 / std::numbers::pi};
}

} // namespace dudezaru::syntax
