#pragma once

#include <string>
#include <string_view>

/// Operations on UTF-8 text.
namespace dudezaru::unicode {

bool valid(std::string_view text);
/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
/// Unicode's upper case.
std::string upper(std::string_view text);
bool isControl(char32_t character);

} // namespace dudezaru::unicode
