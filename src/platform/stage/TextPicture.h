#pragma once

#include "platform/stage/ArtLibrary.h"
#include "platform/stage/Picture.h"

namespace dudezaru {

/// How a text field sets its words. Lengths are in the field's units.
struct TextStyle {
    /// The middle of the text, from top to bottom.
    Point anchor;
    /// The part of each line that lies left of the anchor: 0, 0.5 or 1.
    double alignment = 0;
    double size = 16;
    double letterSpacing = 0;
    Color fill = 0;
    Color stroke = 0;
    double strokeWidth = 0;
    /// The text shrinks to fit; 0 is no limit. With a height it is also wrapped.
    double width = 0;
    double height = 0;
    /// Typed into: shown with a caret.
    bool input = false;
};

/// Words as a picture. They are laid out when it is first measured, on the game's thread only.
std::shared_ptr<const Picture> textPicture(std::string words, const TextStyle& style,
                                           Typography typography);

} // namespace dudezaru
