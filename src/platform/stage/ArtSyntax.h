#pragma once

#include "platform/stage/Symbol.h"

/// The small languages in the attributes of an art file. Each function throws
/// `std::invalid_argument` for a text that it cannot read.
namespace dudezaru::syntax {

/// Separated by blanks or commas.
std::vector<double> numbers(std::string_view text);
double number(std::string_view text);
/// "#RGB", "#RRGGBB", "white" or "black".
Color color(std::string_view text);
std::vector<Color> colors(std::string_view text);
/// "2-10,14,20-"
FrameSet frames(std::string_view text);
/// "2: y=-80 alpha=0; 15 backOut: y=0 alpha=1"
std::vector<Track> tracks(std::string_view text);
/// An SVG transform without skew.
Placement placement(std::string_view text);

} // namespace dudezaru::syntax
