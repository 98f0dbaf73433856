#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/CallbackList.h"

namespace engine {

class Texture;

// Takes pictures of the screen as it is drawn now, scaled to a size.
class ScreenshotTaker : public Component {
 public:
  // A new texture of width x height: 0 for both is the screen's own size, 0 for one keeps the screen's
  // proportions. A size of other proportions is filled from the middle of the screen, cutting off the
  // excess. None, with a log line, when the screen cannot be read.
  std::shared_ptr<Texture> Capture(int width, int height);
  // The texture of the last capture; none before the first.
  const std::shared_ptr<Texture>& LastCapture() const { return last_; }

  static void Register();

 private:
  std::shared_ptr<Texture> last_;
};

// One size the capture facility takes the screen at; 0 as for ScreenshotTaker::Capture.
struct ScreenshotResolution {
  bool active = true;
  int width = 0;
  int height = 0;
  std::shared_ptr<Texture> texture;  // the last capture at this size
};

// The capture facility of a scene: captures the screen at every active configured resolution at the
// end of the frame (once drawn), then raises onCaptureEnd. Captures are exported as PNG files to the
// data folder's pictures directory.
class ScreenCapture : public Component {
 public:
  std::vector<ScreenshotResolution> resolutions{ScreenshotResolution{}};
  Ref<ScreenshotTaker> taker;  // none: the one on this object, added when missing
  std::string fileNamePrefix = "Screenshot";
  CallbackList<> onCaptureEnd;

  // The first in the loaded scenes, inactive objects included; none when there is none.
  static ScreenCapture* Find();
  // The folder exports go to: "Pictures" in the data folder.
  static std::string PicturesFolder();

  // Every active resolution at the end of this frame; a second request in the same frame joins the first.
  void CaptureAll();
  bool IsCapturing() const { return pending_; }
  // The texture of the first active resolution; none before a capture.
  std::shared_ptr<Texture> FirstActiveTexture() const;
  std::shared_ptr<Texture> LastCapture() const;
  // Each resolution's last capture as a PNG file, named by prefix, size and local time; the paths written.
  std::vector<std::string> ExportAll();

  static void Register();

 private:
  Routine CaptureAtEndOfFrame();
  ScreenshotTaker* Taker();
  bool pending_ = false;
};

void RegisterScreenshotTypes();

}  // namespace engine
