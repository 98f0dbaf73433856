/*
 * Checks how transforms place objects: sibling order, reparenting, conversion between local and
 * world space, angles, and rectangles laid out from anchors. Objects are made in an empty scene,
 * changed through their setters and read back through the getters, with the expected numbers
 * worked out by hand. The last test goes through many ways of linking an object to a parent and
 * writes a world position after each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string_view>

#include "engine/host/Harness.h"
#include "engine/object/Transform.h"
#include "engine/object/UIRect.h"

using namespace engine;

class TransformTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.LoadSceneText("S", R"({"objects": []})")); }
  Harness h;
};

TEST_F(TransformTest, HierarchyOrderAndReparenting) {
  Transform* p = SceneObject::Create("P")->GetTransform();
  Transform* a = SceneObject::Create("a", p)->GetTransform();
  Transform* b = SceneObject::Create("b", p)->GetTransform();
  Transform* c = SceneObject::Create("c", b)->GetTransform();
  // A path is followed one child at a time. The bare name "c" is not found from p because c is a
  // grandchild.
  EXPECT_EQ(p->Find("b/c"), c);
  EXPECT_EQ(p->Find("c"), nullptr);
  EXPECT_EQ(c->Root(), p);
  b->SetAsFirstSibling();
  EXPECT_EQ(p->GetChild(0), b);
  EXPECT_EQ(a->SiblingIndex(), 1);
  b->SetParent(p);  // the same parent keeps its index
  EXPECT_EQ(b->SiblingIndex(), 0);
  Transform* q = SceneObject::Create("Q")->GetTransform();
  b->SetParent(q);
  b->SetParent(p);  // a new parent makes it the last child
  EXPECT_EQ(b->SiblingIndex(), 1);
  c->SetParent(nullptr);
  EXPECT_EQ(c->Parent(), nullptr);
  // c has just become a root, so p may go under it. The tree is now c, then p, then a and b, which
  // makes the next call a cycle.
  p->SetParent(c->GetTransform());
  h.Logs().Clear();
  // The refusal logs one error and changes nothing, so c stays a root.
  c->SetParent(p);  // under its own child: refused
  EXPECT_EQ(h.Logs().ErrorCount(), 1);
  EXPECT_EQ(c->Parent(), nullptr);
}

TEST_F(TransformTest, WorldAndLocalPlacementAgree) {
  Transform* p = SceneObject::Create("P")->GetTransform();
  p->SetLocalPosition({10, 0, 0});
  p->SetLocalEulerAngles({0, 0, 90});
  p->SetLocalScale({2, 2, 1});
  Transform* c = SceneObject::Create("C", p)->GetTransform();
  c->SetLocalPosition({1, 0, 0});
  // The parent's scale turns (1, 0, 0) into (2, 0, 0), its rotation by 90 degrees turns that into
  // (0, 2, 0), and its position adds 10 to x.
  EXPECT_TRUE(ApproxEqual(c->Position(), {10, 2, 0}));
  EXPECT_TRUE(ApproxEqual(c->Right(), {0, 1, 0}));
  c->SetPosition({12, 0, 0});
  // The same steps backwards: (12, 0, 0) less the parent's position is (2, 0, 0), turned back it
  // is (0, -2, 0), and divided by the scale (0, -1, 0).
  EXPECT_TRUE(ApproxEqual(c->LocalPosition(), {0, -1, 0}));
  EXPECT_TRUE(ApproxEqual(p->InverseTransformPoint(p->TransformPoint({3, 4, 5})), {3, 4, 5}));
  // Reparenting keeps the world placement unless asked not to.
  Transform* q = SceneObject::Create("Q")->GetTransform();
  q->SetLocalPosition({-5, 0, 0});
  c->SetParent(q);
  EXPECT_TRUE(ApproxEqual(c->Position(), {12, 0, 0}));
  c->SetParent(p, false);
  // Under q, at x = -5, the world x of 12 had become a local x of 17. Passing false keeps this
  // local value and lets the world position change.
  EXPECT_TRUE(ApproxEqual(c->LocalPosition(), {17, 0, 0}));
}

TEST_F(TransformTest, EulerAnglesReadBackInRange) {
  Transform* t = SceneObject::Create("T")->GetTransform();
  struct Case {
    Vec3 in, out;
  };
  // Readings fall in the range from 0 up to but not including 360, so -90 reads as 270, 450 as 90
  // and 360 as 0.
  for (Case k : {Case{{0, 0, -90}, {0, 0, 270}}, Case{{0, 0, 450}, {0, 0, 90}}, Case{{30, 40, 50}, {30, 40, 50}},
                 Case{{0, 0, 360}, {0, 0, 0}}}) {
    t->SetLocalEulerAngles(k.in);
    Vec3 e = t->LocalEulerAngles();
    EXPECT_TRUE(ApproxEqual(e, k.out, 1e-3f)) << e.x << " " << e.y << " " << e.z;
    EXPECT_GE(e.z, 0);
    EXPECT_LT(e.z, 360);
  }
}

TEST_F(TransformTest, ZeroScaleAxisStaysFinite) {
  Transform* p = SceneObject::Create("P")->GetTransform();
  p->SetLocalScale({1, 1, 0});
  p->SetLocalPosition({1, 1, 0});
  Vec3 local = p->InverseTransformPoint({3, 5, 7});
  EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
  // x and y only lose the parent's offset: 3 - 1 = 2 and 5 - 1 = 4. On z, dividing by the zero
  // scale would give infinity, so the result there is 0.
  EXPECT_TRUE(ApproxEqual(local, {2, 4, 0}));
  Transform* c = SceneObject::Create("C", p)->GetTransform();
  c->SetPosition({4, 4, 4});
  // Only x and y are compared: a parent with zero z scale flattens its children, so the requested
  // z of 4 cannot be reached.
  EXPECT_TRUE(ApproxEqual(c->Position().xy(), {4, 4}));
}

// Rectangles inside a 1000 x 500 parent (pivot in the middle).
TEST_F(TransformTest, RectLayoutFollowsAnchorsPivotAndParentSize) {
  SceneObject* root = SceneObject::Create("Root", nullptr, true);
  UIRect* r = root->GetRect();
  r->SetRootSize({1000, 500});
  struct Case {
    Vec2 amin, amax, pivot, pos, size;
    Vec2 expectLocal, expectSize;
  };
  // The parent reaches from -500 to 500 and from -250 to 250. In the third case the corner (500,
  // 250) plus (-5, -5) gives (495, 245). When anchors are apart, the size is added to the span
  // between them: 1000 - 20 = 980 and 500 - 20 = 480. The last case is a bar along the top edge,
  // as wide as the parent and 80 high.
  Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {10, 20}, {100, 50}},
      {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 50}, {-500, -250}, {100, 50}},
      {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 40}, {495, 245}, {40, 40}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {0, 0}, {980, 480}},
      {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 250}, {1000, 80}},
  };
  for (auto& k : cases) {
    UIRect* c = SceneObject::Create("C", root->GetTransform(), true)->GetRect();
    c->SetAnchors(k.amin, k.amax);
    c->SetPivot(k.pivot);
    c->SetSizeDelta(k.size);
    c->SetAnchoredPosition(k.pos);
    EXPECT_TRUE(ApproxEqual(c->LocalPosition().xy(), k.expectLocal)) << c->LocalPosition().x << "," << c->LocalPosition().y;
    EXPECT_TRUE(ApproxEqual(c->Size(), k.expectSize));
  }
  // A second screen size: stretched children follow.
  UIRect* stretched = SceneObject::Create("S", root->GetTransform(), true)->GetRect();
  stretched->SetAnchors({0, 0}, {1, 1});
  stretched->SetSizeDelta({0, 0});
  UIRect* corner = SceneObject::Create("K", stretched->GetTransform(), true)->GetRect();
  corner->SetAnchors({1, 0}, {1, 0});
  corner->SetSizeDelta({10, 10});
  // Changed only after the children are set up, so both levels below have to follow the new size
  // without being touched again.
  r->SetRootSize({750, 1334});
  EXPECT_TRUE(ApproxEqual(stretched->Size(), {750, 1334}));
  // The anchor is the lower right corner of the stretched rectangle: half of 750 to the right and
  // half of 1334 down.
  EXPECT_TRUE(ApproxEqual(corner->LocalPosition().xy(), {375, -667}));
  auto corners = corner->WorldCorners();
  // The first corner is the lower left one, half of the 10 x 10 size away from the middle: 375 - 5
  // and -667 - 5.
  EXPECT_TRUE(ApproxEqual(corners[0].xy(), {370, -672}));
}

// A world position write takes a short way on roots: every way an object gets or loses a parent must
// leave the transform knowing it, or a child's write lands in the wrong space.
TEST_F(TransformTest, AWorldPositionWriteKnowsItsParentHoweverTheObjectWasLinked) {
  ASSERT_TRUE(h.LoadSceneText("Linked", R"({"objects": [
    {"name": "Holder", "transform": {"position": [10, 0, 0], "scale": [2, 2, 1]}, "children": [
      {"name": "Child", "transform": {}},
      {"name": "Panel", "rect": {"size": [100, 100]}}
    ]}
  ]})"));
  ASSERT_NE(h.Find("Holder"), nullptr);
  Transform* holder = h.Find("Holder")->GetTransform();
  Transform* other = SceneObject::Create("Other")->GetTransform();
  other->SetLocalPosition({-4, 1, 0});
  other->SetLocalScale({0.5f, 0.5f, 1});

  struct Case {
    const char* name;
    // Called in the loop, not while the table is built, so each object is made just before its own
    // check.
    std::function<Transform*()> make;
    Transform* parent;  // expected, none for a root
  };
  const Case cases[] = {
      {"read from the scene file", [&] { return holder->Find("Child"); }, holder},
      {"a rectangle read from the scene file", [&] { return holder->Find("Panel"); }, holder},
      {"made under a parent", [&] { return SceneObject::Create("Made", holder)->GetTransform(); }, holder},
      {"made as a root", [&] { return SceneObject::Create("Root")->GetTransform(); }, nullptr},
      {"copied under a parent", [&] { return CreateCopy(holder->Find("Child")->GetObject(), other)->GetTransform(); },
       other},
      // Under the copied holder.
      {"a copy's child", [&] { return CreateCopy(holder->GetObject())->GetTransform()->Find("Child"); }, nullptr},
      {"moved under a parent",
       [&] {
         Transform* t = SceneObject::Create("Moved")->GetTransform();
         t->SetParent(holder);
         return t;
       },
       holder},
      {"moved out to the root",
       [&] {
         Transform* t = SceneObject::Create("Out", holder)->GetTransform();
         t->SetParent(nullptr);
         return t;
       },
       nullptr},
      {"turned into a rectangle under a parent",
       [&] { return static_cast<Transform*>(SceneObject::Create("Rect", other)->EnsureRect()); }, other},
      {"a rectangle turned back under a parent",
       [&] { return SceneObject::Create("Plain", other, true)->DropRect(); }, other},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* t = c.make();
    ASSERT_NE(t, nullptr);
    Transform* expected = c.parent;
    // The copied holder does not exist until make has run, so the table cannot name it. The parent
    // is taken from the result and recognised by the name a copy receives. The string_view makes
    // this a comparison of text, not of pointers.
    if (std::string_view(c.name) == "a copy's child") {
      expected = t->Parent();
      ASSERT_NE(expected, nullptr);
      EXPECT_EQ(expected->GetObject()->Name(), "Holder(Clone)");
    }
    ASSERT_EQ(t->Parent(), expected);
    // HasParent is checked beside Parent because the two must agree after each kind of linking.
    EXPECT_EQ(t->HasParent(), expected != nullptr);
    t->SetPosition({3, 4, 0});
    // Under Holder, at x = 10 with scale 2, the right local value is (-3.5, 2, 0). If the write
    // took the object for a root and stored (3, 4, 0) as local, it would read back as (16, 8, 0).
    EXPECT_TRUE(ApproxEqual(t->Position(), {3, 4, 0})) << t->Position().x << ", " << t->Position().y;
  }
}
