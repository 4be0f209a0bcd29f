/*
 * Sets the start screen in motion and leads out of it when Play is tapped. The constructor picks
 * the language frames, starts the tweens of clouds, logo and landscape, and half a second later
 * draws ahead the next screen, chosen by whether the record holds a pet. The tap asks the same
 * question again: with a pet the time away is applied and the landscape zooms in before the room
 * opens, without one the root goes straight to the new-pet screen.
 */
#include "shell/TitleScreen.h"

#include "pet/needs/NeedRecord.h"
#include "platform/Log.h"
#include "shell/Story.h"

#include <array>

namespace dudezaru {
namespace {

struct Drift {
    std::string_view cloud;
    double toX;
    Millis time;
};

constexpr auto kDrifts = std::to_array<Drift>({
    {"nuvola_1", -400, 30s},
    {"nuvola_2", -400, 40s},
    {"nuvola_3", 1100, 40s},
    {"nuvolaSX", -400, 3s},
    {"nuvolaDX", 1100, 3s},
});

/// Until the logo has come to rest.
constexpr Millis kEntranceTime = 4s;
constexpr Millis kLogoWaits = 2s;
constexpr Millis kZoomTime = 800ms;

} // namespace

TitleScreen::TitleScreen(const GameContext& game) : game_(game), vaiInMain_(game.scheduler) {
    showLanguage();
    animate();
    // After the first frame, and while nothing moves yet.
    game.root["logo"].after(500ms, [this] { preloadNext(); });

    const bool firstStart = !game.sho.hasNeeds();
    game.root["testoPrimoAvvio"].setVisible(firstStart);
    game.root["cmdPlay"].setVisible(!firstStart);
    game.root["cmdPlay"].onTap([this] { fcmdPlay(); });
    // The four seconds held here are the logo's 2s wait plus its 2s tween, so a change to either
    // needs `kEntranceTime` changed too.
    if (firstStart) {
        game.platform.social->holdSignIn(kEntranceTime);
    }
}

void TitleScreen::showLanguage() const {
    game_.root["cmdPlay"].gotoAndStop(game_.texts.languageFrame);
    game_.root["testoPrimoAvvio"].gotoAndStop(game_.texts.languageFrame);
    game_.root["logo.logoJA"].setVisible(game_.texts.LNG == "ja");
}

void TitleScreen::animate() const {
    for (const Drift& drift : kDrifts) {
        game_.tweens.to(game_.root[drift.cloud], Prop::X, drift.toX,
                        {.time = drift.time, .delay = 1s});
    }

    Clip& logo = game_.root["logo"];
    Clip& paesaggio = game_.root["paesaggio"];
    // Both wait out of sight, so they can be drawn while the clouds are still shut.
    logo.preload();
    paesaggio.preload();

    // The logo rests higher on a taller stage: with an extra height of 100 it stops at 180 - 66 =
    // 114.
    const double logoRest = 180 - game_.stage.extraHeight() * 0.66;
    game_.tweens.fromTo(logo, Prop::Y, -440, logoRest,
                        {.time = 2s, .ease = Ease::ElasticOut, .delay = kLogoWaits});
    // A tall screen reaches up to where the logo waits.
    logo.setAlpha(0);
    logo.after(kLogoWaits, [&logo] { logo.setAlpha(1); });
    game_.tweens.to(paesaggio, Prop::Y, 776,
                    {.time = 2500ms, .ease = Ease::StrongOut, .delay = 1400ms});
}

void TitleScreen::preloadNext() const {
    if (game_.sho.hasPet()) {
        game_.root.preload(Screen::Room, Screen::Room);
    } else {
        Story::preload(game_);
    }
}

// An exception skips the rest of the `try` and falls through to the plain jump at the end, which
// asks for the pet afresh, so a failure costs the zoom but not the way in. After a started zoom
// the early return leaves the jump to `vaiInMain_`.
void TitleScreen::fcmdPlay() {
    try {
        leaving();
        game_.sounds.tap();
        if (game_.sho.hasPet()) {
            applyTimeAway(game_.sho, game_.platform.clock->now());
            zoomIntoRoom();
            return;
        }
    } catch (const std::exception& fault) {
        log::error(std::string("Play goes on after an error: ") + fault.what());
    }
    game_.root.gotoAndStop(game_.sho.hasPet() ? Screen::Room : Screen::NewPet);
}

void TitleScreen::zoomIntoRoom() {
    game_.root["cmdPlay"].hide();
    game_.root.preload(Screen::Room, Screen::Room);

    Clip& paesaggio = game_.root["paesaggio"];
    // After a very quick tap the rise is still waiting, and would take the zoom's place.
    game_.tweens.stop(paesaggio);
    paesaggio.setBrightness(0);
    game_.tweens.to(paesaggio, {{Prop::Scale, 7}, {Prop::Tint, 1}, {Prop::Y, 600}},
                    {.time = kZoomTime, .ease = Ease::StrongIn});
    // As long as the tween above, so that the room takes over just as the zoom ends.
    vaiInMain_.once(kZoomTime, [this] { game_.root.gotoAndStop(Screen::Room); });
}

} // namespace dudezaru
