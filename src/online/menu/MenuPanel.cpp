/*
 * Connects the buttons of `barra.shop` to the photo frame, the selfie, the rating, the tutorial
 * and the contact page, and fills in the owner's name and the `sesso` frame once, at construction.
 * The City button only emits `cityWanted`, for whoever connects to it.
 */
#include "online/menu/MenuPanel.h"

#include "online/menu/PressLook.h"
#include "online/menu/SoundSwitches.h"
#include "pet/room/StatusBar.h"
#include "pet/room/Tutorial.h"
#include "state/BuildSettings.h"

namespace dudezaru {

MenuPanel::MenuPanel(const GameContext& game, StatusBar& bar, Tutorial& tutorial,
                     SoundChoice& sound, PhotoFrame& photo, Selfie& selfie)
    : game_(game), shop_(game.root["barra.shop"]) {
    Platform& platform = game.platform;
    const BuildSettings settings = buildSettings();
    platform.rating->setUp(platform.facts.iOS ? settings.iosAppId : settings.androidAppId);

    actOnRelease(shop_["cmdCity"], [this] { cityWanted(); });
    actOnRelease(shop_["cmdPhoto"], withTapSound([&bar, &photo] {
                     bar.hideMenu();
                     photo.open();
                 }));
    actOnRelease(shop_["cmdSelfie"], withTapSound([&selfie] { selfie.start(); }));
    actOnRelease(shop_["cmdRate"], withTapSound([&platform] { platform.rating->rate(); }));
    shop_["cmdGuadagna"].onTap(withTapSound([this] { shop_["get_"].show(); }));
    shop_["cmdTutorial"].onTap(withTapSound([&tutorial] { tutorial.restart(); }));
    // The address is copied into the handler, since `settings` ends with the constructor.
    shop_["cmdHelp"].onTap(
        withTapSound([&platform, url = settings.contactUrl] { platform.device->openUrl(url); }));

    showIdentity();
    wireSoundSwitches(game, shop_, sound);

    // Not at once: the room's own pictures come first.
    shop_.after(300ms, [this] {
        shop_.preload();
        shop_["tutorialCity"].preload();
        shop_["get_"].preload();
    });
}

void MenuPanel::showIdentity() {
    const SaveRecord& sho = game_.sho;
    const std::string owner = sho.get(key::userFbNameCompl);
    // The fallback means that no name is stored, so the line is left empty.
    shop_["txtNomeFB.txt"].setText(owner == key::userFbNameCompl.fallback ? "" : owner);
    // Two flags choose one of frames 1 to 4: `isFemmina` alone gives 1 + 1 + 0 = 2, both together
    // give 4.
    shop_["sesso"].gotoAndStop(1 + (sho.get(key::isFemmina) ? 1 : 0) +
                               (sho.get(key::isGay) ? 2 : 0));
}

Clip::Handler MenuPanel::withTapSound(Clip::Handler action) {
    // The handler keeps `this` for the sounds, so the panel must live as long as its buttons can
    // be tapped.
    return [this, action = std::move(action)] {
        game_.sounds.tap();
        action();
    };
}

} // namespace dudezaru
