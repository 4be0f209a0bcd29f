#pragma once

#include "online/cloud/SyncBanner.h"

#include <optional>

namespace dudezaru {

/// The picture book that opens the new-pet screen. It starts when it is made and cannot be
/// skipped; its voices, wind and music play whatever the sound switches say. The cloud banner
/// stays out of sight until its end.
class Story {
public:
    /// The frames of `_storia`.
    enum class State { Opening = 1, Wind, SadEarth, UntilToday, Finale };

    Story(const GameContext& game, SyncBanner& banner);

    /// Draws the first scene ahead, while the start screen still shows.
    static void preload(const GameContext& game);

    /// Fires a few seconds before `ended`: time to draw ahead what comes next.
    Signal<> ending;
    Signal<> ended;

private:
    void open();
    void blowWind();
    void showSadEarth();
    void showToday();
    void showFinale();

    /// Runs `step` when the transition in `scene` has played to its end.
    static void afterTransition(Clip& scene, const Clip::Handler& step);
    void showCaption(Clip& scene, std::size_t number) const;
    void speak(std::size_t number) const;

    const GameContext& game_;
    SyncBanner& banner_;
    Clip& storia_;
    std::optional<SyncBanner::OutOfSight> bannerHidden_;
};

} // namespace dudezaru
