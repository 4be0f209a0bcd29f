/*
 * Filters by character rather than by byte, and cuts last, so that dropped characters do not count
 * towards the limit.
 */
#include "platform/TypedName.h"

#include "platform/Unicode.h"

namespace dudezaru {

std::string typedName(std::string_view typed) {
    constexpr std::size_t kLongest = 24;

    std::u32string name = unicode::decode(typed);
    std::erase_if(name, [](char32_t each) { return each == U'$' || unicode::isControl(each); });
    return unicode::encode(name.substr(0, kLongest));
}

} // namespace dudezaru
