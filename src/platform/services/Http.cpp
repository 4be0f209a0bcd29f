/*
 * Builds the texts of a request line: the method's name and the target with its encoded query.
 */
#include "platform/services/Http.h"

namespace dudezaru {

std::string_view methodName(Method method) {
    switch (method) {
    case Method::Post:
        return "POST";
    case Method::Put:
        return "PUT";
    case Method::Get:
        break;
    }
    return "GET";
}

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view kPlain =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view kDigits = "0123456789ABCDEF";

    std::string encoded;
    for (const char character : text) {
        if (kPlain.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // `char` may be signed, and a negative value would give a wrong index. The byte 0xE9
            // gives the digits 14 and 9, so "%E9".
            const auto byte = static_cast<unsigned char>(character);
            encoded += {'%', kDigits[byte / 16U], kDigits[byte % 16U]};
        }
    }
    return encoded;
}

std::string HttpRequest::target() const {
    std::string text = path;
    // Only the first pair follows '?': a = "1" and b = "x y" give "?a=1&b=x%20y".
    char separator = '?';
    for (const auto& [key, value] : query) {
        text += separator + percentEncoded(key) + '=' + percentEncoded(value);
        separator = '&';
    }
    return text;
}

} // namespace dudezaru
