#pragma once

#include "platform/stage/Geometry.h"
#include "platform/stage/Image.h"

namespace dudezaru {

/// The pixels `part` of `image` as `matrix` shows it, in perspective, which Cairo cannot draw.
Image inPerspective(const Image& image, const Matrix& matrix, const Rect& part);

} // namespace dudezaru
