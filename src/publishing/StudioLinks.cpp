/*
 * Checks links and picture addresses by their form alone, without contacting any server. Both
 * public checks refuse empty text, blanks and control characters before looking at the address
 * itself.
 */
#include "src/publishing/StudioLinks.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/net/Http.h"

namespace {

bool HasControlOrBlank(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char ch) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and count
    // as control characters.
    auto c = static_cast<unsigned char>(ch);
    return c <= 0x20 || c == 0x7f;
  });
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  // Only the text is lowered, so the prefix must be passed in lower case.
  return s.size() >= prefix.size() && engine::ToLowerAscii(std::string(s.substr(0, prefix.size()))) == prefix;
}

bool IsPackageName(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) {
    auto c = static_cast<unsigned char>(ch);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
  });
}

}  // namespace

namespace StudioLinks {

bool IsStoreLink(std::string_view link) {
  if (link.empty() || HasControlOrBlank(link)) return false;
  if (StartsWithNoCase(link, "https://")) return link.size() > 8;
  if (StartsWithNoCase(link, "market:")) return link.size() > 7;
  return IsPackageName(link);
}

bool IsPictureAddress(std::string_view url) {
  if (url.empty() || HasControlOrBlank(url)) return false;
  return engine::Http::IsAllowedAddress(url);
}

}  // namespace StudioLinks
