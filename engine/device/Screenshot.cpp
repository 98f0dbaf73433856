/*
 * Takes pictures of the screen at chosen sizes and saves them as PNG files. CaptureAll starts a
 * routine that waits for the end of the frame, has the ScreenshotTaker make one texture for each
 * active resolution, and then invokes onCaptureEnd. ExportAll writes whatever textures the
 * resolutions hold at that moment, so it belongs after that event, not right after CaptureAll.
 * Capture itself reads the screen at once, and whoever calls it directly must choose the moment.
 */
#include "engine/device/Screenshot.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/object/Find.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/store/AppFolders.h"

namespace engine {

namespace {

constexpr int kMaxSide = 8192;

// The middle of the source that has the target's proportions, averaged down (or blended up) to it.
void ScaleInto(const Texture& src, Texture& dst) {
  const float sw = static_cast<float>(src.Width()), sh = static_cast<float>(src.Height());
  const float dw = static_cast<float>(dst.Width()), dh = static_cast<float>(dst.Height());
  // The widest region of the target's shape that fits the source. From 1920 by 1080 to 1080 by
  // 1080 it is 1080 wide at scale 1, starting at x0 = 420 and y0 = 0, so 420 columns are cut from
  // each side.
  const float regionW = std::min(sw, sh * dw / dh);
  const float scale = regionW / dw;  // source pixels per target pixel, on both axes
  const float x0 = (sw - regionW) / 2, y0 = (sh - scale * dh) / 2;
  auto& out = dst.MutablePixels();
  for (int y = 0; y < dst.Height(); ++y)
    for (int x = 0; x < dst.Width(); ++x) {
      float fx = x0 + static_cast<float>(x) * scale, fy = y0 + static_cast<float>(y) * scale;
      Color32 c;
      if (scale <= 1) {
        // Half a step moves the sample to the middle of the target pixel; dividing by the source
        // size turns it into the 0 to 1 range.
        c = Color32::From(src.GetPixelBilinear((fx + scale / 2) / sw, (fy + scale / 2) / sh));
      } else {
        // The box covers every source pixel the target pixel touches and is at least one pixel
        // wide, so n is never zero. With scale 1.5, x = 1 and x0 = 0 it runs from 1 up to but not
        // including 3. Pixels only partly touched count in full, so neighbouring boxes can
        // overlap.
        int ax = static_cast<int>(fx), bx = std::max(ax + 1, static_cast<int>(std::ceil(fx + scale)));
        int ay = static_cast<int>(fy), by = std::max(ay + 1, static_cast<int>(std::ceil(fy + scale)));
        unsigned sum[4] = {0, 0, 0, 0}, n = 0;
        for (int yy = ay; yy < by; ++yy)
          for (int xx = ax; xx < bx; ++xx) {
            Color32 p = src.GetPixel32(xx, yy);
            sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
            ++n;
          }
        c = {static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n), static_cast<uint8_t>(sum[2] / n),
             static_cast<uint8_t>(sum[3] / n)};
      }
      out[static_cast<size_t>(y) * static_cast<size_t>(dst.Width()) + static_cast<size_t>(x)] = c;
    }
}

std::string TwoDigits(int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

}  // namespace

// A side of 0 means "work it out": both at 0 take the screen's size, one at 0 follows the screen's
// proportions. On any failure the result is null and last_ keeps the earlier picture.
std::shared_ptr<Texture> ScreenshotTaker::Capture(int width, int height) {
  auto screen = std::make_shared<Texture>(0, 0);
  if (!Rendering::ReadScreen(*screen) || screen->Width() <= 0 || screen->Height() <= 0) {
    Log::Error("Screenshot: the screen cannot be read; no picture taken");
    return nullptr;
  }
  int sw = screen->Width(), sh = screen->Height();
  if (width == 0 && height == 0) {
    width = sw;
    height = sh;
  } else if (width == 0) {
    // For height 540 on a 1920 by 1080 screen this gives 540 * 1920 / 1080 = 960.
    width = static_cast<int>(std::lround(static_cast<double>(height) * sw / sh));
  } else if (height == 0) {
    height = static_cast<int>(std::lround(static_cast<double>(width) * sh / sw));
  }
  // Checked after the missing side is worked out, so a derived side that rounds to 0 or grows past
  // the limit is refused too.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    Log::Error(Cat("Screenshot: no picture at ", width, "x", height, "; sides run from 1 to ", kMaxSide));
    return nullptr;
  }
  // At the screen's own size the texture just read becomes the picture, with no scaling pass.
  if (width == sw && height == sh) {
    screen->Apply();
    last_ = screen;
    return last_;
  }
  auto picture = std::make_shared<Texture>(width, height);
  ScaleInto(*screen, *picture);
  picture->Apply();
  last_ = picture;
  return last_;
}

void ScreenshotTaker::Register() { TypeRegistry::Get().ComponentType<ScreenshotTaker>("ScreenshotTaker"); }

ScreenCapture* ScreenCapture::Find() { return FindComponent<ScreenCapture>(true); }

std::string ScreenCapture::PicturesFolder() { return AppFolders::PersistentData() + "/Pictures"; }

ScreenshotTaker* ScreenCapture::Taker() {
  // A taker that is already set and alive is used as it is; otherwise one is found or added on
  // this object and remembered.
  if (ScreenshotTaker* t = taker.Get()) return t;
  taker = GetObject()->GetOrAddComponent<ScreenshotTaker>();
  return taker.Get();
}

void ScreenCapture::CaptureAll() {
  // A second request before the end of the frame is met by the routine already waiting.
  if (pending_) return;
  pending_ = true;
  StartRoutine(CaptureAtEndOfFrame(), "CaptureAll");
}

Routine ScreenCapture::CaptureAtEndOfFrame() {
  co_await EndOfFrame();
  // Cleared before the event, so a listener of onCaptureEnd can ask for the next capture.
  pending_ = false;
  ScreenshotTaker* t = Taker();
  // A failed capture stores null over the earlier texture, and the event below still fires;
  // listeners should check what they get.
  for (auto& r : resolutions)
    if (r.active) r.texture = t->Capture(r.width, r.height);
  onCaptureEnd.Invoke();
}

std::shared_ptr<Texture> ScreenCapture::FirstActiveTexture() const {
  // Stops at the first active entry even if its texture is null; later entries are not tried.
  for (auto& r : resolutions)
    if (r.active) return r.texture;
  return nullptr;
}

std::shared_ptr<Texture> ScreenCapture::LastCapture() const {
  if (ScreenshotTaker* t = taker.Get()) return t->LastCapture();
  return nullptr;
}

std::vector<std::string> ScreenCapture::ExportAll() {
  std::vector<std::string> written;
  std::string folder = PicturesFolder();
  if (!AppFolders::Ensure(folder)) return written;
  LocalDateTime now = LocalDateTime::Now();
  // Two digits for each part keep the stamp a fixed width: month 3 and day 5 give "0305", not
  // "35".
  std::string stamp = Cat(now.year, TwoDigits(now.month), TwoDigits(now.day), "_", TwoDigits(now.hour),
                          TwoDigits(now.minute), TwoDigits(now.second));
  // Goes by the texture, not by active: an entry switched off after its capture is still saved.
  for (auto& r : resolutions) {
    if (!r.texture) continue;
    // Uses the texture's real size, so a side given as 0 appears in the name as the size it
    // became.
    std::string base = Cat(folder, "/", fileNamePrefix, "_", r.texture->Width(), "x", r.texture->Height(), "_", stamp);
    std::string path = base + ".png";
    std::error_code ec;
    // Several exports within a second keep their own files.
    for (int n = 2; std::filesystem::exists(path, ec); ++n) path = Cat(base, "_", n, ".png");
    std::string error;
    if (!SavePng(*r.texture, path, error)) {
      Log::Error("Screenshot: cannot save " + path + ": " + error);
      // One failed file does not stop the rest; the returned list holds only paths that were
      // written.
      continue;
    }
    Log::Info("Screenshot saved to " + path);
    written.push_back(path);
  }
  return written;
}

void ScreenCapture::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  // The texture is not registered as a field: it is filled by a capture.
  r.RecordType<ScreenshotResolution>("ScreenshotResolution")
      .Field("active", &ScreenshotResolution::active)
      .Field("width", &ScreenshotResolution::width)
      .Field("height", &ScreenshotResolution::height);
  r.ComponentType<ScreenCapture>("ScreenCapture")
      .Field("resolutions", &ScreenCapture::resolutions)
      .Field("taker", &ScreenCapture::taker)
      .Field("fileNamePrefix", &ScreenCapture::fileNamePrefix)
      .Field("onCaptureEnd", &ScreenCapture::onCaptureEnd)
      .Method("CaptureAll", &ScreenCapture::CaptureAll)
      .Method("ExportAll", &ScreenCapture::ExportAll);
}

void RegisterScreenshotTypes() {
  ScreenshotTaker::Register();
  ScreenCapture::Register();
}

}  // namespace engine
