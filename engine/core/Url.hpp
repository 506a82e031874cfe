#pragma once
#include <string>

namespace engine {

// Percent-encodes reserved and non-ASCII bytes (UTF-8); a space becomes "+".
// Unreserved characters A-Z a-z 0-9 - _ . ~ stay as they are.
std::string urlEscape(const std::string& text);

// Whether an address may go to the system's opener: an http, https or mailto address (scheme
// in any case) with no space or control character in it, a mail address with no fields but
// its subject and body.
bool isOpenableAddress(const std::string& address);

}  // namespace engine
