/*
 * Decides which addresses may be opened and turns free text into a form that fits inside one. Both
 * functions work from their argument alone and keep no state; a refused address is just false,
 * with no reason given.
 */
#include "engine/core/Url.hpp"

#include <algorithm>
#include <cctype>

namespace engine {

bool isOpenableAddress(const std::string& address) {
    const auto colon = address.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = address.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    const std::string rest = address.substr(colon + 1);
    const bool web =
        (scheme == "http" || scheme == "https") && rest.rfind("//", 0) == 0 && rest.size() > 2;
    const bool mail = scheme == "mailto" && !rest.empty();
    // Taken as unsigned, UTF-8 bytes from 0x80 up pass; as negative chars they would count as <= '
    // '.
    return (web || mail) && std::none_of(address.begin(), address.end(),
                                         [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

std::string urlEscape(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char ch : text) {
        const bool unreserved = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ||
                                (ch >= '0' && ch <= '9') || ch == '-' || ch == '_' || ch == '.' ||
                                ch == '~';
        if (unreserved) {
            out += char(ch);
        } else if (ch == ' ') {
            out += '+';
        } else {
            out += '%';
            // The high half of the byte goes first: "é" in UTF-8 (C3 A9) becomes "%C3%A9".
            out += kHex[ch >> 4];
            out += kHex[ch & 15];
        }
    }
    return out;
}

}  // namespace engine
