#pragma once

#include "platform/stage/Geometry.h"
#include "platform/stage/Image.h"

namespace dudezaru {

/// The pixels `part` of `image` as `matrix` shows it, in perspective, which Cairo cannot draw.
Image inPerspective(const Image& image, const Matrix& matrix, const Rect& part);
/// The same for a flat `matrix`, into `seen`, whose pixels are reused. It is filtered as Cairo
/// filters, in a fraction of the time that Cairo takes to turn a picture, and its colours may
/// differ from Cairo's by a level or two.
void resample(const Image& image, const Matrix& matrix, const Rect& part, Image& seen);
/// The same drawn straight over `part` of the `pixels` of a screen, whose rows are `stride` bytes
/// apart, as Cairo would draw the image that `resample` makes.
void resampleOver(const Image& image, const Matrix& matrix, const Rect& part, std::uint32_t* pixels,
                  int stride);

/// Narrows the columns `[first, last)` of a row, which starts at `start` and steps by `step` along
/// one axis of an image, to those whose samples may fall between `low` and `high` on that axis.
/// `margin` columns are kept beyond them, or dropped within them if it is negative.
void narrowTo(double start, double step, double low, double high, int margin, int& first,
              int& last);

/// Draws `image` over `target` with its corner at (`x`, `y`), where it must fit, as Cairo would.
void drawOver(const Image& image, int x, int y, Image& target);

} // namespace dudezaru
