#pragma once

// What the tests that play the game all need.
//
//     Player player;
//     givePet(player);
//     player.sho().set(key::fame, 10);
//     openRoom(player);
//     player.swipe("sfondo", Direction::Left);

#include "drive/Shortcuts.h"
#include "platform/stage/Painter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

namespace dudezaru {

/// What a player sees of a clip: the pixels of the screen that change when it is hidden, on a
/// screen of half a pixel to the stage unit.
struct Sighting {
    /// Around those pixels, in stage units; empty when nothing of it shows, whether it is hidden,
    /// faded out or covered.
    Rect area;
    /// The patches that they make, touching pixels counting as one.
    int pieces = 0;
};

inline Sighting sight(Player& player, const std::string& path) {
    Stage& stage = player.platform().stage;
    const Rect view = stage.view();
    Clip& clip = player.clip(path);
    const bool visible = clip.visible();
    constexpr double kScale = 0.5;
    const Image seen = photograph(stage, view, kScale, stage.color());
    clip.hide();
    const Image unseen = photograph(stage, view, kScale, stage.color());
    clip.setVisible(visible);

    const int width = seen.width;
    std::vector<bool> changed(seen.pixels.size());
    for (std::size_t at = 0; at < changed.size(); ++at) {
        changed[at] = seen.pixels[at] != unseen.pixels[at];
    }
    Sighting sighting;
    int left = width, top = seen.height, right = -1, bottom = -1;
    std::vector<bool> counted(changed.size());
    for (std::size_t start = 0; start < changed.size(); ++start) {
        if (!changed[start] || counted[start]) {
            continue;
        }
        ++sighting.pieces;
        counted[start] = true;
        std::deque<std::size_t> patch{start};
        while (!patch.empty()) {
            const int x = static_cast<int>(patch.front() % static_cast<std::size_t>(width));
            const int y = static_cast<int>(patch.front() / static_cast<std::size_t>(width));
            patch.pop_front();
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= seen.height) {
                        continue;
                    }
                    const auto next = static_cast<std::size_t>(ny * width + nx);
                    if (changed[next] && !counted[next]) {
                        counted[next] = true;
                        patch.push_back(next);
                    }
                }
            }
        }
    }
    if (right >= 0) {
        sighting.area = {view.x + left / kScale, view.y + top / kScale, (right - left + 1) / kScale,
                         (bottom - top + 1) / kScale};
    }
    return sighting;
}

/// Answers only when a test tells it to.
struct HeldHttp : Http {
    void send(HttpRequest request, Answer answer) override {
        last = std::move(request);
        pending = std::move(answer);
    }
    void answer(const HttpResponse& response) { std::exchange(pending, {})(response); }

    HttpRequest last;
    Answer pending;
};

/// For a signed-in player in the room: a gem for liking, and the cloud check that it starts is
/// never answered, so that the cloud banner comes up and stays. The menu is closed again. Its end
/// gives the player back the HTTP that its services were made with, and the check is dropped
/// unanswered; so it must end before the player.
class HeldCloudCheck {
public:
    explicit HeldCloudCheck(Player& player)
        : player_(player),
          replaced_(std::exchange(player.platform().http, std::make_unique<HeldHttp>())) {
        player.tap("barra.cmdShop");
        player.wait(800ms);
        player.tap("barra.shop.cmdGuadagna");
        player.tap("barra.shop.get_.cmdLike");
        player.tap("barra.shop.get_.exitGet");
        player.tap("barra.cmdShop");
        player.wait(550ms);
    }
    HeldCloudCheck(const HeldCloudCheck&) = delete;
    HeldCloudCheck& operator=(const HeldCloudCheck&) = delete;
    // The cloud's own requests reach the HTTP through the platform each time, and no other service
    // was made with the one held here.
    ~HeldCloudCheck() { player_.platform().http = std::move(replaced_); }

private:
    Player& player_;
    /// What the services made with it still use.
    std::unique_ptr<Http> replaced_;
};

} // namespace dudezaru
