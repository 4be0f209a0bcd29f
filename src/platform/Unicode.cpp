/*
 * Converts between UTF-8 and code points and sorts out control characters, with GLib's help.
 * Decoding and upper-casing first pass their text through mended, because GLib expects valid UTF-8
 * there.
 */
#include "platform/Unicode.h"

#include "platform/Handle.h"

#include <array>
#include <glib.h>

namespace dudezaru::unicode {
namespace {

using GlibText = Handle<gchar, g_free>;

// As the length is given, an embedded NUL is replaced too, and decode's loop does not stop short
// at it.
GlibText mended(std::string_view text) {
    return GlibText(g_utf8_make_valid(std::string(text).c_str(), static_cast<gssize>(text.size())));
}

} // namespace

bool valid(std::string_view text) {
    // An empty view may hold a null pointer, so it is answered without GLib.
    return text.empty() || g_utf8_validate_len(text.data(), text.size(), nullptr) != FALSE;
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    const GlibText sound = mended(text);
    for (const gchar* at = sound.get(); *at != '\0'; at = g_utf8_next_char(at)) {
        characters.push_back(g_utf8_get_char(at));
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        std::array<gchar, 6> bytes{};
        const int count = g_unichar_to_utf8(character, bytes.data());
        text.append(bytes.data(), static_cast<std::size_t>(count));
    }
    return text;
}

std::string upper(std::string_view text) {
    return GlibText(g_utf8_strup(mended(text).get(), -1)).get();
}

bool isControl(char32_t character) {
    const GUnicodeType type = g_unichar_type(character);
    // U+2028 and U+2029 break lines but are not in Unicode's control category.
    return type == G_UNICODE_CONTROL || type == G_UNICODE_LINE_SEPARATOR ||
           type == G_UNICODE_PARAGRAPH_SEPARATOR;
}

} // namespace dudezaru::unicode
