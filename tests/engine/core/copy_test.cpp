/*
 * Checks that CreateCopy carries values over and sorts out references: those into the copied tree
 * point at the copy's own objects, those leading outside stay as they are. The fixture registers
 * the test types and then loads the scene "One", from which the tests take their objects.
 * Templates, live objects and single components are each copied once.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/host/Harness.h"
#include "engine/object/UIRect.h"
#include "engine/scene/Assets.h"

using namespace engine;
using namespace testing_components;

namespace {
// The harness is a fixture member, built before SetUp runs, so the assets root has to be passed in
// through its options.
HarnessOptions FixtureAssets() {
  HarnessOptions o;
  o.assetsRoot = std::string(PLAYBOX_TEST_FIXTURES) + "/core/assets";
  return o;
}
}  // namespace

class CopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes();
    Journal().clear();
    ASSERT_TRUE(h.LoadScene("One"));
  }
  Harness h{FixtureAssets()};
};

TEST_F(CopyTest, TemplateCopyIsFaithfulAndInternalReferencesPointIntoIt) {
  SceneObject* prefab = h.Find("Holder")->GetComponent<Everything>()->prefab.Get();
  ASSERT_TRUE(prefab);
  EXPECT_FALSE(prefab->ActiveInHierarchy());  // a prototype never runs
  SceneObject* parent = h.Find("Outside");
  // Drops the entries made by the scene load, so the comparison below sees only what the copy
  // itself causes.
  Journal().clear();
  SceneObject* copy = CreateCopy(prefab, parent->GetTransform());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Name(), "Star(Clone)");
  EXPECT_EQ(copy->Parent(), parent);
  // The template's local values are kept under the new parent; they are not recomputed from world
  // space.
  EXPECT_TRUE(ApproxEqual(copy->GetTransform()->LocalPosition(), {5, 6, 0}));
  EXPECT_NEAR(copy->GetTransform()->LocalEulerAngles().z, 30, 1e-3);
  EXPECT_EQ(copy->GetTransform()->LocalScale(), Vec3(2, 2, 1));
  // Created synchronously inside the copy.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"tip:created", "tip:enabled"}));

  auto* e = copy->GetComponent<Everything>();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->number, 11);
  SceneObject* glow = copy->GetTransform()->Find("Glow")->GetObject();
  SceneObject* tip = copy->GetTransform()->Find("Tip")->GetObject();
  EXPECT_FALSE(glow->ActiveSelf());  // inactive child stays inactive
  EXPECT_EQ(e->other.Get(), glow);
  EXPECT_EQ(e->probe.Get(), tip->GetComponent<Probe>());
  // The root counts as part of the tree too, so a reference to the template itself becomes one to
  // the copy.
  EXPECT_EQ(e->objects[0].Get(), copy);
  EXPECT_EQ(e->inner.target.Get(), glow);
  ASSERT_TRUE(tip->GetRect());
  EXPECT_EQ(tip->GetRect()->SizeDelta(), Vec2(-10, -10));
  // Scene-bound listeners are copied and retargeted.
  Journal().clear();
  // The listener comes from the scene data, not from code, and its target has to be moved to the
  // copy like any other reference.
  e->onDone.Invoke();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"tip:Say copied"}));
  // The template itself is untouched.
  EXPECT_EQ(prefab->GetComponent<Everything>()->other.Get()->Parent(), prefab);
}

TEST_F(CopyTest, LiveCopyKeepsReferencesThatPointOutside) {
  SceneObject* outside = h.Find("Outside");
  SceneObject* src = SceneObject::Create("Live");
  auto* e = src->AddComponent<Everything>();
  e->other = outside;
  e->number = 77;
  SceneObject* child = SceneObject::Create("Child", src->GetTransform());
  // One entry inside the tree and one outside, so each list element must be judged by itself: the
  // first is redirected, the second kept.
  e->objects = {Ref<SceneObject>(child), Ref<SceneObject>(outside)};
  src->SetActive(false);
  SceneObject* copy = CreateCopy(src);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->ActiveSelf());  // an inactive source gives an inactive copy
  auto* ce = copy->GetComponent<Everything>();
  EXPECT_EQ(ce->number, 77);
  EXPECT_EQ(ce->other.Get(), outside);
  EXPECT_EQ(ce->objects[0].Get(), copy->GetTransform()->Find("Child")->GetObject());
  EXPECT_EQ(ce->objects[1].Get(), outside);
}

TEST_F(CopyTest, CopyOfAComponentAnswersTheCopysComponent) {
  SceneObject* prefab = Assets::LoadTemplate("Kit/Star");
  auto* probe = prefab->GetTransform()->Find("Tip")->GetObject()->GetComponent<Probe>();
  // Copying a component copies the object it sits on, here Tip and not the whole Star, and returns
  // the matching component of the new object.
  Probe* copied = CreateCopy(probe);
  ASSERT_TRUE(copied);
  EXPECT_NE(copied, probe);
  EXPECT_EQ(copied->label, "tip");
  EXPECT_EQ(copied->GetObject()->Name(), "Tip(Clone)");
}
