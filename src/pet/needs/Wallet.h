#pragma once

#include "pet/needs/AmountPopup.h"
#include "pet/needs/Progress.h"

#include <bitset>

namespace dudezaru {

/// What can be opened over the popups, which go under it as under a game.
enum class PopupCover : unsigned char { MenuPanel, PhotoFrame, Selfie };
inline constexpr std::size_t kPopupCovers = static_cast<std::size_t>(PopupCover::Selfie) + 1;

/// Coins and gems. Every gain and spend in the game passes through here, pays experience and is
/// saved; a gain also asks for a cloud check.
class Wallet {
public:
    Wallet(const GameContext& game, Progress& progress, const Signal<>& cloudCheck);

    /// Credits twice `amount`.
    void aggiungiSoldi(int amount);
    void aggiungiGemme(int amount);
    /// Neither has a floor: the buyer checks the balance first.
    void sottraiSoldi(int amount);
    void sottraiGemme(int amount);

    /// Where the popups stand: over the spots `postoSoldi` and `postoGemme` in `around`, or at
    /// their own places when it is null or has no such spots.
    void placePopups(Clip* around);
    /// Over the spots of the room on show, where it has them.
    void placeInRoom();
    /// While the menu panel, the photo frame or the selfie is open, the popups are under it, as
    /// under a game: they run on unseen and show again once the last of them has gone.
    void coverPopups(PopupCover cover, bool covered);

private:
    struct Currency {
        Key<int> key;
        std::string counter;
        AmountPopup popup;
    };

    void gain(Currency& currency, int amount, double xp);
    void spend(Currency& currency, int amount, double xp);
    void book(const Currency& currency, double change, double xp);
    void showBalance(const Currency& currency);

    const GameContext& game_;
    Progress& progress_;
    const Signal<>& cloudCheck_;
    Currency coins_;
    Currency gems_;
    std::bitset<kPopupCovers> covers_;
};

} // namespace dudezaru
