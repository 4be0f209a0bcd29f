#pragma once

#include "platform/motion/Animatable.h"
#include "platform/motion/Time.h"
#include "platform/stage/Geometry.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace dudezaru {

class Picture;
class Stage;
struct Image;
struct Layer;
struct Symbol;

enum class Direction { Left, Right, Up, Down };

/// A frame, counted from 1: a number or a value of an enumeration that names the frames.
struct Frame {
    int number;

    constexpr Frame(int value) : number(value) {}
    template <class Name>
    requires std::is_enum_v<Name>
    constexpr Frame(Name name) : number(static_cast<int>(name)) {}
};

/// The display object: numbered frames, named children and a placement, made from an art file.
///
/// A child that exists only on some frames is dropped when they are left. It stays valid until the
/// present event is over, and its handlers, tweens and delays end with it. Keep a `Clip&` only to
/// what is never dropped; look the others up when needed, or keep a `ClipRef`.
class Clip final : public Animatable {
public:
    using Handler = std::function<void()>;

    Clip(Stage& stage, Clip* parent, const Layer* layer, std::shared_ptr<const Symbol> symbol);
    ~Clip() override;

    // The tree

    const std::string& name() const;
    /// The instance path from the root.
    std::string path() const;
    /// The nearest named clip around this one, or the root; null for the root.
    Clip* parent() const;
    /// The clip at an instance path such as "barra.shop.cmdCity", or null.
    Clip* find(std::string_view path);
    /// As `find`, but a missing name is an `ArtError` that names the file and the path.
    Clip& operator[](std::string_view path);
    /// Runs `setUp` on the child of that name: now if it exists, and whenever it is made afresh,
    /// before this clip's own frame script. This is the child's first-frame script, and the place
    /// to give it handlers and frame scripts. Replaces an earlier set-up for the name.
    void whenMade(const std::string& childName, std::function<void(Clip&)> setUp);

    /// Adds an art file as the topmost child.
    Clip& add(std::string_view file, std::string childName = {});
    /// Drops a clip made by `add`.
    void remove();
    /// Drops all children made by `add`.
    void removeAdded();
    std::size_t addedCount() const { return added_.size(); }

    // The timeline

    int frame() const { return frame_; }
    template <class Name>
    Name frameAs() const {
        return static_cast<Name>(frame_);
    }
    bool shows(Frame frame) const { return frame_ == frame.number; }
    int frames() const;
    bool playing() const { return playing_; }

    /// Both show the nearest frame that exists and run its script at once, unless the clip shows
    /// that frame already.
    void gotoAndStop(Frame frame);
    void gotoAndPlay(Frame frame);
    /// Plays on, and from the last frame round to the first.
    void play();
    void stop();
    /// Runs `script` each time the clip comes to `frame`, but not now. Replaces an earlier script.
    void onFrame(Frame frame, Handler script);
    /// Gives `frame` a script that only stops the clip.
    void stopAt(Frame frame);
    /// Runs `step` once after `wait`, unless the clip has been dropped by then.
    void after(Millis wait, Handler step);

    // Placement and look

    double get(Prop prop) const override;
    void set(Prop prop, double value) override;

    double x() const { return placement_.x; }
    double y() const { return placement_.y; }
    Point position() const { return {x(), y()}; }
    double scaleX() const { return placement_.scaleX; }
    double scaleY() const { return placement_.scaleY; }
    /// Degrees clockwise, as last set: it is not brought into any range.
    double rotation() const { return placement_.rotation; }
    double alpha() const { return placement_.alpha; }
    void setX(double value) { set(Prop::X, value); }
    void setY(double value) { set(Prop::Y, value); }
    void setPosition(Point point);
    void setScale(double value) { set(Prop::Scale, value); }
    void setScaleX(double value) { set(Prop::ScaleX, value); }
    void setScaleY(double value) { set(Prop::ScaleY, value); }
    void setRotation(double degrees) { set(Prop::Rotation, degrees); }
    void setAlpha(double value) { set(Prop::Alpha, value); }
    /// Lays the clip in space, to be seen in perspective, in place of its placement.
    void setPlane(const Plane& plane);

    bool visible() const { return visible_; }
    /// Visible, and so are all clips around it.
    bool onShow() const;
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    /// Each channel becomes own × (1 − amount) + color × amount; amount 0 shows the own colours.
    void setTint(Color color, double amount);
    /// 0 to 1: a white tint.
    void setBrightness(double amount) { setTint(0xFFFFFF, amount); }

    /// The words of a text field; plain text, never markup.
    const std::string& text() const;
    void setText(std::string words);
    bool isText() const;
    /// For an input field: turns what the field would hold after a keystroke into what it holds.
    void setInputFilter(std::function<std::string(std::string_view)> filter);
    /// For an input field: what the keyboard's Enter does.
    void onSubmit(Handler handler);

    /// Shows pixels, stretched over `area`, beneath the clip's own art.
    void setImage(Image image, const Rect& area);
    void clearImage();

    /// A hint that the clip's frames will soon be shown at about its present size: their pictures
    /// are drawn ahead, off the game's thread. Without `last`, every frame from `first` on.
    void preload(Frame first = 1, std::optional<Frame> last = {});

    // Coordinates

    Point toLocal(Point onStage) const;
    Point toStage(Point local) const;
    /// Around the visible pictures and hit areas in the clip, in stage units.
    Rect bounds() const;
    bool overlaps(const Clip& other) const { return bounds().overlaps(other.bounds()); }

    // Touch. An event rises from the topmost drawn shape through the clips around it to the stage.
    // A clip has one handler of each kind: a new one replaces it, and `{}` removes it.

    void onPress(Handler handler);
    /// The finger moves over the clip.
    void onMove(Handler handler);
    /// The finger is lifted over the clip, wherever it went down.
    void onRelease(Handler handler);
    /// Pressed and released on the clip.
    void onTap(Handler handler);
    /// A swipe that began on the clip.
    void onSwipe(std::function<void(Direction)> handler);
    /// True if the clip has a touch handler of its own.
    bool listens() const;

private:
    friend class ClipWalk;
    friend class Stage;
    friend class TextInput;
    friend class TouchInput;

    enum class Gesture { Press, Move, Release, Tap };
    struct Behaviour;
    struct Field;

    Behaviour& behaviour();
    Field& field() const;
    Handler& handlerFor(Gesture gesture);
    void handle(Gesture gesture);
    bool handle(Direction swipe);

    Clip* child(std::string_view childName);
    void enter(int frame);
    void advance();
    /// Makes and drops children for the present frame. `steppedFrom` is 0 after a jump.
    void fill(std::vector<Clip*>& made, int steppedFrom);
    void setUp(Clip& made);
    void drop(std::unique_ptr<Clip> gone);
    void retireAll();
    void changed();

    /// Moves what has key frames to where it stands at this moment. True if any of it is moving.
    /// `phase` is the part of a frame that has passed; `carried` says that the clip around plays.
    bool pose(double phase, bool carried);
    void applyKeys(double time, bool anew);
    bool applyLoop();
    Matrix within(const Matrix& outer) const;
    Matrix stageMatrix() const;
    std::optional<Color> swatchColor() const;
    void redrawText();

    Stage& stage_;
    Clip* parent_;
    const Layer* layer_;
    std::shared_ptr<const Symbol> symbol_;
    std::uint64_t id_;
    std::string addedName_;
    Millis born_;

    /// One place for each layer of the symbol: null for pictures and for absent children.
    std::vector<std::unique_ptr<Clip>> placed_;
    std::vector<std::unique_ptr<Clip>> added_;

    int frame_ = 1;
    bool playing_ = false;
    bool visible_ = true;
    Placement placement_;
    std::unique_ptr<Plane> plane_;
    Color tintColor_ = 0;
    double tint_ = 0;
    /// The value last taken from each track of key frames.
    std::vector<double> keyed_;

    /// The words of a text field, or the pixels given by `setImage`.
    std::shared_ptr<const Picture> content_;
    std::unique_ptr<Field> field_;
    std::unique_ptr<Behaviour> behaviour_;
};

/// Points at a clip for as long as it has not been dropped.
class ClipRef {
public:
    ClipRef() = default;
    ClipRef(Clip& clip) : clip_(&clip), life_(clip.life()) {}

    Clip* get() const { return life_.expired() ? nullptr : clip_; }
    Clip* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Clip* clip_ = nullptr;
    std::weak_ptr<void> life_;
};

} // namespace dudezaru
