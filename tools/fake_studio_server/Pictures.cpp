/*
 * Builds PNG pictures in memory, byte by byte, without an image or compression library. Both
 * public builders start from the signature and size header, then append a checksummed chunk
 * holding a zlib stream, and an empty end chunk. Nothing is kept between calls but the checksum
 * table, filled on first use.
 */
#include <array>
#include <cstdint>
#include <string>

#include "tools/fake_studio_server/FakeStudioServer.h"

namespace fakestudio {
namespace {

uint32_t Crc32(const std::string& data) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : data) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void Put32(std::string& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((v >> s) & 0xFF));
}

// The length counts only data, while the checksum also covers the four type bytes, as PNG readers
// expect.
void Chunk(std::string& out, const char* type, const std::string& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  std::string typed = std::string(type, 4) + data;
  out += typed;
  Put32(out, Crc32(typed));
}

std::string Header(int width, int height) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string ihdr;
  Put32(ihdr, static_cast<uint32_t>(width));
  Put32(ihdr, static_cast<uint32_t>(height));
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
  Chunk(png, "IHDR", ihdr);
  return png;
}

// zlib stream of stored (uncompressed) deflate blocks.
std::string Stored(const std::string& raw) {
  std::string z("\x78\x01", 2);
  size_t pos = 0;
  // Runs at least once, so empty input still gets a final block. 70000 bytes give a block of 65535
  // and a last one of 4465.
  do {
    size_t n = std::min<size_t>(65535, raw.size() - pos);
    bool last = pos + n == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<char>(n & 0xFF));
    z.push_back(static_cast<char>(n >> 8));
    // The length's ones' complement follows it, low byte first; inflaters reject a block where the
    // two disagree.
    z.push_back(static_cast<char>(~n & 0xFF));
    z.push_back(static_cast<char>((~n >> 8) & 0xFF));
    z += raw.substr(pos, n);
    pos += n;
  } while (pos < raw.size());
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  Put32(z, (b << 16) | a);
  return z;
}

}  // namespace

std::string MakePng(int width, int height) {
  static const unsigned char kColours[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
  std::string raw;
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < width; ++x) raw.append(reinterpret_cast<const char*>(kColours[x % 4]), 4);
  }
  std::string png = Header(width, height);
  Chunk(png, "IDAT", Stored(raw));
  Chunk(png, "IEND", "");
  return png;
}

std::string MakePngHeaderOnly(int width, int height) {
  std::string png = Header(width, height);
  // The stream itself is well formed but inflates to one byte, whatever size the header claims.
  Chunk(png, "IDAT", Stored(std::string(1, '\0')));
  Chunk(png, "IEND", "");
  return png;
}

}  // namespace fakestudio
