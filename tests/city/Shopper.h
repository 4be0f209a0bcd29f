#pragma once

#include "city/CityPage.h"
#include "support/Playing.h"

namespace dudezaru {

/// A player in the living room, with a newborn's 120 coins and 3 gems.
class Shopper : public Player {
public:
    explicit Shopper(Options options = {}) : Player(std::move(options)) {
        until("cmdPlay", 10s);
        givePet(*this);
        openRoom(*this);
    }

    /// Swipes on through so many rooms, waiting for each flash to fade.
    void walk(int rooms) {
        for (int room = 0; room < rooms; ++room) {
            swipe("sfondo", Direction::Left);
            wait(600ms);
        }
    }
    /// Taps children of `parent`, one after the other.
    void tapIn(const std::string& parent, std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            tap(parent + '.' + name);
        }
    }
    void visit(std::initializer_list<std::string> buttons) {
        openCity(*this);
        tapIn("citta", buttons);
    }
    void browse(const std::string& menuButton) {
        visit({"gotoEmporio", "cmdGotoNegozio", menuButton});
    }

    CityPage page() const { return clip("citta").frameAs<CityPage>(); }
    std::string label(const std::string& path) const {
        return clip("citta." + path + ".txt").text();
    }
    /// The frame of a part of the pet's body.
    int petShows(const std::string& part) const {
        return clip("Pomberl.corpo.pomberl." + part).frame();
    }
    /// Taps, and tells whether the tap was refused with the buzz.
    bool buzzes(const std::string& path) {
        soundsPlayed();
        tap(path);
        const auto sounds = soundsPlayed();
        return std::ranges::count(sounds, "_buzz") > 0;
    }
};

} // namespace dudezaru
