/*
 * Builds the game's shared state and opens its features as the main clip reaches their frames. The
 * members are made in the order of the header: the texts, record, flags and sounds come first,
 * then the context that refers to them, then the screens that take the context. The frame of the
 * new pet starts the story, and the frame of the room makes the features of play.
 */
#include "shell/MainScene.h"

#include "city/City.h"
#include "games/Games.h"
#include "online/OnlineRoom.h"
#include "pet/Home.h"

namespace dudezaru {
namespace {

/// The language must be known before the first text field is made.
Clip& openScene(Platform& platform, const Texts& texts) {
    platform.art.setTypography({std::string(texts.group), static_cast<double>(texts.leading)});
    platform.stage.setPerspective(67.353091, {Stage::kWidth / 2, Stage::kHeight / 2});
    platform.stage.setAnchor(Anchor::Bottom);
    return platform.stage.open("main.svg");
}

} // namespace

// The home is declared first because the other three are given a reference to it, and it is
// destroyed last for the same reason.
struct MainScene::RoomFeatures {
    RoomFeatures(const GameContext& game, Online& account)
        : home(game), city(game, home), games(game, home, buildSettings()),
          online(game, account, home) {
        // Connected in the body, when both the city and the online room exist.
        online.cityWanted().connect([this] { city.fcmdCity(); });
    }

    Home home;
    City city;
    Games games;
    OnlineRoom online;
};

// openScene() runs while `game_` is being filled in, so `texts_` must already be set.
MainScene::MainScene(Platform& platform)
    : texts_(textsFor(platform.facts.language)), sho_(platform.dataFolder),
      sounds_(*platform.audio, platform.tweens, sho_), game_{platform,
                                                             platform.scheduler,
                                                             platform.tweens,
                                                             platform.random,
                                                             platform.stage,
                                                             openScene(platform, texts_),
                                                             sho_,
                                                             flags_,
                                                             texts_,
                                                             sounds_} {
    platform.notifications->setChannel("Vumb Channel Local");
    platform.device->keepAwake();
    // Making the screen is enough to start it, as the story opens in its constructor.
    game_.root.onFrame(Screen::NewPet, [this] { newPet_.emplace(game_, online_.banner); });
    game_.root.onFrame(Screen::Room, [this] { openRoom(); });

    sho_.prepareForStart();
    // Read after prepareForStart(), so that the flag matches what that call leaves in the record.
    flags_.userFbID = sho_.get(key::userFbID);

    title_.leaving.connect([this] { online_.login.leaveStartScreen(); });
    online_.login.start();

    sounds_.startMusicIfOn();
}

// Defined here, where RoomFeatures is complete, as the unique_ptr needs that to delete it.
MainScene::~MainScene() = default;

void MainScene::openRoom() {
    game_.root.stop();
    // The title and the story are over, so their art is let go before the room's features are
    // made.
    game_.platform.art.release("title/");
    game_.platform.art.release("story/");
    room_ = std::make_unique<RoomFeatures>(game_, online_);
}

} // namespace dudezaru
