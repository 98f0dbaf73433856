/*
 * Plays two kinds of sprite animation, FrameAnimator and SkeletonPuppet, by stepping a Harness and
 * asking which sprite is drawn. Sprites are told apart by name, either made here with a numbered
 * prefix or loaded through scene text. Readings are taken between frame changes rather than on
 * them, so rounding in the summed frame times cannot alter a result. Completion is followed
 * through listeners, a callback given to Play and a binding in the scene data.
 */
#include <gtest/gtest.h>

#include "FakeContext.h"
#include "engine/fx/FrameAnimator.h"
#include "engine/fx/FxModule.h"
#include "engine/fx/SkeletonPuppet.h"
#include "engine/host/Harness.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/object/UIRect.h"
#include "engine/render/Texture.h"

using namespace engine;
using namespace fx_testing;

namespace {

HarnessOptions Install() {
  InstallFxModule();
  return {};
}

// The default size of 50 x 100 pixels matters to the corner checks of the animator test.
std::shared_ptr<Sprite> MakeSprite(const std::string& name, int w = 50, int h = 100) {
  auto s = Sprite::Create(Texture::Create(w, h), Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
  s->SetName(name);
  return s;
}

std::vector<std::shared_ptr<Sprite>> Frames(const std::string& prefix, int n) {
  std::vector<std::shared_ptr<Sprite>> out;
  for (int i = 0; i < n; ++i) out.push_back(MakeSprite(prefix + std::to_string(i)));
  return out;
}

// Draws into a fresh context, which takes no game time, and gives an empty string when no sprite
// was drawn.
std::string Shown(Renderer* r) {
  FakeContext ctx;
  r->Draw(ctx);
  return ctx.sprites.empty() ? "" : ctx.sprites[0].sprite->Name();
}

class PlayersTest : public ::testing::Test {
 protected:
  Harness h{Install()};
};

}  // namespace

TEST_F(PlayersTest, AFrameAnimatorStepsAtItsRateOnceOrLooping) {
  SceneObject* o = SceneObject::Create("Flame");
  auto* fa = o->AddComponent<FrameAnimator>();
  fa->sprites = Frames("f", 4);
  // 0.1 s a sprite, or six harness frames of 1/60 s; the four sprites last 0.4 s.
  fa->framesPerSecond = 10;
  fa->loop = false;
  int ended = 0;
  fa->onEnd.AddListener([&] { ++ended; });
  fa->Play();
  EXPECT_EQ(Shown(fa), "f0");
  h.Frames(9);  // 0.15 s
  EXPECT_EQ(Shown(fa), "f1");
  // 21 frames make 0.35 s, the middle of the last sprite's time, so the end has not been announced
  // yet.
  h.Frames(12);
  EXPECT_EQ(Shown(fa), "f3");
  EXPECT_EQ(ended, 0);
  h.Frames(6);  // 0.45 s: the last frame has had its time
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(fa->IsPlaying());
  h.Frames(30);
  EXPECT_EQ(Shown(fa), "f3");
  EXPECT_EQ(ended, 1);

  // Play starts again from the first sprite. 0.45 s is one round of 0.4 s and 0.05 s more, which
  // shows f0; six frames later, at 0.15 s into the round, it is f1. Coming round does not raise
  // onEnd.
  fa->loop = true;
  fa->Play();
  h.Frames(27);  // 0.45 s: round once and into the second frame
  EXPECT_EQ(Shown(fa), "f0");
  h.Frames(6);
  EXPECT_EQ(Shown(fa), "f1");
  EXPECT_EQ(ended, 1);

  // Drawn at the sprite's size (100 pixels to the unit) around the object, or over its rectangle.
  FakeContext ctx;
  fa->Draw(ctx);
  // 50 x 100 pixels make 0.5 x 1 units, centred on the object; corner 0 is the lower left and
  // corner 2 the upper right.
  EXPECT_TRUE(ApproxEqual(ctx.sprites[0].corners[0], {-0.25f, -0.5f, 0}));
  EXPECT_TRUE(ApproxEqual(ctx.sprites[0].corners[2], {0.25f, 0.5f, 0}));
  SceneObject* ui = SceneObject::Create("Icon", nullptr, true);
  ui->GetRect()->SetRootSize({300, 200});
  auto* icon = ui->AddComponent<FrameAnimator>();
  icon->sprites = Frames("i", 1);
  FakeContext uiCtx;
  icon->Draw(uiCtx);
  EXPECT_TRUE(ApproxEqual(uiCtx.sprites[0].corners[2], {150, 100, 0}));
}

TEST_F(PlayersTest, ASkeletonPuppetPlaysItsAnimationsAndRecordsThem) {
  ASSERT_TRUE(h.LoadSceneText("Pets", R"({"objects": [
    {"id": 1, "name": "Pet", "components": [{"SkeletonPuppet": {
      "defaultAnimation": "idle", "loop": true,
      "animations": [
        {"name": "eat", "frames": ["pets/eat0", "pets/eat1"], "duration": 1},
        {"name": "idle", "frames": ["pets/idle0", "pets/idle1", "pets/idle2", "pets/idle3"], "duration": 2}
      ]}}]}]})"));
  auto* pet = h.Find("Pet")->GetComponent<SkeletonPuppet>();
  ASSERT_TRUE(pet);
  // Played on awake: the default animation, looped.
  ASSERT_EQ(pet->Played().size(), 1u);
  EXPECT_EQ(pet->Played()[0].animation, "idle");
  EXPECT_TRUE(pet->Played()[0].loop);
  EXPECT_EQ(Shown(pet), "idle0");
  // Four frames over 2 s last 0.5 s each, so 0.55 s is just inside the second.
  h.Seconds(0.55);
  EXPECT_EQ(pet->CurrentFrame(), 1);
  EXPECT_EQ(Shown(pet), "idle1");

  std::vector<std::string> completed;
  pet->onComplete.AddListener([&](std::string name) { completed.push_back(name); });
  int done = 0;
  // Play replaces the running animation at once, so the first frame of the new one shows before
  // any time passes.
  ASSERT_TRUE(pet->Play("eat", false, [&] { ++done; }));
  EXPECT_EQ(Shown(pet), "eat0");
  h.Seconds(0.95);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(pet->IsPlaying());
  h.Seconds(0.1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(pet->IsPlaying());
  EXPECT_EQ(Shown(pet), "eat1");  // holds its last frame
  EXPECT_EQ(completed, (std::vector<std::string>{"eat"}));

  pet->Play();
  // Two passes of 2 s and a little more, so onComplete is raised twice while the loop goes on.
  h.Seconds(4.05);
  EXPECT_EQ(completed, (std::vector<std::string>{"eat", "idle", "idle"}));  // each pass of the loop
  EXPECT_TRUE(pet->IsPlaying());
  pet->PlayOnce();
  // An unknown name is refused with a log line: the current animation stays, and the record below
  // gains no entry.
  EXPECT_FALSE(pet->Play("jump", false));
  EXPECT_TRUE(h.Logs().Contains("has no animation \"jump\""));
  EXPECT_EQ(pet->CurrentAnimation(), "idle");

  std::vector<std::string> plays;
  for (auto& r : pet->Played()) plays.push_back(r.animation + (r.loop ? " loop" : " once"));
  EXPECT_EQ(plays, (std::vector<std::string>{"idle loop", "eat once", "idle loop", "idle once"}));
}

TEST_F(PlayersTest, CompletionBindingsFromSceneDataAndHandlersMayPlayOn) {
  ASSERT_TRUE(h.LoadSceneText("Pets", R"({"objects": [
    {"id": 1, "name": "Pet", "components": [{"SkeletonPuppet": {
      "animations": [{"name": "jump", "frames": ["pets/j0", "pets/j1"], "duration": 0.5}],
      "onComplete": [{"target": {"ref": 1}, "method": "Stop"}]}}]}]})"));
  auto* pet = h.Find("Pet")->GetComponent<SkeletonPuppet>();
  EXPECT_TRUE(pet->IsPlaying());  // its only animation is the default, looped
  h.Seconds(0.55);
  EXPECT_FALSE(pet->IsPlaying());  // the scene's binding stopped it

  // Left in place, the scene's binding would go on calling Stop at each completion.
  pet->onComplete.persistentCalls.clear();
  // The listener starts a new animation from inside the completion call, and that play must
  // survive the end of the one being completed.
  pet->onComplete.AddListener([&](std::string) { pet->PlayLoop(""); });
  pet->PlayOnce("jump");
  h.Seconds(0.55);
  EXPECT_TRUE(pet->IsPlaying());
  EXPECT_TRUE(pet->Played().back().loop);
  // The play on awake, PlayOnce and the listener's PlayLoop. The new loop is only about 0.05 s
  // old, so it has not completed and called the listener again.
  EXPECT_EQ(pet->Played().size(), 3u);
}
