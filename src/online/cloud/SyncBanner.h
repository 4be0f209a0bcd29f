#pragma once

#include "state/GameContext.h"

namespace dudezaru {

/// The banner `sync`, which slides in at the foot of the screen and tells how a cloud check goes.
///
/// Where it stands in view is up to the page on show: the topmost page that holds a spot
/// `postoSync` puts the banner's corner there, at the spot's scale, so that it covers none of what
/// the player taps and reads on that page. Elsewhere, as on the start screen, it stands at x 0,
/// y 850.
///
/// It alone shows and hides the clip. The login, the panels over the room, the story and the photos
/// each say whether they want it out of sight, and it shows while none does.
class SyncBanner {
public:
    enum class Look { Loading = 1, Done, Error };

    explicit SyncBanner(const GameContext& game);

    /// Slides in with the loading look, and stays.
    void begin();
    /// Changes the look where the banner stands; it slides out three seconds later.
    void end(Look look);

    /// Neither of these slides.
    void jumpIn();
    void jumpOut();

    /// For a change of page, or of a hint card that takes in the foot of the room: in view, the
    /// banner moves to the new page's place at once, or goes on sliding in towards it; on its way
    /// out, it is gone at once. `page`, if not null, is the page now shown or about to drop in; if
    /// it is not on show yet, its spot counts as the topmost.
    void follow(Clip* page);

    /// Whether the banner shows at all, as the login wants. A hidden banner goes on moving, unseen.
    void setVisible(bool visible);
    /// Under a panel that covers the popups, such as the menu or the photo frame, the banner is
    /// hidden as they are, for there is no room for it there; it shows again, if it is still up,
    /// once the panel has gone.
    void setCovered(bool covered);

    /// Keeps the banner out of sight for as long as it lives, as the story and a photo do; then it
    /// shows as it would have without.
    class OutOfSight {
    public:
        explicit OutOfSight(SyncBanner& banner);
        OutOfSight(const OutOfSight&) = delete;
        OutOfSight& operator=(const OutOfSight&) = delete;
        ~OutOfSight();

    private:
        SyncBanner& banner_;
    };

private:
    struct Place {
        Point corner;
        double scale;
    };

    void show(Look look);
    /// Into view at the place of the page on show, sliding up or at once.
    void comeUp(bool sliding);
    void nascondiSync();
    /// Shows the clip unless something keeps it out of sight.
    void updateVisibility();
    /// Where the page on show, or `coming` about to show over it, has the banner stand in view.
    Place place(Clip* coming = nullptr) const;
    /// Puts it there, or, with `sliding`, sideways there and on its way up.
    void standAt(const Place& place, bool sliding);

    Tweens& tweens_;
    Clip& root_;
    Clip& sync_;
    Clip& targa_;
    Delay ritardo_;
    /// In view, or sliding in.
    bool up_ = false;
    bool visible_ = true;
    bool covered_ = false;
    /// The `OutOfSight` that live.
    int outOfSight_ = 0;
};

} // namespace dudezaru
