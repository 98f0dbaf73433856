/*
 * Checks scene changes behind a black fade, frame by frame. A request starts the fade-out, the
 * scene changes once the screen is fully black, and the fade-in follows; the transition object
 * outlives the change, so one pointer to it serves before and after. The tests read the centre
 * pixel, the fade's alpha and the active scene's name to tell which stage has been reached.
 */
#include <gtest/gtest.h>

#include "DeviceUITestSupport.h"
#include "engine/object/Find.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SceneTransition.h"

using namespace engine;
using namespace deviceui;

namespace {

const Color kBall{0.9f, 0.5f, 0.1f, 1};

Color32 Centre(PlayHarness& h) {
  Texture f(0, 0);
  EXPECT_TRUE(h.ReadFrame(f));
  return f.GetPixel32(667, 375);
}

// Frames until the transition is over (at most five seconds).
int FramesUntilDone(PlayHarness& h) {
  int n = 0;
  // The limit keeps a stuck transition from hanging the test, so a return of 300 can mean that it
  // is still running.
  while (SceneTransition::Instance()->IsRunning() && n < 300) {
    h.Frame();
    ++n;
  }
  return n;
}

}  // namespace

TEST(SceneTransition, FadesOutLoadsAndFadesInOnUnscaledTimeWhileTakingEveryTap) {
  auto h = MakeHarness();
  ASSERT_TRUE(h->LoadScene("Yard"));
  h->Frame();
  int clicks = 0;
  h->Find("Canvas/Ball")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  Clock::SetTimeScale(0);  // a paused game still changes scene

  ASSERT_TRUE(SceneTransition::Load("Photo"));
  SceneTransition* t = SceneTransition::Instance();
  EXPECT_TRUE(t->IsRunning());
  // Cleared before the refusal, so the error count at the end covers it too: a refused request is
  // logged, but not as an error.
  h->Logs().Clear();
  EXPECT_FALSE(SceneTransition::Load("Shelf"));  // one at a time
  EXPECT_EQ(h->Logs().Count("is not loaded"), 1) << h->Logs().Dump();

  h->Frames(15);  // half of the 0.5 s fade-out
  EXPECT_NEAR(t->FadeAlpha(), 0.5f, 0.02f);
  EXPECT_EQ(Scenes::ActiveSceneName(), "Yard");
  EXPECT_TRUE(Near(Centre(*h), Bytes(Color::Lerp(kBall, Color::Black(), t->FadeAlpha()))))
      << Show(Centre(*h));
  h->Tap("Canvas/Ball");
  EXPECT_EQ(clicks, 0) << "the fade takes the taps meant for the scene under it";

  // 15 and 13 frames make 28 of the 30 in the fade-out; the tap in between spends the rest. The
  // screen is then black, with the old scene still active.
  h->Frames(13);
  EXPECT_EQ(Scenes::ActiveSceneName(), "Yard");
  EXPECT_FLOAT_EQ(t->FadeAlpha(), 1);
  int frames = 0;
  while (Scenes::ActiveSceneName() != "Photo" && frames < 10) {
    h->Frame();
    ++frames;
  }
  ASSERT_EQ(Scenes::ActiveSceneName(), "Photo");
  EXPECT_TRUE(Near(Centre(*h), {0, 0, 0, 255})) << "the new scene comes up under the fade";
  ASSERT_NE(t->Operation(), nullptr);
  EXPECT_TRUE(t->Operation()->IsDone());
  EXPECT_EQ(t->Request().sceneName, "Photo");

  int fadeIn = FramesUntilDone(*h);
  EXPECT_NEAR(fadeIn, 30, 2);
  EXPECT_FLOAT_EQ(t->FadeAlpha(), 0);
  EXPECT_TRUE(Near(Centre(*h), Bytes({0.6f, 0.8f, 1, 1}))) << Show(Centre(*h));
  // The transition is kept across the scene change, and the new scene must not bring a second one.
  EXPECT_EQ(FindComponents<SceneTransition>(true).size(), 1u);
  EXPECT_EQ(h->Logs().ErrorCount(), 0) << h->Logs().Dump();
}

TEST(SceneTransition, ReloadStartsTheActiveSceneAfresh) {
  auto h = MakeHarness();
  ASSERT_TRUE(h->LoadScene("Yard"));
  h->Frame();
  // A mark that a fresh load wipes out: the ball would stay green if the running scene were kept.
  h->Find("Canvas/Ball")->GetComponent<Image>()->SetColor(Color::Green());
  ASSERT_TRUE(SceneTransition::Reload());
  FramesUntilDone(*h);
  EXPECT_EQ(Scenes::ActiveSceneName(), "Yard");
  EXPECT_TRUE(Near(Centre(*h), Bytes(kBall))) << Show(Centre(*h));
  // Again, through the same kept transition.
  ASSERT_TRUE(SceneTransition::Reload());
  FramesUntilDone(*h);
  EXPECT_EQ(FindComponents<SceneTransition>(true).size(), 1u);
  EXPECT_EQ(h->Logs().ErrorCount(), 0) << h->Logs().Dump();
}

TEST(SceneTransition, RequestsByNameOrBuildIndexAndOnesThatCannotLoad) {
  // Yard is build index 0 and Photo index 1. So {"Yard", 1} loads Yard by its name, {"", 1} loads
  // Photo, and {} falls to index 0, Yard.
  struct Case {
    const char* what;
    SceneLoadRequest request;
    const char* scene;  // active once done
    int errors;
  } cases[] = {
      {"a name wins over the index", {"Yard", 1}, "Yard", 0},
      {"no name: the build index", {"", 1}, "Photo", 0},
      {"no name, default index", {}, "Yard", 0},
      {"a scene not in the build list: the old one fades back in", {"Nowhere", 2}, "Photo", 1},
      {"an index past the build list", {"", 7}, "Photo", 1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto h = MakeHarness();
    ASSERT_TRUE(h->LoadScene("Photo"));
    h->Frame();
    // Requests that cannot load are accepted here as well; their failure shows later, as one
    // logged error and a fade back to Photo.
    ASSERT_TRUE(SceneTransition::Load(c.request));
    FramesUntilDone(*h);
    EXPECT_FALSE(SceneTransition::Instance()->IsRunning());
    EXPECT_EQ(Scenes::ActiveSceneName(), c.scene);
    EXPECT_EQ(h->Logs().ErrorCount(), c.errors) << h->Logs().Dump();
    EXPECT_FLOAT_EQ(SceneTransition::Instance()->FadeAlpha(), 0);
  }
}
