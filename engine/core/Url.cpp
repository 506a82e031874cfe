/*
 * Judges addresses by their raw text, decoding nothing, and escapes text one byte at a time. The
 * address check splits at the first colon, and walks the query fields only for a mailto scheme
 * with something after it.
 */
#include "engine/core/Url.hpp"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

std::string lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// A mail address's fields after '?' are only its subject and body: no attachment, no other
// recipient.
bool onlyTextFields(const std::string& mail) {
    const auto query = mail.find('?');
    if (query == std::string::npos) return true;
    std::size_t start = query + 1;
    for (;;) {
        const auto end = std::min(mail.find('&', start), mail.size());
        const auto equals = mail.find('=', start);
        // Also catches an equals sign from a later field: in "a@b?subject&body=x" the first field
        // ends before it, so the address is refused. An empty field, as after a trailing "&",
        // fails too.
        if (equals >= end) return false;
        const std::string name = lower(mail.substr(start, equals - start));
        if (name != "subject" && name != "body") return false;
        if (end == mail.size()) return true;
        start = end + 1;
    }
}

}  // namespace

bool isOpenableAddress(const std::string& address) {
    const auto colon = address.find(':');
    if (colon == std::string::npos) return false;
    const std::string scheme = lower(address.substr(0, colon));
    const std::string rest = address.substr(colon + 1);
    const bool web =
        (scheme == "http" || scheme == "https") && rest.rfind("//", 0) == 0 && rest.size() > 2;
    const bool mail = scheme == "mailto" && !rest.empty() && onlyTextFields(rest);
    // Bytes from 0x80 up pass; as signed chars they would be negative and count as control
    // characters.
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
            // A literal plus becomes "%2B", so the two stay distinct.
            out += '+';
        } else {
            out += '%';
            // High half first: byte 0xC3 gives 12 and 3, written "%C3".
            out += kHex[ch >> 4];
            out += kHex[ch & 15];
        }
    }
    return out;
}

}  // namespace engine
