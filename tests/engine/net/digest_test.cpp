/*
 * Checks an MD5 hex digest and a UTF-8 to UTF-32LE conversion, which chained together give the
 * cache name of an address. The digest is compared with published vectors and with a second
 * implementation written here. That one has to pass the same vectors, so it can then judge inputs
 * whose digest is not listed. Expected conversions are spelled out as code points and packed into
 * bytes by a small helper.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/net/Digest.h"

using namespace engine;

namespace {

// RFC 1321's algorithm, written out here so the library's digest is checked against an independent one.
std::string ReferenceMd5(const std::string& message) {
  static const uint32_t K[64] = {
      0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
      0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
      0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
      0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
      0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
      0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
      0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
      0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
  static const int S[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 5, 9,  14, 20, 5, 9,
                            14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                            4,  11, 16, 23, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
  std::string m = message;
  uint64_t bits = static_cast<uint64_t>(message.size()) * 8;
  // The 0x80 byte is added even when the length is already 56 modulo 64. A 3-byte message gets 52
  // zeros and ends at 64 bytes with the length; a 56-byte one runs on to 120 and ends at 128, two
  // blocks.
  m.push_back(static_cast<char>(0x80));
  while (m.size() % 64 != 56) m.push_back(0);
  for (int i = 0; i < 8; ++i) m.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
  uint32_t h[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  for (size_t off = 0; off < m.size(); off += 64) {
    uint32_t w[16];
    for (int i = 0; i < 16; ++i) {
      w[i] = 0;
      // The step through uint8_t stops bytes from 0x80 up being sign-extended where char is
      // signed, which would set the higher bits of the word. "abc" and its padding byte load as
      // 0x80636261.
      for (int b = 0; b < 4; ++b) w[i] |= static_cast<uint32_t>(static_cast<uint8_t>(m[off + 4 * i + b])) << (8 * b);
    }
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
    for (int i = 0; i < 64; ++i) {
      uint32_t f;
      int g;
      // The comma sets both the mixing value and the message word for this step; for i = 17 the
      // word is (5 * 17 + 1) % 16 = 6.
      if (i < 16) f = (b & c) | (~b & d), g = i;
      else if (i < 32) f = (d & b) | (~d & c), g = (5 * i + 1) % 16;
      else if (i < 48) f = b ^ c ^ d, g = (3 * i + 5) % 16;
      else f = c ^ (b | ~d), g = (7 * i) % 16;
      // The old d is kept because it becomes the next a, and d is overwritten before x has read
      // the current a.
      uint32_t t = d;
      d = c;
      c = b;
      uint32_t x = a + f + K[i] + w[g];
      // A left rotation. The shifts in S run from 4 to 23, so neither shift reaches 0 or 32, where
      // the right shift would be undefined.
      b = b + ((x << S[i]) | (x >> (32 - S[i])));
      a = t;
    }
    h[0] += a, h[1] += b, h[2] += c, h[3] += d;
  }
  std::string out;
  char buf[3];
  // Each word is printed low byte first, so 0x67452301 would read "01234567".
  for (uint32_t v : h)
    for (int b = 0; b < 4; ++b) {
      std::snprintf(buf, sizeof buf, "%02x", (v >> (8 * b)) & 0xff);
      out += buf;
    }
  return out;
}

// The 62- and 80-character texts need a second block, so carrying the state from block to block is
// covered too.
TEST(Digest, Rfc1321Vectors) {
  struct Case {
    const char* text;
    const char* md5;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(Md5Hex(c.text), c.md5) << c.text;
    EXPECT_EQ(ReferenceMd5(c.text), c.md5) << c.text;
  }
}

TEST(Digest, CacheNameOfAnAddressIsTheMd5OfItsUtf32LittleEndianBytes) {
  std::string utf32 = Utf8ToUtf32LE("abc");
  // The explicit length 12 keeps the zero bytes; without it the string would end after "a".
  EXPECT_EQ(utf32, std::string("a\0\0\0b\0\0\0c\0\0\0", 12));
  EXPECT_EQ(Md5Hex(utf32), ReferenceMd5(utf32));
  EXPECT_NE(Md5Hex(utf32), Md5Hex("abc"));
  std::string url = "https://cdn.studio.example/图片/app 1.png?v=2";
  EXPECT_EQ(Md5Hex(Utf8ToUtf32LE(url)), ReferenceMd5(Utf8ToUtf32LE(url)));
}

std::string Cp(std::initializer_list<uint32_t> cps) {
  std::string out;
  for (uint32_t c : cps)
    for (int b = 0; b < 4; ++b) out.push_back(static_cast<char>((c >> (8 * b)) & 0xff));
  return out;
}

// A cut-off but valid beginning such as E5 90 counts as one part and gives one U+FFFD. In E0 80 AF
// the 80 may not follow E0, so each byte is replaced by itself, giving three. The literals split
// before "b" keep that letter out of the hex escape.
TEST(Digest, Utf8ToUtf32ReplacesEachInvalidPartOnce) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string utf32;
  } cases[] = {
      {"empty, no byte-order mark", "", ""},
      {"two and three bytes", "é名", Cp({0xE9, 0x540D})},
      {"four bytes", "\xF0\x9F\x90\xB0", Cp({0x1F430})},
      {"stray continuation", "a\x80" "b", Cp({'a', 0xFFFD, 'b'})},
      {"overlong", "\xC0\xAF", Cp({0xFFFD, 0xFFFD})},
      {"overlong three bytes", "\xE0\x80\xAF", Cp({0xFFFD, 0xFFFD, 0xFFFD})},
      {"truncated at the end", "a\xE5\x90", Cp({'a', 0xFFFD})},
      {"truncated before ASCII", "\xE5\x90" "b", Cp({0xFFFD, 'b'})},
      {"surrogate", "\xED\xA0\x80", Cp({0xFFFD, 0xFFFD, 0xFFFD})},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", Cp({0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD})},
      {"invalid lead bytes", "\xFE\xFF", Cp({0xFFFD, 0xFFFD})},
      {"NUL kept", std::string("a\0b", 3), Cp({'a', 0, 'b'})},
  };
  for (auto& c : cases) EXPECT_EQ(Utf8ToUtf32LE(c.utf8), c.utf32) << c.name;
}

}  // namespace
