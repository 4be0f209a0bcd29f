#pragma once

#include "platform/Signal.h"

namespace dudezaru {

/// The panels that open over the room and the city, such as the menu, the photo frame and the level
/// card. The coin and gem popups, and the cloud banner, go under a panel as under a game: they run
/// on unseen and show again once no panel that reaches them is on.
class Covers {
public:
    /// What a panel hides.
    enum class Reach : unsigned char {
        /// The popups alone, as the level card, which leaves the foot of the screen clear.
        Popups,
        /// The popups and the cloud banner.
        Everything,
    };

    /// Held by one panel. It is off when handed out, and goes off when it ends.
    class Cover {
    public:
        Cover(const Cover&) = delete;
        Cover& operator=(const Cover&) = delete;
        ~Cover() { set(false); }

        void set(bool on);

    private:
        friend class Covers;
        Cover(Covers& covers, Reach reach) : covers_(covers), reach_(reach) {}

        Covers& covers_;
        const Reach reach_;
        bool on_ = false;
    };

    /// For one panel; it must end before these covers.
    Cover cover(Reach reach) { return {*this, reach}; }

    bool popupsCovered() const { return popups_ > 0; }
    bool bannerCovered() const { return banner_ > 0; }

    /// Fires whenever a cover goes on or off, for what goes under them.
    Signal<> changed;

private:
    /// The covers on that reach each.
    int popups_ = 0;
    int banner_ = 0;
};

} // namespace dudezaru
