/*
 * Keeps a table of dances and plays a randomly drawn one on the pet. A row holds the song, the
 * spoken line, the look of the eyes and the moves; `iniziaABallare` starts them together, with
 * tweens for the moves and delays for the speech and the end. `stopBalla` then brings back music,
 * arms, mouth and eyes. The flag `staBallando` is set for the whole time and keeps the radio from
 * starting a second dance.
 */
#include "pet/figure/Dance.h"

#include "pet/room/Room.h"
#include "pet/room/Washing.h"

namespace dudezaru {
namespace {

using Moves = std::vector<Tweens::Move>;

enum class Gaze { Wink, Drowsy, Happy, Starry };

/// A snap of the body to `degrees`, some time into the dance.
struct Turn {
    Millis at;
    double degrees;
};

// Times count from the start of the dance, but the moves within a chain follow one another. A part
// whose list is empty gets no movement, and neither does the height with a bounce count of 0. A
// row uses at most one of `turns` and `sway`, since both drive the body's rotation.
struct Choreography {
    std::string_view song;
    Phrase line;
    Millis length;
    Gaze gaze;
    Millis lineAt = 50ms;
    std::optional<Millis> repriseAt{};
    /// Moves down and up in turn, and the time that each takes.
    int bounces = 0;
    Millis bounceTime{};
    std::vector<Turn> turns{};
    /// Rotations, one after the other.
    Moves sway{};
    Moves leftArm{};
    Moves rightArm{};
};

/// Appends `count` moves to `first` and `second` in turn.
Moves alternating(Moves moves, int count, Tweens::Move first, double second) {
    // `first` gives the time and ease of each added move. With a count of 3, `first.to` -15 and
    // `second` 15, this appends -15, 15, -15.
    for (int i = 0; i < count; ++i) {
        moves.push_back({i % 2 == 0 ? first.to : second, first.time, first.ease});
    }
    return moves;
}

Moves ending(Moves moves, Tweens::Move last) {
    moves.push_back(last);
    return moves;
}

// Each sway and each list of turns ends on 0, because `stopBalla` straightens the arms and eyes
// but not the body. In sBallo1 the sway takes 1.6 s and 14 moves of 450 ms, 7.9 s of the 8 s that
// the dance lasts.
std::array<Choreography, 8> choreographies() {
    constexpr Ease strong = Ease::StrongOut;
    // clang-format off
    return {{
        {.song = "sBallo1", .line = Phrase::Ballo1, .length = 8s, .gaze = Gaze::Wink,
         .lineAt = 450ms,
         .sway = ending(alternating({{0, 1.6s, strong}}, 13, {-15, 450ms, strong}, 15),
                        {0, 450ms, strong}),
         .leftArm = {{-45, 1.6s, strong}},
         .rightArm = alternating({{225, 1.6s, strong}}, 14, {95, 450ms, strong}, 225)},
        {.song = "sBallo2", .line = Phrase::Ballo2, .length = 5s, .gaze = Gaze::Wink,
         .bounces = 8, .bounceTime = 550ms,
         .turns = {{0.68s, -10}, {1.5s, 10}, {1.75s, -10}, {2.58s, 10}, {2.87s, -10}, {3.7s, 10},
                   {3.95s, -10}, {4.4s, 0}}},
        {.song = "sBallo3", .line = Phrase::Ballo3, .length = 4.6s, .gaze = Gaze::Drowsy,
         .repriseAt = 3.6s, .bounces = 8, .bounceTime = 450ms,
         .turns = {{0.73s, -10}, {1.17s, 10}, {1.42s, -10}, {1.65s, 10}, {2.33s, -10}, {2.55s, 10},
                   {3.22s, -10}, {3.45s, 0}}},
        {.song = "sBallo4", .line = Phrase::Ballo4, .length = 6s, .gaze = Gaze::Happy,
         .bounces = 16, .bounceTime = 400ms,
         .turns = {{0.1s, -15}, {0.5s, 15}, {1s, -10}, {2.5s, 10}, {4s, -10}, {5.3s, 0}}},
        {.song = "sBallo5", .line = Phrase::Ballo5, .length = 8s, .gaze = Gaze::Starry,
         .sway = ending(alternating({}, 7, {-15, 1s}, 15), {0, 1s})},
        {.song = "sBallo6", .line = Phrase::Ballo6, .length = 4s, .gaze = Gaze::Wink,
         .sway = {{-15, 0.5s}, {15, 0.5s}, {-15, 0.5s}, {15, 0.3s}, {-15, 0.3s}, {0, 1s}}},
        {.song = "sBallo7", .line = Phrase::Ballo7, .length = 3s, .gaze = Gaze::Wink,
         .bounces = 4, .bounceTime = 450ms},
        {.song = "sBallo8", .line = Phrase::Ballo8, .length = 3s, .gaze = Gaze::Wink,
         .bounces = 4, .bounceTime = 350ms},
    }};
    // clang-format on
}

void showGaze(Eyes& eyes, Gaze gaze) {
    switch (gaze) {
    case Gaze::Wink:
        eyes.show(EyeFace::Open);
        // Works only on open eyes, hence the face before it.
        eyes.setLeftLid(Lid::HalfShut);
        break;
    case Gaze::Drowsy:
        eyes.show(Lid::HalfShut);
        break;
    case Gaze::Happy:
    case Gaze::Starry:
        eyes.occhiRotationZero();
        eyes.show(gaze == Gaze::Happy ? EyeFace::Happy : EyeFace::Dance);
        break;
    }
}

void move(Tweens& tweens, Pet& pet, const Choreography& dance) {
    const auto run = [&tweens](Clip& part, Prop prop, const Moves& moves) {
        if (!moves.empty()) {
            tweens.chain(part, prop, moves);
        }
    };
    Clip& corpo = pet.figure.corpo;
    // Both targets come from the height at the start: from y 300 the body goes to 310, then 290,
    // and so on.
    run(corpo, Prop::Y,
        alternating({}, dance.bounces, {corpo.y() + 10, dance.bounceTime, Ease::StrongOut},
                    corpo.y() - 10));
    run(corpo, Prop::Rotation, dance.sway);
    run(pet.arms.braccioSX, Prop::Rotation, dance.leftArm);
    run(pet.arms.braccioDX, Prop::Rotation, dance.rightArm);
    for (const Turn& turn : dance.turns) {
        tweens.to(corpo, Prop::Rotation, turn.degrees,
                  {.time = 300ms, .ease = Ease::ElasticOut, .delay = turn.at});
    }
}

} // namespace

Dance::Dance(const GameContext& game, Pet& pet)
    : game_(game), pet_(pet), bastaBallare_(game.scheduler), pronunciaFraseBallo_(game.scheduler),
      reprise_(game.scheduler) {
    game.root["cmdRadio"].onTap([this] { fcmdRadio(); });
}

void Dance::fcmdRadio() {
    if (!pet_.mood.showsContent() || pet_.eyes.face() == EyeFace::Pain || pet_.doing.staBallando) {
        return;
    }
    iniziaABallare();
    // The radio springs up from a third of its height even if the dance was refused.
    game_.tweens.fromTo(game_.root["cmdRadio"], Prop::ScaleY, 1.0 / 3, 1,
                        {.time = 2s, .ease = Ease::ElasticOut});
}

void Dance::iniziaABallare() {
    const bool caredFor = game_.root["sapone"].x() != Washing::kSoapRest.x ||
                          pet_.mouth.shows(MouthFace::Open) || pet_.mouth.eating();
    if (caredFor || !pet_.figure.Pomberl.visible() || cityOpen(game_.root)) {
        return;
    }
    game_.sounds.fadeMusic(0, 200ms);
    // Copied, since the table is a temporary that is gone after this statement. The range must
    // match the eight rows: `at` throws on an index beyond them.
    const Choreography dance =
        choreographies().at(static_cast<std::size_t>(game_.random.between(0, 7)));
    pet_.doing.staBallando = true;
    pet_.mouth.show(MouthFace::Neutral);

    // Takes the line by value, as the delays fire after `dance` has gone out of scope.
    const auto sing = [this, line = dance.line] { pet_.speech.parla(line); };
    pronunciaFraseBallo_.once(dance.lineAt, sing);
    if (dance.repriseAt) {
        reprise_.once(*dance.repriseAt, sing);
    }
    game_.sounds.effect(dance.song);
    showGaze(pet_.eyes, dance.gaze);
    bastaBallare_.once(dance.length, [this] { stopBalla(); });
    move(game_.tweens, pet_, dance);
}

void Dance::stopBalla() {
    game_.sounds.fadeMusic(1, 2s, 1.2s);
    pet_.arms.swing(0, 0, {.time = 1.6s, .ease = Ease::StrongOut});
    pet_.mood.vaiABoccaNormale();
    pet_.doing.staBallando = false;
    pet_.eyes.occhiRotationZero();
    pet_.eyes.show(EyeFace::Open);
}

} // namespace dudezaru
