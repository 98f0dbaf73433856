#pragma once
// Helpers of the pet-house play-throughs: the bedroom opened with a chosen pet, its games started
// from the panel, and presses on objects made at run time.
#include <string>
#include <vector>

#include "engine/host/desktop/PlayDriver.h"
#include "engine/object/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/scenes/pethouse/BedRoomGameManager.h"
#include "src/scenes/pethouse/XiangFaKuangCtrl.h"
#include "tests/play/DressUpPlay.h"
#include "tests/play/PlaySupport.h"

namespace play {

constexpr const char* kRoom = "Canvas/RoomView/";

inline int Count(const std::string& sound) { return engine::Audio::Silent()->PlayCount(sound); }

inline bool DisplayShowing(engine::Harness& h, const std::string& path) {
  engine::SceneObject* o = h.FindAny(path);
  auto* d = o ? o->GetComponent<ViewItemDisplay>() : nullptr;
  return d && d->isShowing();
}

inline Vec2 PointOf(const engine::SceneObject* o) {
  Vec2 p;
  engine::PlayDriver::ScreenPointOf(o, p);
  return p;
}

// How much of an object shows through its own and its parents' groups.
inline float SeenAlpha(const engine::SceneObject* o) {
  float a = 1;
  for (; o; o = o->Parent())
    if (auto* g = o->GetComponent<engine::CanvasGroup>()) a *= g->Alpha();
  return a;
}

// Whether two objects' rectangles overlap on the screen (neither is turned).
inline bool Overlap(const engine::SceneObject* a, const engine::SceneObject* b) {
  const engine::UIRect* ra = a->GetTransform()->AsRect();
  const engine::UIRect* rb = b->GetTransform()->AsRect();
  if (!ra || !rb) return false;
  const auto ca = ra->WorldCorners(), cb = rb->WorldCorners();
  return ca[0].x < cb[2].x && cb[0].x < ca[2].x && ca[0].y < cb[2].y && cb[0].y < ca[2].y;
}

// The words a child can read under the given object: shown texts, not its own, that it overlaps.
inline std::vector<std::string> WordsUnder(const engine::SceneObject* cover) {
  std::vector<std::string> out;
  for (const auto& root : engine::Scenes::ActiveScene()->Roots())
    for (auto* t : root->GetComponentsInChildren<engine::Text>()) {
      engine::SceneObject* o = t->GetObject();
      bool own = false;
      for (const engine::SceneObject* p = o; p; p = p->Parent()) own = own || p == cover;
      if (own || !o->ActiveInHierarchy() || t->GetText().empty() || SeenAlpha(o) * t->GetColor().a < 0.05f) continue;
      if (Overlap(o, cover)) out.push_back(t->GetText());
    }
  return out;
}

// The bedroom with the given pet, its panel up and its buttons wired.
inline void OpenBedroom(engine::PlayHarness& h, int pet) {
  engine::KeyValueStore::SetInt("PetIndexKey", pet);
  ASSERT_TRUE(engine::Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadScene("卧室"));
  h.Seconds(1.5);
  ASSERT_TRUE(DisplayShowing(h, "Canvas/GamePanel"));
}

// The live pieces of a game (notes, sheep, ghosts, bubbles) under their holder, oldest first.
template <class T>
std::vector<T*> LiveUnder(engine::Harness& h, const std::string& holder) {
  std::vector<T*> out;
  for (auto* t : h.Find(holder)->GetComponentsInChildren<T>())
    if (engine::IsAlive(t)) out.push_back(t);
  return out;
}

// A harness whose window is width x height; the game lays out for landscape, so an upright window
// letterboxes it, as a phone held upright shows it.
inline engine::HarnessOptions WindowOf(int width, int height) {
  engine::HarnessOptions options;
  options.screenWidth = width;
  options.screenHeight = height;
  options.landscapeOnly = true;
  return options;
}

// A room entered as a child enters it: the house map with the given pet chosen before, the room's
// button there, the load followed to its end.
inline void EnterFromHouse(engine::PlayHarness& h, int pet, const std::string& button, const std::string& scene) {
  engine::KeyValueStore::SetInt("PetIndexKey", pet);
  ASSERT_TRUE(engine::Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadScene("PetHouse"));
  h.Seconds(1.5);
  ASSERT_TRUE(h.Tap("Canvas/Rooms/" + button));
  ASSERT_TRUE(FramesUntil(h, [] { return Loading(); }, 5)) << "no load towards " << scene;
  ASSERT_TRUE(FramesUntil(h, [] { return !Loading(); }, 60));
  ASSERT_EQ(engine::Scenes::ActiveSceneName(), scene);
}

// Presses a game's button on the panel and waits until the game has started.
inline void StartGame(engine::PlayHarness& h, const std::string& button) {
  ASSERT_TRUE(h.Tap("Canvas/GamePanel/" + button));
  h.Seconds(0.8);
}

// The bubble after a room's play: each room it offers shows wholly on the screen and clear of the pet
// and of what the pet wears. How many rooms it offers.
inline int OffersClearOf(engine::SceneObject* pet, engine::SceneObject* worn) {
  XiangFaKuangCtrl* bubble = XiangFaKuangCtrl::Instance();
  if (!bubble) {
    ADD_FAILURE() << "no bubble";
    return 0;
  }
  const engine::Rect body = OnScreen(pet), wear = OnScreen(worn);
  int offers = 0;
  for (size_t j = 0; j < bubble->btns.size(); ++j) {
    engine::SceneObject* cloud = bubble->btns[j] ? bubble->btns[j]->GetObject() : nullptr;
    if (!cloud || !cloud->GetComponent<ViewItemDisplay>()->isShowing()) continue;
    ++offers;
    const engine::Rect r = OnScreen(cloud);
    EXPECT_FALSE(r.Overlaps(wear)) << bubble->sceneNames[j] << " covers the hat";
    EXPECT_FALSE(r.Overlaps(body)) << bubble->sceneNames[j] << " covers the pet";
    EXPECT_TRUE(OnTheScreen(r)) << bubble->sceneNames[j];
  }
  return offers;
}

}  // namespace play
