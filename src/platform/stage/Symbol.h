#pragma once

#include "platform/motion/Animatable.h"
#include "platform/motion/Ease.h"
#include "platform/stage/TextPicture.h"

#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace dudezaru {

/// The frames on which something exists.
struct FrameSet {
    static constexpr int kToTheEnd = std::numeric_limits<int>::max();
    struct Range {
        int first;
        int last;
        bool operator==(const Range&) const = default;
    };

    /// None means every frame.
    std::vector<Range> ranges;

    bool operator==(const FrameSet&) const = default;
    bool meets(int first, int last) const;
    bool has(int frame) const { return meets(frame, frame); }
    /// The highest frame that is named.
    int highest() const;
};

/// The key frames of one property, in order of time.
struct Track {
    struct KeyFrame {
        double time;
        double value;
        Ease ease;
    };

    Prop prop;
    std::vector<KeyFrame> keys;

    double at(double time) const;
};

/// The time of the last key of all.
double lengthOf(const std::vector<Track>& tracks);

struct Symbol;

/// The member of a placement that `prop` sets, of which `Prop::Scale` sets `scaleX` and the caller
/// `scaleY` too; null for the properties that are no part of a placement.
double Placement::*placementMember(Prop prop);

/// One entry of a symbol's content: a picture or a child clip.
struct Layer {
    enum class Role { Drawn, Hit, Mask };
    enum class Touch { AsAround, Through, Solid };

    FrameSet frames;
    Role role = Role::Drawn;
    Touch touch = Touch::AsAround;

    /// Null for a child clip.
    std::shared_ptr<const Picture> picture;
    /// Set if the picture is a mask of one plain rectangle.
    std::optional<Rect> rectangle;

    std::string name;
    /// The child's content, or null if it is the file `source`.
    std::shared_ptr<const Symbol> symbol;
    std::string source;
    Placement placement;
    int startFrame = 1;
    bool hidden = false;
    bool plays = false;
    std::vector<Track> keys;
    std::vector<Track> loop;

    /// The placement on `frame` of the clip around, where the key frames have moved it.
    Placement placementAt(int frame) const;
};

/// What all clips made from one file, or from one element of it, have in common.
struct Symbol {
    struct Text {
        TextStyle style;
        /// By language; always holds "en".
        std::map<std::string, std::string> words;
        /// Of the words in `typography`, once it has been asked for.
        mutable std::shared_ptr<const Picture> drawn{};
        mutable Typography typography{};

        const std::string& wordsIn(const std::string& language) const;
        /// The words of the art as one picture for every clip, so that they are drawn only once.
        std::shared_ptr<const Picture> picture(const Typography& wanted) const;
    };

    std::string file;
    /// False for a mere group, which shows the frame of the clip around it.
    bool ownsFrames = true;
    int length = 1;
    bool plays = false;
    Layer::Touch touch = Layer::Touch::AsAround;
    /// From back to front.
    std::vector<Layer> layers;
    std::vector<Color> palette;
    std::optional<Text> text;
};

} // namespace dudezaru
