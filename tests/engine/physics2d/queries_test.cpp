#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/Harness.h"
#include "engine/object/Layers.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/object/UIRect.h"
#include "engine/physics2d/BoxCollider.h"
#include "engine/physics2d/CircleCollider.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DModule.h"
#include "engine/physics2d/PolygonCollider.h"
#include "engine/reflect/TypeRegistry.h"

using namespace engine;

namespace {

class Silent : public Component {};

HarnessOptions Install() {
  InstallPhysics2DModule();
  // The fixture's contact probes are not under test here.
  if (TypeRegistry::Get().Find("ContactProbe") == nullptr) TypeRegistry::Get().ComponentType<Silent>("ContactProbe");
  return {};
}

class QueriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.LoadSceneFile(std::string(PLAYBOX_TEST_FIXTURES) + "/physics2d/shapes.json"));
  }
  Harness h{Install()};
};

std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
  std::vector<std::string> out;
  for (auto* c : cs) out.push_back(c->GetObject()->Name());
  return out;
}
using V = std::vector<std::string>;

}  // namespace

TEST_F(QueriesTest, APointFindsEveryColliderContainingItInAStableOrder) {
  struct Case {
    Vec2 point;
    unsigned mask;
    V expected;
  } cases[] = {
      // In the notch of the U: box, trigger circle and its child circle (drawn over its parent).
      {{0.7f, -0.3f}, Physics2D::kDefaultMask, {"Hidden", "Circle", "Box"}},
      {{0.7f, -0.3f}, Layers::GetMask({"Default"}), {"Circle", "Box"}},
      // In the U's bottom bar: the U comes later in the scene, so it is on top.
      {{0.7f, -0.8f}, Physics2D::kDefaultMask, {"U", "Circle", "Box"}},
      {{-1.5f, 1.2f}, Physics2D::kDefaultMask, {"U"}},
      {{10, 0}, Physics2D::kDefaultMask, {}},  // the ring's hole
      {{11.5f, 0}, Physics2D::kDefaultMask, {"Ring"}},
      {{0.7f, -0.3f}, 0u, {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << " mask " << c.mask);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll(c.point, c.mask)), c.expected);
    // The zero-length line cast is the same test.
    std::vector<Collider2D*> cast;
    for (auto& hit : Physics2D::LinecastAll(c.point, c.point, c.mask)) cast.push_back(hit.collider);
    EXPECT_EQ(Names(cast), c.expected);
    Collider2D* first = Physics2D::OverlapPoint(c.point, c.mask);
    EXPECT_EQ(first ? first->GetObject()->Name() : "", c.expected.empty() ? "" : c.expected[0]);
  }
  // Nearer the viewer comes first, whatever the hierarchy says.
  h.Find("Box")->GetTransform()->SetPosition({0, 0, -1});
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.7f, -0.3f})), (V{"Box", "Hidden", "Circle"}));
  // Disabled and inactive colliders are not found.
  h.Find("Box")->GetComponent<BoxCollider>()->SetEnabled(false);
  h.Find("Circle")->SetActive(false);
  EXPECT_TRUE(Physics2D::OverlapPointAll({0.7f, -0.3f}).empty());
}

// A pile of boxes in two stacks under one parent: the top of the pile comes first, by sibling place
// (moved around after they were made), each stack's child over its parent.
TEST_F(QueriesTest, APileOfSiblingsComesInDrawingOrder) {
  SceneObject* parent = SceneObject::Create("Pile");
  parent->GetTransform()->SetPosition({40, 40, 0});
  std::vector<SceneObject*> boxes;
  for (int i = 0; i < 30; ++i) {
    SceneObject* o = SceneObject::Create("B" + std::to_string(i), parent->GetTransform());
    o->AddComponent<BoxCollider>();
    boxes.push_back(o);
  }
  for (int i = 0; i < 30; i += 3) boxes[static_cast<size_t>(i)]->GetTransform()->SetSiblingIndex(0);
  SceneObject* child = SceneObject::Create("Child", boxes[4]->GetTransform());
  child->AddComponent<BoxCollider>();
  V expected;
  for (int i = parent->GetTransform()->ChildCount() - 1; i >= 0; --i) {
    const std::string name = parent->GetTransform()->GetChild(i)->Name();
    if (name == "B4") expected.push_back("Child");
    expected.push_back(name);
  }
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({40.1f, 40.1f})), expected);
  std::vector<Collider2D*> cast;
  for (auto& hit : Physics2D::LinecastAll({40.1f, 40.1f}, {40.1f, 40.1f})) cast.push_back(hit.collider);
  EXPECT_EQ(Names(cast), expected);
}

TEST_F(QueriesTest, LineCastsReportTheNearestFirstWithTheirPoints) {
  auto hits = Physics2D::LinecastAll({-5, 0.25f}, {5, 0.25f});
  V names;
  for (auto& hit : hits) names.push_back(hit.collider->GetObject()->Name());
  // The U's left arm at x = -2, the box at -2 too (the box's edge; the U is on top), then the circles.
  ASSERT_EQ(names, (V{"U", "Box", "Circle", "Hidden"}));
  EXPECT_NEAR(hits[0].point.x, -2, 1e-4);
  EXPECT_NEAR(hits[0].distance, 3, 1e-4);
  EXPECT_NEAR(hits[2].point.x, 1 - std::sqrt(1 - 0.0625f), 1e-4);
  EXPECT_NEAR(hits[3].point.x, 1 - std::sqrt(0.25f - 0.0625f), 1e-4);
  EXPECT_NEAR(hits[2].fraction, hits[2].distance / 10, 1e-5);

  auto first = Physics2D::Linecast({5, 5}, {5, -5});
  EXPECT_FALSE(first);
  first = Physics2D::Linecast({10, 5}, {10, -5});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->collider->GetObject()->Name(), "Ring");
  EXPECT_NEAR(first->point.y, 2, 1e-4);
  // Starting inside: fraction 0 at the start.
  first = Physics2D::Linecast({0, -1.2f}, {0, -3});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->collider->GetObject()->Name(), "U");
  EXPECT_EQ(first->fraction, 0);
}

TEST_F(QueriesTest, CirclesAndOneCollidersOverlapsAreComputedOnRequest) {
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 3}, 0.4f)), V{});
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 3}, 1.9f)), (V{"U"}));  // reaches the arms' corners
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({12.5f, 0}, 0.6f)), (V{"Ring"}));

  auto* box = h.Find("Box")->GetComponent<BoxCollider>();
  EXPECT_EQ(Names(box->Overlaps()), (V{"U", "Hidden", "Circle"}));
  // Moved away without a frame in between: the answer follows at once.
  h.Find("Box")->GetTransform()->SetPosition({10, 0, 0});
  EXPECT_EQ(Names(box->Overlaps()), (V{"Ring"}));
  EXPECT_TRUE(box->IsTouching(h.Find("Ring")->GetComponent<PolygonCollider>()));
  box->size = {1, 1};  // now inside the hole
  EXPECT_EQ(Names(box->Overlaps()), V{});
}

TEST_F(QueriesTest, CollidersOnUIRectanglesFollowTheCanvasScale) {
  SceneObject* canvas = SceneObject::Create("Canvas", nullptr, true);
  canvas->GetRect()->SetRootSize({1334, 750});
  canvas->GetTransform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  canvas->GetTransform()->SetPosition({20, 0, 0});
  SceneObject* button = SceneObject::Create("Button", canvas->GetTransform(), true);
  button->GetRect()->SetSizeDelta({200, 100});
  button->GetRect()->SetAnchoredPosition({100, 0});
  auto* box = button->AddComponent<BoxCollider>();
  box->size = button->GetRect()->SizeDelta();
  EXPECT_EQ(Physics2D::OverlapPoint({21.9f, 0.4f}), box);
  EXPECT_EQ(Physics2D::OverlapPoint({22.1f, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({21, 0.6f}), nullptr);
  button->GetTransform()->SetLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(Physics2D::OverlapPoint({21, 0.9f}), box);
}

// An outline that is its own bounds (four corners joined along the axes) meets another such as
// their bounds meet, edges and corners that only touch included; any other outline with the same
// bounds is tested exactly.
TEST(OutlineTest, OnlyABoxAlongTheAxesMeetsOthersByItsBounds) {
  auto path = [](std::vector<Vec2> points) {
    Shape2D s;
    s.points = std::move(points);
    s.EndPath();
    s.UpdateBounds();
    return s;
  };
  const Shape2D unit = path({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  struct Case {
    const char* what;
    Shape2D other;
    bool box, meets;
  } cases[] = {
      {"box sharing an edge", path({{1, 0}, {2, 0}, {2, 1}, {1, 1}}), true, true},
      {"box touching a corner", path({{1, 1}, {1, 2}, {2, 2}, {2, 1}}), true, true},
      {"box apart", path({{1.5f, 0}, {1.5f, 1}, {2, 1}, {2, 0}}), true, false},
      // Three of its bounds' corners, each edge along an axis: the bounds reach the unit box, the
      // outline does not.
      {"three corners and back", path({{0.9f, 3}, {3, 3}, {3, 0.9f}, {3, 3}}), false, false},
      {"a diamond in the same bounds", path({{1.5f, 0.9f}, {1.9f, 1.3f}, {1.5f, 1.7f}, {0.95f, 1.3f}}), false, false},
      {"a flat box", path({{0.5f, 0.5f}, {0.5f, 0.5f}, {2, 0.5f}, {2, 0.5f}}), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.other.box, c.box);
    EXPECT_EQ(Geometry2D::Overlap(unit, c.other), c.meets);
    EXPECT_EQ(Geometry2D::Overlap(c.other, unit), c.meets);
  }
}
