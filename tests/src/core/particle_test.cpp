/*
 * Runs the particle effect code in a simulated scene and checks what appears in the object tree,
 * the log and the list of played sounds. The fixture loads a canvas holding the manager and a
 * card, and the tests then ask the manager for effects and step the harness clock to see them
 * play, fade, stop or disappear. The effect paths are addressed by name and by index, so their
 * order in the scene text matters to the tests. Pointers are asserted before use, and a Ref is
 * held wherever an object is expected to be destroyed. The last tests read rendered pixels and
 * load the game's own effects.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/DestroyByTime.h"
#include "src/core/Globe.h"
#include "src/core/presentation/particles/PSScale.h"
#include "src/core/presentation/particles/ParticleAutoStart.h"
#include "src/core/presentation/particles/ParticleGuide.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/particles/STypeParticle.h"
#include "tests/src/core/CoreScene.h"

namespace {

// The order of particlePathArray is part of the tests: index 1 is Sparkle, 4 is Sleeping and 5 is
// a path that loads nothing. BigSparkle stands before Sparkle so that an exact match has an
// earlier containing one to beat. The success lists hold one path apiece, so the effect that
// appears is known in advance.
const char* kManager = R"(
  {"name": "Fx", "rect": {"position": [300, 200]}, "components": [{"ParticleManager": {
     "particlePathArray": ["fx/BigSparkle", "fx/Sparkle", "fx/shine_star", "fx/Cluster", "fx/Sleeping", "fx/nothing"],
     "SmallSuccessPathArray": ["fx/Confetti"], "SuccessPathArray": ["fx/Confetti"], "BigSuccessPathArray": ["fx/BigSparkle"]}}]},
  {"name": "Card", "rect": {"position": [-200, 0], "size": [100, 100]}, "components": [{"Image": {}}]})";

// googletest builds a new fixture object for each test, so scene, log and manager start fresh and
// effects left over from one test are not seen by the next.
class ParticleTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the bodies can use manager, canvasT
  // and cardT without checking them again.
  void SetUp() override {
    ASSERT_TRUE(h.LoadSceneText("S", CoreScene(kManager)));
    manager = ParticleManager::Instance();
    ASSERT_TRUE(manager);
    // Instance() also returns a manager when the scene has none, under another name, so the name
    // proves that this is the one configured above.
    ASSERT_EQ(manager->Name(), "Fx");
    SceneObject* canvas = h.Find("Canvas");
    SceneObject* card = h.Find("Canvas/Card");
    ASSERT_TRUE(canvas && card);
    canvasT = canvas->GetTransform();
    cardT = card->GetTransform();
    h.Frame();
  }
  Transform* CanvasT() { return canvasT; }
  PlayHarness h{CoreAssets()};
  // These three point at things belonging to the loaded scene; the fixture does not delete them.
  ParticleManager* manager = nullptr;
  Transform* canvasT = nullptr;
  Transform* cardT = nullptr;
};

// The particle system of an effect or of its child at path; none when either is missing, which
// each test asserts before it goes on.
ParticleSystem* SystemOf(SceneObject* effect, std::string_view path = {}) {
  if (!effect) return nullptr;
  // An empty path means the effect itself, so Find is skipped.
  Transform* t = path.empty() ? effect->GetTransform() : effect->GetTransform()->Find(path);
  return t ? t->GetObject()->GetComponent<ParticleSystem>() : nullptr;
}

}  // namespace

TEST_F(ParticleTest, ShowByNameFindsExactThenContainedThenTheStarFallback) {
  const std::pair<std::string, std::string> rows[] = {
      {"sparkle", "Sparkle"},       // an exact match later in the list wins over an earlier containing one
      {"BIG", "BigSparkle"},        // contained, any case
      {"SmallSuccess", "shine_star"},  // no template is or contains it: the first containing "star"
      {"SMALLSUCCESS", "shine_star"},
      {"", "BigSparkle"},           // the empty name is contained in the first
  };
  // Matching uses the part after the slash: "sparkle" passes over BigSparkle at index 0, which
  // merely contains it, and takes Sparkle at index 1, equal but for case. Without a parent
  // argument the clone hangs under the canvas, while the position is still the world point (1, 2).
  for (auto& [name, expected] : rows) {
    SceneObject* e = manager->Show({1, 2, 0}, name);
    ASSERT_TRUE(e) << name;
    EXPECT_EQ(e->Name(), expected + "(Clone)");
    EXPECT_EQ(e->GetTransform()->Parent(), CanvasT());
    EXPECT_NEAR(e->GetTransform()->Position().x, 1, 1e-4);
    EXPECT_NEAR(e->GetTransform()->Position().y, 2, 1e-4);
    EXPECT_TRUE(e->ActiveInHierarchy());
    ParticleSystem* ps = SystemOf(e);
    ASSERT_TRUE(ps) << name;
    EXPECT_TRUE(ps->IsPlaying());
  }
  // The star fallback does not catch every unknown name: this one yields null and a plain log
  // line, which does not count as an error.
  EXPECT_EQ(manager->Show({}, "nope"), nullptr);
  EXPECT_TRUE(h.Logs().ContainsExact("don't have particle :nope"));
  EXPECT_EQ(h.Logs().ErrorCount(), 0);

  SceneObject* e = manager->Show({0, 0, 0}, "sparkle", cardT, true);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetTransform()->Parent(), cardT);
  EXPECT_EQ(e->GetTransform()->LocalScale(), Vec3(1, 1, 1));
  // The Ref turns false once the object is destroyed, whereas the raw pointer e could no longer be
  // used to ask.
  Ref<SceneObject> keep(e);
  // The two waits add up to 9.9 and then 10.1 s, on either side of the 10 s lifetime.
  h.Seconds(9.9);
  EXPECT_TRUE(keep);
  h.Seconds(0.2);
  EXPECT_FALSE(keep);  // 10 s after it started
}

TEST_F(ParticleTest, ShowByIndexKeepsTheTemplatesStateAndGuardsItsIndex) {
  // Index 4 is Sleeping, whose template is inactive. Show by index leaves the clone that way, so
  // it exists but does not run.
  SceneObject* sleeping = manager->Show({0, 0, 0}, 4);
  ASSERT_TRUE(sleeping);
  EXPECT_FALSE(sleeping->ActiveSelf());
  ParticleSystem* sparkle = SystemOf(manager->Show({0, 0, 0}, 1));
  ASSERT_TRUE(sparkle);
  EXPECT_TRUE(sparkle->IsPlaying());  // plays on its own when active
  // With six paths, 6 is the first index past the end and -1 the first below the start. The log is
  // cleared in each round so that the second check can't be met by the first round's error.
  for (int bad : {6, -1}) {
    h.Logs().Clear();
    EXPECT_EQ(manager->Show({}, bad), nullptr);
    EXPECT_TRUE(h.Logs().ContainsError("OutOfRange")) << bad;
  }
  // Index 5 is in range, so this is a failed load rather than a bad index: the result is again
  // null, but the log names the path.
  EXPECT_EQ(manager->Show({}, 5), nullptr);  // a path that loads nothing
  EXPECT_TRUE(h.Logs().Contains("fx/nothing"));
  // The inactive one starts its 10 s only once something switches it on.
  Ref<SceneObject> keep(sleeping);
  // 11 s is longer than the whole lifetime, so surviving it shows that the countdown has not begun
  // while the object is inactive.
  h.Seconds(11);
  EXPECT_TRUE(keep);
  sleeping->SetActive(true);
  h.Seconds(10.1);
  EXPECT_FALSE(keep);
}

TEST_F(ParticleTest, AnEffectWithSystemsOnlyOnItsChildrenPlaysThem) {
  SceneObject* e = manager->Show({0, 0, 0}, "cluster");
  ASSERT_TRUE(e);
  // The root has no system of its own, so whatever plays below was started on the children.
  EXPECT_EQ(e->GetComponent<ParticleSystem>(), nullptr);
  for (const char* child : {"A", "B"}) {
    ParticleSystem* ps = SystemOf(e, child);
    ASSERT_TRUE(ps) << child;
    EXPECT_TRUE(ps->IsPlaying()) << child;
  }
}

TEST_F(ParticleTest, RandomKindsSoundAndFade) {
  Transform* card = cardT;
  // The child count taken beforehand is also the index at which the next effect appears, since new
  // children go to the end.
  int before = CanvasT()->ChildCount();
  // Clears sounds recorded earlier, so that Played() reports just what follows.
  Audio::Silent()->ClearEvents();
  // With both flags false there is no sound and the card fades out to alpha 0; with both true,
  // further down, the sound plays and the card fades back to 1.
  ParticleManager::SmallSuccess(card, false, false);
  ASSERT_EQ(CanvasT()->ChildCount(), before + 1);
  EXPECT_EQ(CanvasT()->GetChild(before)->Name(), "Confetti(Clone)");
  EXPECT_TRUE(Played().empty());
  // 0.3 s falls inside the fade, where alpha must lie strictly between 0 and 1; by 0.55 s in total
  // it has ended.
  h.Seconds(0.3);
  ASSERT_TRUE(card->GetObject()->GetComponent<CanvasGroup>());
  float mid = card->GetObject()->GetComponent<CanvasGroup>()->Alpha();
  EXPECT_GT(mid, 0);
  EXPECT_LT(mid, 1);
  h.Seconds(0.25);
  EXPECT_FLOAT_EQ(card->GetObject()->GetComponent<CanvasGroup>()->Alpha(), 0);
  ParticleManager::SmallSuccess(card, true, true);
  EXPECT_EQ(Played(), std::vector<std::string>{"小成功"});
  h.Seconds(0.55);
  EXPECT_FLOAT_EQ(card->GetObject()->GetComponent<CanvasGroup>()->Alpha(), 1);

  // Counted again because the effects shown above are still children of the canvas.
  const int shown = CanvasT()->ChildCount();
  ParticleManager::BigSuccess();
  ASSERT_EQ(CanvasT()->ChildCount(), shown + 1);
  Transform* big = CanvasT()->GetChild(CanvasT()->ChildCount() - 1);
  EXPECT_EQ(big->Name(), "BigSparkle(Clone)");
  // Called without a target, BigSuccess shows its effect at the manager's own position, which the
  // scene text sets to (300, 200) on the canvas.
  EXPECT_NEAR(Vec3::Distance(big->Position(), manager->GetTransform()->Position()), 0, 1e-4);
  // With an empty list there is no valid index to pick; the call must log the range error and
  // return instead of throwing into the caller.
  manager->SuccessPathArray.clear();
  ParticleManager::Success();
  EXPECT_TRUE(h.Logs().ContainsError("OutOfRange"));
}

TEST_F(ParticleTest, PlayingASystemAndTheGuide) {
  ParticleManager::Play(nullptr);
  EXPECT_TRUE(h.Logs().ContainsError("缺失粒子"));
  // Sleeping comes back inactive, so Play has to switch the object on before the system can emit.
  SceneObject* e = manager->Show({0, 0, 0}, 4);
  ParticleSystem* ps = SystemOf(e);
  ASSERT_TRUE(ps);
  // The second argument is how long it emits: with 0.5 it is still emitting at 0.45 s and has
  // stopped by 0.55 s.
  ParticleManager::Play(ps, 0.5f);
  EXPECT_TRUE(e->ActiveSelf());
  EXPECT_TRUE(ps->IsEmitting());
  h.Seconds(0.45);
  EXPECT_TRUE(ps->IsEmitting());
  h.Seconds(0.1);
  EXPECT_FALSE(ps->IsEmitting());

  SceneObject* guideObj = SceneObject::Create("Guide");
  ParticleGuide* guide = guideObj->AddComponent<ParticleGuide>();
  guide->Play();  // nothing without liZi
  // Another inactive clone, so that its active state afterwards can only come from the guide.
  SceneObject* liZi = manager->Show({0, 0, 0}, 4);
  ASSERT_TRUE(SystemOf(liZi));
  guide->liZi = liZi;
  guide->Play();
  EXPECT_TRUE(liZi->ActiveSelf());
  EXPECT_TRUE(SystemOf(liZi)->IsPlaying());
  guide->Stop();
  EXPECT_FALSE(liZi->ActiveSelf());
}

TEST_F(ParticleTest, PreloadsAndTheEditorCopy) {
  // Gives the scene time to run, so that a preload complaint would have reached the log by now.
  h.Seconds(0.2);
  EXPECT_FALSE(h.Logs().Contains("no preload"));
  SceneObject* card = cardT->GetObject();
  SceneObject* fx = h.Find("Canvas/Fx");
  ASSERT_TRUE(fx);
  // Two objects against six paths: CopyName keeps the longer path list, yet still empties the
  // object list.
  manager->particleArray = {card, fx};
  manager->SmallSuccessArray = {card};  // the longer path list stays
  manager->CopyName();
  EXPECT_EQ(manager->particlePathArray, (std::vector<std::string>{"fx/BigSparkle", "fx/Sparkle", "fx/shine_star",
                                                                  "fx/Cluster", "fx/Sleeping", "fx/nothing"}));
  EXPECT_TRUE(manager->particleArray.empty());
  // With no paths left the two objects are now the longer list, so their names replace it, in
  // order and without any folder.
  manager->particlePathArray.clear();
  manager->particleArray = {card, fx};
  manager->CopyName();
  EXPECT_EQ(manager->particlePathArray, (std::vector<std::string>{"Card", "Fx"}));
  EXPECT_TRUE(manager->SmallSuccessArray.empty());
  EXPECT_EQ(manager->SmallSuccessPathArray.size(), 1u);
}

TEST(ParticleManagerAlone, WithoutACanvasLogsAndParentsUnderTheSceneRoot) {
  // A scene with just a camera: there is no manager to find, so Instance() creates one, and no
  // canvas for effects to go under.
  PlayHarness h(CoreAssets());
  ASSERT_TRUE(h.LoadSceneText("Bare", R"({"objects": [{"name": "Main Camera", "components": [{"Camera": {}}]}]})"));
  ParticleManager* m = ParticleManager::Instance();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Name(), "(singleton) ParticleManager");
  // The created manager is given a path by hand, as no scene text configures it.
  m->particlePathArray = {"fx/Sparkle"};
  SceneObject* e = m->Show({0, 0, 0}, "Sparkle");
  ASSERT_TRUE(e);
  // The missing canvas is logged as an error, but the effect is still created, at the top level of
  // the scene.
  EXPECT_EQ(e->Parent(), nullptr);
  EXPECT_TRUE(h.Logs().ContainsError("Missing Canvas"));
}

TEST_F(ParticleTest, ScaleByScreenAndOrderFromTheCanvas) {
  SceneObject* e = manager->Show({0, 0, 0}, "cluster");
  ASSERT_TRUE(SystemOf(e, "A") && SystemOf(e, "B"));
  // The scale depends on height minus width: 1750 - 750 = 1000 keeps 1, while 1751 - 750 = 1001
  // gives 0.7.
  Globe::screenW() = 750;
  Globe::screenH() = 1750;
  PSScale* s = e->AddComponent<PSScale>();
  // The component works out its scale by itself during this frame; after the height changes,
  // Play() is called to work it out again.
  h.Frame();
  EXPECT_FLOAT_EQ(s->psScaleFloat, 1);  // exactly 1000 more keeps 1
  Globe::screenH() = 1751;
  s->Play();
  EXPECT_FLOAT_EQ(s->psScaleFloat, 0.7f);
  EXPECT_FLOAT_EQ(e->GetTransform()->Find("A")->LocalScale().x, 0.7f);
  // The factor is written to the child's local scale, and the systems are set to Local scaling so
  // that they follow it.
  EXPECT_EQ(SystemOf(e, "B")->scalingMode, ParticleScaling::Local);

  e->AddComponent<ParticleAutoStart>();
  h.Frame();
  ParticleSystem* a = SystemOf(e, "A");
  EXPECT_EQ(a->sortingOrder, 0);
  Canvas* canvas = canvasT->GetObject()->GetComponent<Canvas>();
  ASSERT_TRUE(canvas);
  // Changed after the component has started, to show that the order is picked up again on a later
  // frame and not just once.
  canvas->sortingOrder = 7;
  h.Frame();
  EXPECT_EQ(a->sortingOrder, 7);
  EXPECT_EQ(e->GetComponent<ParticleAutoStart>()->layerIndex, 7);
}

TEST_F(ParticleTest, ASweepSwingsWhileItFallsAndStopsItsParticles) {
  SceneObject* root = SceneObject::Create("Sweep");
  // The slot is what moves, from p1 at (0, 2) to p2 at (1, -2). A fall of 4 units in 2 s gives y =
  // 2 - 2t, and the x distance of 1 between the points becomes the swing width.
  SceneObject* slot = SceneObject::Create("slot", root->GetTransform());
  SceneObject* p1 = SceneObject::Create("p1", root->GetTransform());
  SceneObject* p2 = SceneObject::Create("p2", root->GetTransform());
  p1->GetTransform()->SetPosition({0, 2, 0});
  p2->GetTransform()->SetPosition({1, -2, 0});
  ParticleSystem* ps = slot->AddComponent<ParticleSystem>();
  STypeParticle* sweep = root->AddComponent<STypeParticle>();
  sweep->slot = slot->GetTransform();
  sweep->pos1 = p1->GetTransform();
  sweep->pos2 = p2->GetTransform();
  sweep->waveCount = 2;
  sweep->time = 2;
  double start = Clock::Time();
  sweep->Play();
  EXPECT_FLOAT_EQ(sweep->offsetX, 1);
  // Half-swings of 0.5 s: right, left, right, left, each out in 0.25 s and back in 0.25 s.
  const std::pair<double, float> xs[] = {{0.25, 1}, {0.5, 0}, {0.75, -1}, {1.0, 0}, {1.25, 1}, {1.75, -1}, {2.0, 0}};
  // Steps whole frames up to the sample time. The 1e-9 keeps a clock that is a rounding error
  // short of it from running one more frame.
  for (auto& [at, x] : xs) {
    while (Clock::Time() + 1e-9 < start + at) h.Frame();
    EXPECT_NEAR(slot->GetTransform()->Position().x, x, 0.02) << at;
    EXPECT_NEAR(slot->GetTransform()->Position().y, 2 - 2 * at, 0.02) << at;
  }
  EXPECT_TRUE(ps->IsEmitting());
  // The fall ended at 2 s, but emission goes on for about 2 s more: it is still on at 3.9 s and
  // off at 4.1 s.
  h.Seconds(1.9);
  EXPECT_TRUE(ps->IsEmitting());
  h.Seconds(0.2);
  EXPECT_FALSE(ps->IsEmitting());
}

// What the child sees a quarter second into two bursts: each effect's own colour around the point it
// was shown at, and not the other's.
TEST_F(ParticleTest, AFrameOfABurst) {
  // The two effects are shown at separate points so that their pixels can be counted in separate
  // windows.
  manager->Show({0, 0, 0}, "shine_star");
  manager->Show({-3, 1, 0}, "Sparkle");
  h.Seconds(0.25);
  std::string out = std::filesystem::temp_directory_path().string() + "/h5-particle-burst.png";
  ASSERT_TRUE(h.SaveFrame(out));
  Texture frame(1, 1);
  ASSERT_TRUE(h.ReadFrame(frame));
  // Pixels of nearly the colour within 150 pixels of where a world point shows.
  ASSERT_TRUE(Camera::Main());
  // Looks at a square of 301 by 301 pixels around the projected point and ignores alpha.
  auto count = [&](Vec3 world, Color32 colour) {
    const Vec3 p = Camera::Main()->WorldToScreenPoint(world);
    int n = 0;
    for (int y = static_cast<int>(p.y) - 150; y <= static_cast<int>(p.y) + 150; ++y)
      for (int x = static_cast<int>(p.x) - 150; x <= static_cast<int>(p.x) + 150; ++x) {
        const Color32 c = frame.GetPixel32(x, y);
        // Each comparison chain is a bool, adding 1 for a pixel whose three channels all lie
        // within 24 of the colour.
        n += std::abs(c.r - colour.r) <= 24 && std::abs(c.g - colour.g) <= 24 && std::abs(c.b - colour.b) <= 24;
      }
    return n;
  };
  // The reds differ by 0xFF - 0x80 = 127, more than twice the tolerance of 24, so no pixel can
  // count as both colours.
  const Color32 star{0xFF, 0xE4, 0x5C, 0xFF}, sparkle{0x80, 0xFF, 0x80, 0xFF};
  const int starAtStar = count({0, 0, 0}, star), sparkleAtStar = count({0, 0, 0}, sparkle);
  const int sparkleAtSparkle = count({-3, 1, 0}, sparkle), starAtSparkle = count({-3, 1, 0}, star);
  EXPECT_GT(starAtStar, 1000);
  EXPECT_EQ(sparkleAtStar, 0);
  EXPECT_GT(sparkleAtSparkle, 400);
  EXPECT_EQ(starAtSparkle, 0);
}

// The effects, preloads and highlight that ship with the game load and play.
TEST(ShippedEffects, TemplatesTheFacadeAndTheHighlightName) {
  // Built without CoreAssets(), unlike the other tests here, so the paths below are those of the
  // shipped effects.
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("S", CoreScene(R"(
    {"name": "Fx", "rect": {}, "components": [{"ParticleManager": {
       "particlePathArray": ["Particle/StarBurst", "Particle/Star", "Particle/音乐1S"],
       "SmallSuccessPathArray": ["Particle/SmallSuccess1", "Particle/SmallSuccess2"],
       "SuccessPathArray": ["Particle/SuccessBurst"], "BigSuccessPathArray": ["Particle/BigSuccess1"]}}]})")));
  h.Frame();
  ParticleManager* m = ParticleManager::Instance();
  ASSERT_TRUE(m);
  // "Star" is an exact match although StarBurst comes first. "SmallSuccess" is not in
  // particlePathArray, so it goes through the star fallback and must still give an effect.
  for (const char* name : {"Star", "音乐1S", "SmallSuccess"}) EXPECT_TRUE(m->Show({0, 0, 0}, name)) << name;
  ParticleManager::SmallSuccess(Vec3{});
  ParticleManager::Success(Vec3{});
  ParticleManager::BigSuccess();
  // Lets the effects run for a while before the log is read, so that errors raised while playing
  // count too.
  h.Seconds(0.3);
  EXPECT_FALSE(h.Logs().Contains("no preload"));
  EXPECT_FALSE(h.Logs().Contains("no effect"));
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}
