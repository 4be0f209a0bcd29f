#pragma once

#include "platform/stage/Picture.h"

#include <string>
#include <vector>

namespace dudezaru {

/// A piece of SVG that several pictures may use.
using SharedMarkup = std::shared_ptr<const std::string>;

/// A picture of SVG elements, with the definitions that they refer to. It may be measured and drawn
/// from any thread. `file` names it in errors.
std::shared_ptr<const Picture> svgPicture(std::string body, std::vector<SharedMarkup> definitions,
                                          std::string file);

} // namespace dudezaru
