/*
 * Tells the opening story as a chain of scenes, where each scene is a frame of `storia_` and sends
 * it on to the next. open() starts the first scene, and the frame handlers then call blowWind(),
 * showSadEarth(), showToday() and showFinale() in turn. Most steps wait for a transition clip to
 * end, and the art of a coming scene is read ahead. The stage's anchor, its colour and the banner
 * are changed at the start and set for the game again before `ended` fires.
 */
#include "shell/Story.h"

#include <string>

namespace dudezaru {
namespace {

/// Frames of the opening, which runs in step with the first two scenes.
enum class Opening { FirstVoice = 30, LastStop = 440, SecondCaption = 590, Dusk = 868, End = 1002 };

constexpr int kTransitionEnd = 135;
constexpr Millis kSadEarthLingers = 9400ms;
constexpr Millis kTodayLasts = 4s;
constexpr Color kDuringStory = 0x000000;
constexpr Color kAfterStory = 0xCCCCCC;

} // namespace

Story::Story(const GameContext& game, SyncBanner& banner)
    : game_(game), banner_(banner), storia_(game.root["_storia"]) {
    storia_.onFrame(State::Wind, [this] { blowWind(); });
    storia_.onFrame(State::SadEarth, [this] { showSadEarth(); });
    storia_.onFrame(State::UntilToday, [this] { showToday(); });
    storia_.onFrame(State::Finale, [this] { showFinale(); });
    // Last, so that the handlers of the scenes are in place before anything can play.
    open();
}

// Needs no Story: a clip is added just to have its art read and is removed again.
void Story::preload(const GameContext& game) {
    Clip& scene = game.root.add("story/harmony.svg");
    // Where it will stand once the stage is centred.
    scene.setY(-game.stage.extraHeight() / 2);
    scene.preload();
    scene.remove();
}

void Story::open() {
    game_.stage.setAnchor(Anchor::Centre);
    game_.stage.setColor(kDuringStory);
    // Holds the banner back until showFinale() resets it.
    bannerHidden_.emplace(banner_);
    game_.sounds.stopMusic();

    Clip& graf = storia_["_graf"];
    Clip& tempo = storia_["tempo"];
    // The two clips end together, on the last frame of `tempo`.
    tempo.onFrame(tempo.frames(), [&tempo, &graf] {
        tempo.stop();
        graf.stop();
    });

    Clip& opening = storia_["apertura"];
    showCaption(opening, 1);
    opening.onFrame(Opening::FirstVoice, [this] { speak(1); });
    // Reads the art of frame 590 at frame 440, which leaves 150 frames before it is needed.
    opening.onFrame(Opening::LastStop,
                    [&graf] { graf.preload(Opening::SecondCaption, Opening::SecondCaption); });
    opening.onFrame(Opening::SecondCaption, [this, &opening] {
        showCaption(opening, 2);
        speak(2);
    });
    opening.onFrame(Opening::Dusk, [this, &opening] {
        opening.preload(Opening::Dusk);
        storia_.preload(State::Wind, State::Wind);
    });
    opening.stopAt(Opening::End);
    afterTransition(opening, [this] { storia_.gotoAndStop(State::Wind); });
}

void Story::blowWind() {
    game_.platform.audio->play("sVento");
    storia_.preload(State::SadEarth, State::SadEarth);
    afterTransition(storia_["_graf"], [this] { storia_.gotoAndStop(State::SadEarth); });
}

void Story::showSadEarth() {
    showCaption(storia_, 3);
    speak(3);
    afterTransition(storia_, [this] {
        storia_.preload(State::UntilToday, State::Finale);
        // The 9.4 seconds count from the end of the transition, not from the start of the scene.
        storia_.after(kSadEarthLingers, [this] { storia_.gotoAndStop(State::UntilToday); });
    });
}

void Story::showToday() {
    showCaption(storia_, 4);
    speak(4);
    game_.sounds.startMusic();
    storia_.after(kTodayLasts, [this] { storia_.gotoAndStop(State::Finale); });
}

void Story::showFinale() {
    // Fires before the transition, so that listeners can load what comes next while the story
    // still covers the stage.
    ending();
    afterTransition(storia_, [this] {
        game_.stage.setColor(kAfterStory);
        game_.stage.setAnchor(Anchor::Bottom);
        storia_.hide();
        bannerHidden_.reset();
        // Comes last, as its listeners start the next screen and need the stage and the banner as
        // they are set above.
        ended();
    });
}

// Runs `step` once the scene's transition clip exists and has reached its end. The step is
// captured by value because it is called long after this method has returned.
void Story::afterTransition(Clip& scene, const Clip::Handler& step) {
    scene.whenMade("transizione", [step](Clip& transition) {
        transition.onFrame(kTransitionEnd, [step, &transition] {
            transition.stop();
            step();
        });
    });
}

void Story::showCaption(Clip& scene, std::size_t number) const {
    scene["sottotitoli.txt"].setText(std::string(game_.texts.SOTTOTITOLO.at(number)));
}

// Voices are numbered like the captions: 2 plays "sStoria2".
void Story::speak(std::size_t number) const {
    game_.platform.audio->play("sStoria" + std::to_string(number));
}

} // namespace dudezaru
