#pragma once

#include <string>
#include <string_view>

namespace dudezaru {

/// The input filter of every name field: at most 24 characters, without control characters and
/// without "$", which separates the fields of the texts that names travel in.
std::string typedName(std::string_view typed);

} // namespace dudezaru
