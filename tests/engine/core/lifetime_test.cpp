/*
 * Checks when objects and components stop being reachable, when their callbacks run, and what
 * survives a scene change. Destroy empties every Ref at once but leaves the callbacks to the end
 * of the frame, while DestroyNow runs them inside the call. The fixture loads a Root with a child
 * Kid, each with a Probe, and the tests read the order of events from the journal.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TestComponents.h"
#include "engine/host/Harness.h"
#include "engine/object/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/object/Routine.h"
#include "engine/time/Scheduler.h"

using namespace engine;
using namespace testing_components;

namespace {

// Kept outside the component so it can still be read once the Looper is gone. Nothing resets it,
// so compare it with a saved value, not with a fixed number.
int g_loopSteps = 0;

class Looper : public Probe {
 public:
  Routine Loop() {
    while (true) {
      ++g_loopSteps;
      // This wait hands control back to the engine on each pass; without it the loop would never
      // return.
      co_await NextFrame();
    }
  }
};

class LifetimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes();
    auto& r = TypeRegistry::Get();
    // Naming Probe as the base lets a call by name find "Play" on a Looper.
    if (r.FirstTime("tests.lifetime")) r.ComponentType<Looper, Probe>("Looper");
    Journal().clear();
    ASSERT_TRUE(h.LoadSceneText("S", R"({"objects": [{"name": "Root", "components": [{"Probe": {}}],
      "children": [{"name": "Kid", "components": [{"Probe": {}}]}]}]})"));
    // Runs the first frame and then drops its entries, so the tests start without the creation and
    // first-frame steps.
    h.Frame();
    Journal().clear();
  }
  Harness h;
};

}  // namespace

TEST_F(LifetimeTest, DestroyedObjectReadsEmptyAtOnceAndGoesAtTheEndOfTheFrame) {
  SceneObject* root = h.Find("Root");
  Ref<SceneObject> rootRef(root);
  Ref<Probe> kidProbe(h.Find("Root/Kid")->GetComponent<Probe>());
  Destroy(root);
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(kidProbe);  // children too
  EXPECT_EQ(h.Find("Root"), nullptr);
  EXPECT_TRUE(Journal().empty());  // callbacks wait for the end of the frame
  h.Frame();
  // Neither object has a ":frame" entry, since a destroyed object gets no further frame step. The
  // parent's callbacks come before the child's.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Root:disabled", "Root:destroyed", "Kid:disabled", "Kid:destroyed"}));
  EXPECT_NE(rootRef.Id(), 0u);
}

TEST_F(LifetimeTest, DestroyedObjectsRoutinesCallsAndListenersNeverRunAgain) {
  SceneObject* o = SceneObject::Create("Busy");
  auto* l = o->AddComponent<Looper>();
  l->StartRoutine(l->Loop());
  l->CallRepeating("Play", 0, 0.1f);
  CallbackList<> list;
  // Passing l as the owner ties the listener to it. The list outlives the object, so Invoke has to
  // skip the dead owner's listener.
  list.AddListener([] { Note("listener"); }, l);
  h.Frames(3);
  int steps = g_loopSteps;
  // Read the id before DestroyNow; the pointer must not be used after it.
  uint64_t id = l->InstanceId();
  Journal().clear();
  DestroyNow(o);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Busy:disabled", "Busy:destroyed"}));
  Journal().clear();
  list.Invoke();
  h.Frames(30);
  for (auto& line : Journal()) EXPECT_EQ(line.find("Busy"), std::string::npos) << line;
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "listener"), 0);
  EXPECT_FALSE(Scheduler::HasPending(id));
  EXPECT_EQ(g_loopSteps, steps);
}

TEST_F(LifetimeTest, IdsAreNeverReused) {
  std::vector<uint64_t> ids;
  for (int i = 0; i < 50; ++i) {
    SceneObject* o = SceneObject::Create("x");
    ids.push_back(o->InstanceId());
    Ref<SceneObject> r(o);
    Destroy(o);
    // Lets the old object really go before the next is created, so a new one has the chance to
    // take its place.
    h.Frame();
    SceneObject* fresh = SceneObject::Create("y");
    EXPECT_FALSE(r);                          // a new object never makes an old Ref live again
    EXPECT_NE(fresh->InstanceId(), ids.back());
  }
  // Sorting puts equal ids side by side, which is the only place adjacent_find looks.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST_F(LifetimeTest, DestroyingAComponentAloneAndAfterADelay) {
  SceneObject* kid = h.Find("Root/Kid");
  Probe* p = kid->GetComponent<Probe>();
  Destroy(p);
  EXPECT_EQ(kid->GetComponent<Probe>(), nullptr);
  h.Frame();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Root:frame", "Kid:disabled", "Kid:destroyed"}));
  EXPECT_TRUE(h.Find("Root/Kid"));
  // At 60 frames a second, 0.5 s is 30 frames: after 29 the object must still be there, after 31
  // it must be gone.
  Destroy(kid, 0.5f);
  h.Frames(29);
  EXPECT_TRUE(h.Find("Root/Kid"));
  h.Frames(2);
  EXPECT_FALSE(h.Find("Root/Kid"));
}

TEST_F(LifetimeTest, SceneChangeUnloadsOldObjectsAndKeepsKeptOnes) {
  SceneObject* keep = SceneObject::Create("Kept");
  keep->AddComponent<Probe>();
  KeepAcrossScenes(keep);
  Ref<SceneObject> rootRef(h.Find("Root"));
  std::vector<std::string> started;
  Scenes::AddLoadStartListener([&](const std::string& n) {
    // rootRef is captured by reference and read while the load is starting, so the text records
    // whether the old scene still existed at that moment.
    started.push_back(n + (rootRef ? " old-alive" : " old-gone"));
  });
  Scenes::SetBuildList({"S", "Next"});
  ASSERT_TRUE(h.LoadSceneText("Next", R"({"objects": [{"name": "New", "components": [{"Probe": {}}]}]})"));
  EXPECT_EQ(started, (std::vector<std::string>{"Next old-alive"}));  // raised before anything is unloaded
  EXPECT_FALSE(rootRef);
  EXPECT_TRUE(h.Find("Kept"));
  EXPECT_TRUE(h.Find("New"));
  EXPECT_EQ(Scenes::ActiveSceneName(), "Next");
}

