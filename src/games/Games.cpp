/*
 * Wires the launcher to the games by signals. A page coming into view draws that game's clip
 * ahead, Play enters the frame and then runs the game's own opening step, and the game's exit
 * request leaves the frame. Promotions pass through the same frame but open no clip.
 */
#include "games/Games.h"

#include "pet/Home.h"

namespace dudezaru {

using Page = Launcher::Page;

Games::Games(const GameContext& game, Home& home, const BuildSettings& settings)
    : root_(game.root), frame_(game, home), launcher_(game, settings), mole_(game), lights_(game),
      flying_(game), car_(game, home.pet.speech) {
    offer(Page::Mole, "talpagame", Anchor::Bottom, mole_.exitRequested, [] {});
    offer(Page::Lights, "lightsgame", Anchor::Centre, lights_.exitRequested,
          [this] { lights_.playIntro(); });
    offer(Page::Flying, "buzzlygame", Anchor::Centre, flying_.exitRequested,
          [this] { flying_.preload(); });
    offer(Page::Car, "cargame", Anchor::Left, car_.exitRequested, [this] { car_.preload(); });
    // Ends a race under way, so its score becomes the pot; without one carGameover returns at
    // once.
    home.absence.leaving.connect([this] { car_.carGameover(); });
    launcher_.promotionChosen.connect(
        [this](const std::string& address) { frame_.promote(address); });
}

void Games::offer(Page page, std::string_view clipName, Anchor anchor, Signal<>& exitRequested,
                  const std::function<void()>& opened) {
    Clip& clip = root_[clipName];
    launcher_.pageShown.connect([this, page, &clip, anchor](Page shown) {
        if (shown == page) {
            frame_.preload(clip, anchor);
        }
    });
    // `opened` is copied because the caller's lambda is gone once offer returns.
    launcher_.gameChosen.connect([this, page, &clip, anchor, opened](Page chosen) {
        if (chosen == page) {
            frame_.enter(clip, anchor);
            opened();
        }
    });
    exitRequested.connect([this, &clip] { frame_.leave(clip); });
}

} // namespace dudezaru
