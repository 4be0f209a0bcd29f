#pragma once

#include "platform/motion/Delay.h"
#include "platform/stage/ArtLibrary.h"
#include "platform/stage/Clip.h"
#include "platform/stage/Image.h"
#include "platform/stage/ScreenSize.h"
#include "platform/stage/TextInput.h"
#include "platform/stage/TouchInput.h"

namespace dudezaru {

/// Where the 640 × 960 stage lies on a screen of another shape. `Bottom` and `Centre` are centred
/// sideways; `Left` is centred from top to bottom.
enum class Anchor { Bottom, Centre, Left };

enum class KeyPress { Back, Other };

/// The tree of clips, its timelines and its input.
class Stage {
public:
    static constexpr double kWidth = 640;
    static constexpr double kHeight = 960;

    Stage(Scheduler& scheduler, ArtLibrary& art, ScreenSize screen);
    ~Stage();

    /// Makes the root clip from an art file.
    Clip& open(std::string_view file);
    Clip& root() const { return *root_; }

    ScreenSize screen() const { return screen_; }
    /// The stage units by which the screen is taller than the stage; 0 up to a shape of 2:3.
    double extraHeight() const;
    /// What the screen shows, in stage units.
    Rect view() const;
    void setAnchor(Anchor anchor);
    /// The colour where nothing is drawn.
    Color color() const { return color_; }
    void setColor(Color color);
    /// How clips that stand in space are seen.
    void setPerspective(double fieldOfViewDegrees, Point centre);

    /// A photo of `area`, on white, at `scale` pixels to the stage unit.
    Image capture(const Rect& area, double scale = 1);
    /// The innermost clip that a touch at `point` would reach, or null.
    Clip* clipAt(Point point);

    TouchInput touch{*this};
    TextInput typing;
    Signal<KeyPress> keyPressed;

    // For the painter and the back ends.

    /// Brings key frames up to the present moment. True while any on show are moving.
    bool pose();
    /// Counts the changes that may show on the screen.
    std::uint64_t revision() const { return revision_; }
    /// Destroys the dropped clips. Only between events.
    void sweep() { dropped_.clear(); }
    /// Fires for `Clip::preload`, with the first and the last frame.
    Signal<const Clip&, int, int> preloadWanted;

private:
    friend class Clip;
    friend class ClipWalk;

    std::unique_ptr<Clip> make(std::string_view file, Clip* parent);
    void startPlaying(Clip& clip);
    void tick();
    Matrix project(const Matrix& outer, const Plane& plane) const;

    Scheduler& scheduler_;
    ArtLibrary& art_;
    ScreenSize screen_;
    Anchor anchor_ = Anchor::Centre;
    Color color_ = 0xFFFFFF;
    double focalLength_ = kHeight / 2;
    Point vanishingPoint_{kWidth / 2, kHeight / 2};

    std::uint64_t revision_ = 1;
    std::uint64_t clipsMade_ = 0;
    Delay ticker_;
    Millis lastTick_{};
    std::vector<ClipRef> playing_;
    std::vector<std::unique_ptr<Clip>> dropped_;
    std::unique_ptr<Clip> root_;
};

} // namespace dudezaru
