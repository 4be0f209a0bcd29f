#pragma once

#include "pet/figure/Eyes.h"
#include "pet/figure/Mouth.h"
#include "pet/room/Room.h"
#include "support/Playing.h"

namespace dudezaru {

/// A player with a content, named pet.
class AtHome : public testing::Test {
protected:
    using Record = std::map<std::string, Value>;

    static constexpr Point kBelly{320, 690};

    AtHome() { givePet(player); }

    /// Starts the app anew and opens the room, with `changes` in the record from its first moment.
    void open(const Record& changes = {}) {
        player.restart();
        write(changes);
        player.root().gotoAndStop(Screen::Room);
        player.wait(500ms);
        player.requests();
    }
    void write(const Record& changes) {
        for (const auto& [name, value] : changes) {
            sho().setValue(name, value);
        }
    }
    void swipe(Direction direction) {
        player.swipe("sfondo", direction);
        player.wait(450ms);
    }
    /// From the living room.
    void goTo(Room goal) {
        for (int step = 1; step < static_cast<int>(goal); ++step) {
            swipe(Direction::Left);
        }
        ASSERT_EQ(room(), goal);
    }
    void rock(int times) {
        for (int i = 0; i < times; ++i) {
            player.wait(350ms);
            player.accelerate({.x = 1.5});
        }
    }

    SaveRecord& sho() const { return player.sho(); }
    Room room() const { return currentRoom(player.root()); }
    Clip& part(const std::string& path) const { return player.clip("Pomberl.corpo.pomberl")[path]; }
    MouthFace mouth() const { return part("bocca").frameAs<MouthFace>(); }
    EyeFace eyes() const { return part("occhioSX").frameAs<EyeFace>(); }
    bool eyesShut() const { return part("occhioSX.battito").shows(2); }
    std::string text(const std::string& path) const { return player.clip(path + ".txt").text(); }

    /// Whether a sound whose name begins with `stem` has played since the last question.
    bool heard(const std::string& stem) {
        return std::ranges::any_of(player.soundsPlayed(),
                                   [&](const std::string& name) { return name.starts_with(stem); });
    }

    Player player;
};

} // namespace dudezaru
