#pragma once

#include "pet/needs/AmountPopup.h"
#include "pet/needs/Progress.h"

namespace dudezaru {

/// Coins and gems. Every gain and spend in the game passes through here, pays experience and is
/// saved; a gain also asks for a cloud check.
class Wallet {
public:
    /// Held by what opens over the popups, which go under it as under a game: they run on unseen
    /// and show again once no cover is on. A cover is off when handed out, and goes off when it
    /// ends.
    class Cover {
    public:
        Cover(const Cover&) = delete;
        Cover& operator=(const Cover&) = delete;
        ~Cover() { set(false); }

        void set(bool on);

    private:
        friend class Wallet;
        explicit Cover(Wallet& wallet) : wallet_(wallet) {}

        Wallet& wallet_;
        bool on_ = false;
    };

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
    /// For one thing that opens over the popups; it must end before the wallet.
    Cover cover() { return Cover(*this); }

    /// Fires with what `placePopups` was given, once the popups stand there, for what else follows
    /// the page on show.
    Signal<Clip*> placed;
    /// Fires with whether a cover is on, whenever one goes on or off, for what else goes under the
    /// covers with the popups.
    Signal<bool> covered;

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
    void coverPopups(bool on);

    const GameContext& game_;
    Progress& progress_;
    const Signal<>& cloudCheck_;
    Currency coins_;
    Currency gems_;
    /// The covers that are on.
    int covers_ = 0;
};

} // namespace dudezaru
