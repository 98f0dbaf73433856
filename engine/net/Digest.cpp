/*
 * Makes MD5 hex digests through OpenSSL and re-encodes UTF-8 text as UTF-32 bytes. The two
 * functions are independent and keep no state between calls. A digest failure is logged and
 * answered with an empty string, while bad UTF-8 does not fail but turns into replacement
 * characters.
 */
#include "engine/net/Digest.h"

#include <openssl/evp.h>

#include <cstdint>
#include <memory>

#include "engine/base/Log.h"

namespace engine {

std::string Md5Hex(std::string_view bytes) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // The null test comes first, so a failed allocation also ends here; the length test guarantees
  // 32 digits.
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1 || length != 16) {
    Log::Error("MD5 is not available from the crypto library");
    return "";
  }
  static const char* kHex = "0123456789abcdef";
  std::string out;
  out.reserve(32);
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: 0x3f gives "3f".
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 15]);
  }
  return out;
}

namespace {
// Shifting makes the result independent of the machine's byte order: 0x20AC gives AC 20 00 00.
void PutLE(std::string& out, uint32_t cp) {
  out.push_back(static_cast<char>(cp & 0xff));
  out.push_back(static_cast<char>((cp >> 8) & 0xff));
  out.push_back(static_cast<char>((cp >> 16) & 0xff));
  out.push_back(static_cast<char>((cp >> 24) & 0xff));
}
}  // namespace

std::string Utf8ToUtf32LE(std::string_view s) {
  constexpr uint32_t kReplacement = 0xFFFD;
  std::string out;
  // Each turn of the loop consumes at least one byte and writes four, so this is the most needed.
  out.reserve(s.size() * 4);
  size_t i = 0;
  const size_t n = s.size();
  auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  while (i < n) {
    uint8_t b = byte(i);
    if (b < 0x80) {
      PutLE(out, b);
      ++i;
      continue;
    }
    int need;
    uint32_t cp;
    // The allowed range of the second byte rules out overlongs, surrogates and values past U+10FFFF.
    uint8_t lo = 0x80, hi = 0xBF;
    // For C3 A9 the lead leaves 3, then (3 << 6) | 0x29 gives 0xE9.
    if (b >= 0xC2 && b <= 0xDF) {
      need = 1;
      cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      need = 2;
      cp = b & 0x0F;
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      need = 3;
      cp = b & 0x07;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    } else {
      PutLE(out, kReplacement);
      ++i;
      continue;
    }
    size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < need; ++k, ++j) {
      if (j >= n) {
        ok = false;
        break;
      }
      uint8_t c = byte(j);
      uint8_t min = k == 0 ? lo : 0x80, max = k == 0 ? hi : 0xBF;
      if (c < min || c > max) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    // A broken sequence is replaced once and reading goes on at the byte that broke it.
    PutLE(out, ok ? cp : kReplacement);
    // In E2 82 41, j stops at 41: one replacement is written and 41 is read next as "A".
    i = j;
  }
  return out;
}

}  // namespace engine
