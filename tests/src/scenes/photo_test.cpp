/*
 * Plays through photo mode in a ready-made scene: opening the panel, pressing the shutter, seeing
 * the preview, then saving, discarding or sharing the picture. Results are read from the visible
 * objects, the played sounds, the banner calls recorded by the desktop plugin and the share
 * requests. Load must come first, since it sets the photo pointer the tests work with; its
 * argument decides whether an ad manager is present to answer with banner calls. Fades and the
 * capture's rate limit are why the tests let time pass between steps.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/device/DesktopPlugin.h"
#include "engine/device/ShareSheet.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/DisplayWithSS.h"
#include "src/dressup/ScreenShotEvent.h"
#include "src/dressup/ScreenShotManager.h"
#include "src/publishing/MyADManager.h"
#include "tests/src/scenes/ScenesTestSupport.h"

// Photo mode: the panel, the shutter, the preview, sharing, and what shows in and out of photo mode.
namespace {

class PhotoTest : public ::testing::Test {
 protected:
  void Load(bool withAdManager) {
    if (withAdManager) {
      // The manager gets a scene of its own, loaded before the photo scene, and the banner counts
      // depend on it living on after that change.
      ASSERT_TRUE(h.LoadSceneText("Start", R"({"objects": [{"name": "MyADManager", "components": [{"MyADManager": {"aDType": "Tencent"}}]}]})"));
      h.Frame();
    }
    ASSERT_TRUE(h.LoadSceneFile(std::string(PLAYBOX_TEST_FIXTURES) + "/scenes/photo.json", "Photo"));
    h.Frame();
    photo = ScreenShotManager::Instance.Get();
    ASSERT_TRUE(photo);
    // Calls and sounds from the loading are dropped, so the tests can count from zero.
    DesktopPlugin::Get().ClearCalls();
    Audio::Silent()->ClearEvents();
  }
  // Shown and Hidden are not opposites: an object in mid-fade, with a group alpha from 0.1 to 0.9,
  // is neither. So a check that comes too early fails both ways.
  bool Shown(const std::string& path) {
    SceneObject* o = h.FindAny("Canvas/" + path);
    return o && o->ActiveInHierarchy() && CanvasGroup::GroupAlpha(o) > 0.9f;
  }
  bool Hidden(const std::string& path) {
    SceneObject* o = h.FindAny("Canvas/" + path);
    // A path that matches no object counts as hidden too, so it pays to check the same path with
    // Shown at some point.
    return !o || !o->ActiveInHierarchy() || CanvasGroup::GroupAlpha(o) < 0.1f;
  }
  RawImage* PreviewPhoto() { return h.FindAny("Canvas/Preview/Photo")->GetComponent<RawImage>(); }

  PlayHarness h{SceneAssets()};
  ScreenShotManager* photo = nullptr;
};

}  // namespace

TEST_F(PhotoTest, OpeningAndClosingThePanelIsBroadcast) {
  Load(true);
  EXPECT_TRUE(Hidden("PhotoPanel/group_1_Fade/Shutter"));
  EXPECT_TRUE(Hidden("OnlyInPhoto"));
  EXPECT_TRUE(Shown("OutsidePhoto"));
  photo->Show();
  EXPECT_EQ(DesktopPlugin::Get().CountCalls("HideBanner"), 1);
  h.Seconds(1);
  EXPECT_TRUE(Shown("PhotoPanel/group_1_Fade/Shutter"));
  EXPECT_TRUE(Shown("OnlyInPhoto"));
  EXPECT_TRUE(Hidden("OutsidePhoto"));
  EXPECT_TRUE(Shown("Idle"));  // not active: it ignores photo mode

  ASSERT_TRUE(h.Tap("Canvas/PhotoPanel/group_1_Fade/Close"));
  h.Seconds(1);
  EXPECT_TRUE(Hidden("PhotoPanel/group_1_Fade/Shutter"));
  EXPECT_TRUE(Hidden("OnlyInPhoto"));
  EXPECT_TRUE(Shown("OutsidePhoto"));
  EXPECT_TRUE(Shown("AfterPhoto"));  // FinishEvent
  EXPECT_EQ(DesktopPlugin::Get().CountCalls("ShowBanner"), 0);  // closing does not bring the banner back

  // Any other event name hides what follows photo mode.
  ScreenShotEvent::Trigger("Something");
  h.Seconds(1);
  EXPECT_TRUE(Hidden("OutsidePhoto"));
}

TEST_F(PhotoTest, ShutterTakesOnePictureInEachOneAndAHalfSeconds) {
  Load(true);
  photo->Show();
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("Canvas/PhotoPanel/group_1_Fade/Shutter"));
  // The shutter hides the banner again even though the panel already did; the count is of calls,
  // not of changes.
  EXPECT_EQ(DesktopPlugin::Get().CountCalls("HideBanner"), 2);  // the panel's, then the shutter's
  // The sound, the capture and the banner's return wait for the delayed calls.
  EXPECT_EQ(PlayCount("拍照"), 0);
  EXPECT_EQ(DesktopPlugin::Get().CountCalls("ShowBanner"), 0);
  h.Frame();
  EXPECT_EQ(PlayCount("拍照"), 1);
  EXPECT_EQ(DesktopPlugin::Get().CountCalls("ShowBanner"), 0);
  h.Seconds(0.1);
  EXPECT_EQ(DesktopPlugin::Get().CountCalls("ShowBanner"), 1);
  ASSERT_TRUE(PreviewPhoto()->GetTexture());
  auto first = PreviewPhoto()->GetTexture();
  EXPECT_EQ(first->Width(), 1334);
  // About 1 s has now passed since the first capture, still inside the 1.5 s limit.
  h.Seconds(0.9);
  EXPECT_TRUE(Shown("Preview"));
  // The preview's canvas sits over the shutter, so the later presses come by the button itself.
  Button* shutter = h.FindAny("Canvas/PhotoPanel/group_1_Fade/Shutter")->GetComponent<Button>();
  shutter->Press();
  h.Seconds(0.1);
  EXPECT_EQ(PlayCount("拍照"), 2);
  EXPECT_EQ(DesktopPlugin::Get().CountCalls("HideBanner"), 3);
  EXPECT_EQ(DesktopPlugin::Get().CountCalls("ShowBanner"), 2);
  // Within the limit a press still plays the sound and hides and returns the banner; the capture
  // alone is skipped, so the preview keeps its first texture.
  EXPECT_EQ(PreviewPhoto()->GetTexture(), first);  // no second capture

  // About 1.6 s after the first capture, so the next press takes a new picture.
  h.Seconds(0.5);  // past 1.5 s since the first picture
  shutter->Press();
  h.Seconds(0.1);
  EXPECT_EQ(PlayCount("拍照"), 3);
  ASSERT_TRUE(PreviewPhoto()->GetTexture());
  EXPECT_NE(PreviewPhoto()->GetTexture(), first);
}

TEST_F(PhotoTest, ButtonsBoundByNameOpenThePanelAndPlayTheShutterSound) {
  Load(false);
  ASSERT_TRUE(h.Tap("Canvas/ShowBtn"));
  h.Seconds(1);
  EXPECT_TRUE(Shown("PhotoPanel/group_1_Fade/Shutter"));
  EXPECT_TRUE(Shown("OnlyInPhoto"));
  ASSERT_TRUE(h.Tap("Canvas/SoundBtn"));
  // The sound is already counted when Tap returns, unlike the shutter's own, which waits for a
  // delayed call.
  EXPECT_EQ(PlayCount("拍照"), 1);
  EXPECT_TRUE(h.Logs().Contains("ScreenShot Sound"));
}

TEST_F(PhotoTest, SaveExportsAndDiscardHidesWithItsSound) {
  Load(false);
  photo->ShowPreview();
  h.Seconds(1);
  EXPECT_TRUE(Shown("Preview"));
  ASSERT_TRUE(h.Tap("Canvas/Preview/Save"));
  h.Seconds(1);
  EXPECT_TRUE(Hidden("Preview"));
  std::error_code ec;
  int files = 0;
  // With the error code given, a folder that doesn't exist yields no entries instead of an
  // exception, and the count below then fails plainly with 0.
  for (auto& e : std::filesystem::directory_iterator(ScreenCapture::PicturesFolder(), ec)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);

  h.Seconds(1);  // past the capture's rate limit
  photo->ShowPreview();
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("Canvas/Preview/Discard"));
  EXPECT_EQ(PlayCount("daojuchuxian"), 1);
  h.Seconds(1);
  EXPECT_TRUE(Hidden("Preview"));
}

TEST_F(PhotoTest, SharingNeedsAPictureAndWritesTheLastOneToTheCache) {
  Load(false);
  photo->ShareImg();
  h.Frame();
  // With no picture there is nothing to send: the request list stays empty and a log line says
  // why.
  EXPECT_TRUE(ShareSheet::Requests().empty());
  EXPECT_TRUE(h.Logs().Contains("no photo taken yet"));

  photo->ShowPreview();
  h.Frame();
  photo->ShareImg();
  h.Frame();
  ASSERT_EQ(ShareSheet::Requests().size(), 1u);
  // A copy, so that it stays valid when the second share adds to the list.
  const ShareRequest r = ShareSheet::Requests()[0];
  EXPECT_EQ(r.file, h.CacheDir() + "/shared img.png");
  EXPECT_EQ(r.subject, "Thanks for playing");
  EXPECT_EQ(r.text, "Enjoy Game!");

  // The file is the screen as the child saw it, upright: the white square top right, nothing top left.
  Texture shared(0, 0);
  std::string error;
  ASSERT_TRUE(LoadImageFile(r.file, shared, error)) << error;
  ASSERT_EQ(shared.Width(), 1334);
  const Vec2 square = h.ScreenPointOf("Canvas/OutsidePhoto");
  // The square lies off both centre lines, so its mirrored points fall elsewhere. White at (x, y)
  // but not at the mirrored x or the mirrored y rules out an image flipped either way.
  const int x = static_cast<int>(square.x), y = static_cast<int>(square.y), mirrorX = shared.Width() - x;
  EXPECT_EQ(shared.GetPixel32(x, y), (Color32{255, 255, 255, 255}));
  EXPECT_NE(shared.GetPixel32(mirrorX, y), (Color32{255, 255, 255, 255}));
  EXPECT_NE(shared.GetPixel32(x, shared.Height() - y), (Color32{255, 255, 255, 255}));

  // A later share replaces the file with the newer picture.
  h.FindAny("Canvas/OutsidePhoto")->SetActive(false);
  h.Seconds(2);  // past the capture's rate limit
  photo->ShowPreview();
  h.Frame();
  photo->ShareImg();
  h.Frame();
  ASSERT_EQ(ShareSheet::Requests().size(), 2u);
  EXPECT_EQ(ShareSheet::Requests()[1].file, r.file);
  ASSERT_TRUE(LoadImageFile(r.file, shared, error)) << error;
  EXPECT_NE(shared.GetPixel32(x, y), (Color32{255, 255, 255, 255}));
}

TEST_F(PhotoTest, WithoutAnAdManagerNothingFails) {
  Load(false);
  photo->Show();
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("Canvas/PhotoPanel/group_1_Fade/Shutter"));
  h.Seconds(1);
  EXPECT_TRUE(PreviewPhoto()->GetTexture());
  photo->Hide();
  h.Seconds(1);
  // Opening, taking a picture and closing all call for the banner somewhere; with no manager these
  // steps must pass without an error.
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

TEST_F(PhotoTest, DisabledListenerMissesTheEvents) {
  Load(false);
  auto* only = h.FindAny("Canvas/OnlyInPhoto")->GetComponent<DisplayWithSS>();
  // Disabled before Show, so the opening event passes it by and it stays hidden although photo
  // mode is on.
  only->SetEnabled(false);
  photo->Show();
  h.Seconds(1);
  EXPECT_TRUE(Hidden("OnlyInPhoto"));
  only->SetEnabled(true);
  // Sends the opening event once more, now that the component is listening again.
  ScreenShotEvent::SendEvent(true);
  h.Seconds(1);
  EXPECT_TRUE(Shown("OnlyInPhoto"));
}
