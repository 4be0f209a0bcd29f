#pragma once

#include "platform/stage/Symbol.h"

namespace dudezaru {

/// Turns an art file into a symbol, its plain elements gathered into as few pictures as can be.
/// Throws an `ArtError` that names the file and the instance path.
std::shared_ptr<const Symbol> readArt(const std::string& file, Definitions& definitions);

} // namespace dudezaru
