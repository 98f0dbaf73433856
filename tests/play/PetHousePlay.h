#pragma once
// Helpers of the pet-house play-throughs: the bedroom opened with a chosen pet, its games started
// from the panel, and presses on objects made at run time.
#include <string>
#include <vector>

#include "engine/host/desktop/PlayDriver.h"
#include "engine/store/KeyValueStore.h"
#include "src/core/presentation/ViewItemDisplay.h"
#include "src/scenes/pethouse/BedRoomGameManager.h"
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

}  // namespace play
