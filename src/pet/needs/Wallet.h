#pragma once

#include "pet/needs/AmountPopup.h"
#include "pet/needs/Progress.h"
#include "pet/room/Covers.h"

namespace dudezaru {

/// Coins and gems. Every gain and spend in the game passes through here, pays experience and is
/// saved; a gain also asks for a cloud check.
class Wallet {
public:
    /// The popups go under `covers`.
    Wallet(const GameContext& game, Progress& progress, Covers& covers, const Signal<>& cloudCheck);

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

    /// Fires with what `placePopups` was given, once the popups stand there, for what else follows
    /// the page on show.
    Signal<Clip*> placed;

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
    ScopedConnection covered_;
};

} // namespace dudezaru
