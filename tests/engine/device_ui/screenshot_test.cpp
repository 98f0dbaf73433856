/*
 * Checks two ways of taking screenshots: ScreenCapture, which fills its list of sizes at the end
 * of a frame and then raises onCaptureEnd, and ScreenshotTaker, which hands back one texture at
 * once. Captured textures are probed against the flat colours of the Photo scene, exported as PNG
 * files and read back. Code that wants a result from ScreenCapture has to let a frame run after
 * asking for it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "DeviceUITestSupport.h"
#include "engine/device/Screenshot.h"
#include "engine/device/ShareSheet.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "engine/store/AppFolders.h"
#include "engine/time/Clock.h"

using namespace engine;
using namespace deviceui;

namespace {

const Color32 kSky = Bytes({0.6f, 0.8f, 1, 1});
const Color32 kRed = Bytes({0.9f, 0.1f, 0.1f, 1});
const Color32 kBlue = Bytes({0.1f, 0.2f, 0.9f, 1});
const Color32 kGrass = Bytes({0.3f, 0.7f, 0.3f, 1});

}  // namespace

TEST(Screenshot, ShutterTapCapturesEveryActiveSizeOnceTheFrameIsDrawn) {
  auto h = MakeHarness();
  ASSERT_TRUE(h->LoadScene("Photo"));
  h->Frame();
  auto* cap = h->Find("Capture")->GetComponent<ScreenCapture>();
  ASSERT_NE(cap, nullptr);
  std::vector<uint64_t> ends;
  cap->onCaptureEnd.AddListener([&] { ends.push_back(Clock::FrameCount()); });

  ASSERT_TRUE(h->Press("Canvas/Shutter"));
  // Pressing alone captures nothing; the button's click comes with the release.
  EXPECT_TRUE(ends.empty());
  EXPECT_EQ(cap->FirstActiveTexture(), nullptr);
  ASSERT_TRUE(h->Release("Canvas/Shutter"));  // the click, and the capture at the end of that frame
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(h->Logs().ErrorCount(), 0) << h->Logs().Dump();

  // 320 wide keeps the screen's proportions; the inactive size is skipped; {} is the screen itself;
  // a square is cut from the middle of the screen.
  auto& r = cap->resolutions;
  ASSERT_EQ(r.size(), 4u);
  ASSERT_TRUE(r[0].texture && r[2].texture && r[3].texture);
  EXPECT_EQ(r[1].texture, nullptr);
  EXPECT_EQ(cap->FirstActiveTexture(), r[0].texture);
  // The last capture is the last active entry of the list, here the square, and not the largest
  // one.
  EXPECT_EQ(cap->LastCapture(), r[3].texture);
  const Texture& small = *r[0].texture;
  const Texture& full = *r[2].texture;
  const Texture& square = *r[3].texture;
  EXPECT_EQ(small.Width(), 320);
  // 320 * 750 / 1334 is 179.9, rounded to 180.
  EXPECT_EQ(small.Height(), 180);
  EXPECT_EQ(full.Width(), 1334);
  EXPECT_EQ(full.Height(), 750);
  EXPECT_EQ(square.Width(), 750);
  EXPECT_EQ(square.Height(), 750);

  // Small probes are the full ones scaled by 320 / 1334: x 200 becomes 48 and y 375 becomes 90. In
  // the square, x 4 is screen x 296, still inside the red that ends at 300, and x 20 is 312, past
  // it.
  struct Probe {
    const char* what;
    const Texture* tex;
    int x, y;
    Color32 expected;
  } probes[] = {
      {"full: red square", &full, 200, 375, kRed},
      {"full: blue square", &full, 1134, 375, kBlue},
      {"full: sky", &full, 667, 520, kSky},
      {"full: grass", &full, 667, 60, kGrass},
      {"small: red square", &small, 48, 90, kRed},
      {"small: blue square", &small, 272, 90, kBlue},
      {"small: grass", &small, 160, 10, kGrass},
      // The square starts at screen x 292: the red square's right edge (x 300) is just inside it.
      {"square: red edge", &square, 4, 375, kRed},
      {"square: sky beside it", &square, 20, 375, kSky},
      {"square: blue edge", &square, 746, 375, kBlue},
  };
  for (auto& p : probes) EXPECT_TRUE(Near(p.tex->GetPixel32(p.x, p.y), p.expected)) << p.what << ": " << Show(p.tex->GetPixel32(p.x, p.y));

  std::string error;
  ASSERT_TRUE(SavePng(full, std::filesystem::temp_directory_path().string() + "/playbox-photo-capture.png", error));
  ASSERT_TRUE(SavePng(square, std::filesystem::temp_directory_path().string() + "/playbox-photo-square.png", error));
}

TEST(Screenshot, CapturesExportAsPngFilesInThePicturesFolderAndShare) {
  auto h = MakeHarness();
  ASSERT_TRUE(h->LoadScene("Photo"));
  auto* cap = ScreenCapture::Find();
  ASSERT_NE(cap, nullptr);
  // Before a capture there are no textures to write, so the list of paths comes back empty.
  EXPECT_TRUE(cap->ExportAll().empty());  // nothing captured yet

  cap->CaptureAll();
  cap->CaptureAll();  // joins the first
  EXPECT_TRUE(cap->IsCapturing());
  int ends = 0;
  // Added after the request and still in time, because the event is raised when the frame ends. It
  // fires once for the two joined requests.
  cap->onCaptureEnd.AddListener([&] { ++ends; });
  h->Frame();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(cap->IsCapturing());

  std::vector<std::string> first = cap->ExportAll();
  std::vector<std::string> second = cap->ExportAll();
  // Three of the four sizes are active, so each export writes three files.
  ASSERT_EQ(first.size(), 3u);
  ASSERT_EQ(second.size(), 3u);
  EXPECT_EQ(ScreenCapture::PicturesFolder(), AppFolders::PersistentData() + "/Pictures");
  std::set<std::string> names;
  for (auto* list : {&first, &second})
    for (auto& path : *list) {
      EXPECT_EQ(std::filesystem::path(path).parent_path().string(), ScreenCapture::PicturesFolder());
      names.insert(std::filesystem::path(path).filename().string());
    }
  EXPECT_EQ(names.size(), 6u) << "exports within one second keep their own files";
  EXPECT_TRUE(StartsWith(std::filesystem::path(first[0]).filename().string(), "Photo_320x180_"));

  // What is written reads back as what was captured.
  Texture back(0, 0);
  std::string error;
  ASSERT_TRUE(LoadImageFile(first[0], back, error)) << error;
  ASSERT_EQ(back.Width(), 320);
  // PNG is lossless, so the pixels can be compared exactly and not just nearly.
  EXPECT_EQ(back.Pixels(), cap->FirstActiveTexture()->Pixels());

  // The photo panel's share step: the last capture as a PNG in the cache, handed to the share sheet.
  std::vector<uint8_t> png = cap->LastCapture()->EncodeToPNG();
  ASSERT_FALSE(png.empty());
  std::string shared = AppFolders::TemporaryCache() + "/shared img.png";
  ASSERT_TRUE(SavePng(*cap->LastCapture(), shared, error)) << error;
  ShareSheet::ShareImage(shared, "Thanks for playing", "Enjoy Game!");
  ASSERT_EQ(ShareSheet::Requests().size(), 1u);
  EXPECT_EQ(ShareSheet::Requests()[0].file, shared);
  EXPECT_EQ(ShareSheet::Requests()[0].subject, "Thanks for playing");
  EXPECT_EQ(ShareSheet::Requests()[0].text, "Enjoy Game!");
}

TEST(Screenshot, TakerSizesAndRefusals) {
  auto h = MakeHarness();
  ASSERT_TRUE(h->LoadScene("Photo"));
  auto* taker = h->Find("Capture")->GetOrAddComponent<ScreenshotTaker>();
  // A zero side follows from the other by the screen's proportions: 667 wide gives 375 high, and
  // 150 high gives 266.8, rounded to 267. Two zeros mean the screen's own size. Sizes above the
  // screen's are allowed, as 2668 by 1500 shows, but a negative side or one of 9000 is refused.
  struct Case {
    int w, h;
    int expectW, expectH;  // 0: refused
  } cases[] = {{0, 0, 1334, 750}, {667, 0, 667, 375}, {0, 150, 267, 150}, {1, 1, 1, 1},
               {-5, 10, 0, 0},   {9000, 10, 0, 0},  {2668, 1500, 2668, 1500}};
  for (auto& c : cases) {
    SCOPED_TRACE(Cat(c.w, "x", c.h));
    h->Logs().Clear();
    // A refusal returns null, logs one error and leaves the previous capture in place, so the
    // earlier result has to be remembered here.
    auto before = taker->LastCapture();
    auto t = taker->Capture(c.w, c.h);
    if (c.expectW == 0) {
      EXPECT_EQ(t, nullptr);
      EXPECT_EQ(taker->LastCapture(), before);
      EXPECT_EQ(h->Logs().ErrorCount(), 1);
      continue;
    }
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Width(), c.expectW);
    EXPECT_EQ(t->Height(), c.expectH);
    EXPECT_EQ(taker->LastCapture(), t);
  }
}

TEST(Screenshot, AListenerThatRemovesItselfHearsOneCaptureOnly) {
  auto h = MakeHarness();
  ASSERT_TRUE(h->LoadScene("Photo"));
  auto* cap = ScreenCapture::Find();
  int heard = 0, always = 0;
  // Declared ahead of the lambda, which holds it by reference: the id is known only once
  // AddListener returns, and that is before the first capture raises the event.
  ListenerId id = 0;
  id = cap->onCaptureEnd.AddListener([&] {
    ++heard;
    cap->onCaptureEnd.RemoveListener(id);
  });
  // Stands right behind the listener that removes itself, so if the removal made the event skip
  // its neighbour, this count would end at 1.
  cap->onCaptureEnd.AddListener([&] { ++always; });
  for (int i = 0; i < 2; ++i) {
    cap->CaptureAll();
    h->Frame();
  }
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(always, 2);
}
