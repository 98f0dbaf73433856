// Any bytes into the image decoders: a decode either succeeds within the limits (and its box) or fails cleanly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::ImageLimits limits;
  // Small enough that one input decodes quickly.
  limits.maxWidth = limits.maxHeight = 2048;
  limits.maxPixels = 1u << 20;
  engine::Texture t(1, 1);
  std::string error;
  bool ok = engine::DecodeImage(data, size, t, error, limits);
  if (ok && (t.Width() < 1 || t.Height() < 1 || t.Width() > limits.maxWidth || t.Height() > limits.maxHeight ||
             t.Pixels().size() != static_cast<size_t>(t.Width()) * static_cast<size_t>(t.Height())))
    std::abort();
  if (!ok && error.empty()) std::abort();
  // Each decoder also sees bytes that are not its own format.
  engine::DecodePng(data, size, t, error, limits);
  engine::DecodeJpeg(data, size, t, error, limits);
  // Decoded into a box: row by row, or scaled by the JPEG decoder.
  for (const engine::ImageFit& fit : {engine::ImageFit{7, 5, false}, engine::ImageFit{7, 5, true}}) {
    error.clear();
    ok = engine::DecodeImage(data, size, t, error, limits, fit);
    if (ok && (t.Width() < 1 || t.Height() < 1 || t.Width() > fit.width || t.Height() > fit.height ||
               t.Pixels().size() != static_cast<size_t>(t.Width()) * static_cast<size_t>(t.Height())))
      std::abort();
    if (!ok && error.empty()) std::abort();
  }
  return 0;
}
