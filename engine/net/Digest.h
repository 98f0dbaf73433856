#pragma once
#include <string>
#include <string_view>

namespace engine {

// MD5 (RFC 1321) of the bytes as 32 lower-case hex digits, in digest order; "" (with a log line)
// when the crypto library cannot make one.
std::string Md5Hex(std::string_view bytes);

// UTF-8 text as UTF-32 little-endian bytes, four a code point, no byte-order mark. Each invalid
// sequence (stray continuation bytes, truncated, overlong, surrogates, beyond U+10FFFF) becomes
// U+FFFD, one for each maximal invalid part.
std::string Utf8ToUtf32LE(std::string_view utf8);

}  // namespace engine
