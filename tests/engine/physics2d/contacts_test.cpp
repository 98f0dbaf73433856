/*
 * Runs the 2D physics contact pass frame by frame and checks which receivers hear of which
 * contacts, and in what order. A probe on the objects writes what it is told as lines into one
 * journal shared by the whole file; a test runs frames on a harness, then takes the journal, which
 * empties it, and compares. Within a pass the expected order is exits, enters, then stays, with
 * pairs in the order their colliders were made and the earlier one told first. Lines begin with
 * the frame number, so adding or dropping a frame changes the expected text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/host/Harness.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/BoxCollider.h"
#include "engine/physics2d/CircleCollider.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DModule.h"
#include "engine/physics2d/PolygonCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Clock.h"

using namespace engine;

namespace {

// The list outlives a single test and a single harness, so whoever starts a fresh scenario has to
// clear it first.
std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// An exit can arrive with a null collider when the other side was destroyed; "(gone)" makes that
// visible in the expected lines instead of crashing the probe.
std::string NameOf(const Collider2D* c) { return c ? c->GetObject()->Name() : "(gone)"; }

// Writes every contact its object's colliders report, with the frame and its label (its object's
// name when it has none).
class ContactProbe : public Component, public ContactHandler, public CollideHandler {
 public:
  std::string label;
  void OnContactEnter(Collider2D* o) override { Note("enter", NameOf(o)); }
  void OnContactStay(Collider2D* o) override { Note("stay", NameOf(o)); }
  void OnContactExit(Collider2D* o) override { Note("exit", NameOf(o)); }
  // Solid contacts get words of their own, so a line shows which handler interface delivered it:
  // "hit" and "unhit" here, "enter" and "exit" for triggers.
  void OnCollideEnter(const Collision2D& c) override { Note("hit", NameOf(c.collider)); }
  void OnCollideExit(const Collision2D& c) override { Note("unhit", NameOf(c.collider)); }
  void Note(const char* what, const std::string& other) {
    const std::string& who = label.empty() ? Name() : label;
    // The frame is read at delivery, giving lines such as "2 Target enter Ball": frame, receiver,
    // event, other side.
    Journal().push_back(std::to_string(Clock::FrameCount()) + " " + who + " " + what + " " + other);
  }
};

// Runs once per fixture object, that is once per test, so the probe's registration is guarded to
// happen a single time in the process.
HarnessOptions Install() {
  InstallPhysics2DModule();
  if (TypeRegistry::Get().FirstTime("tests.physics2d")) TypeRegistry::Get().ComponentType<ContactProbe>("ContactProbe");
  return {};
}

class ContactsTest : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }
  // Calling Install in the initializer puts the module and the probe type in place before the
  // harness is constructed.
  Harness h{Install()};

  // The probe goes on before the collider and before anything a test adds later, so its line comes
  // ahead of what later receivers on that object do. The position is local: with a parent it is an
  // offset from it.
  template <class C>
  C* Make(const std::string& name, Vec3 pos, Transform* parent = nullptr) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->GetTransform()->SetLocalPosition(pos);
    o->AddComponent<ContactProbe>();
    return o->AddComponent<C>();
  }
  // Copies, then clears, so the next call returns only what was written in between.
  std::vector<std::string> Take() {
    auto j = Journal();
    Journal().clear();
    return j;
  }
};

}  // namespace

// The three cases bring the same pair together by different means: the ball itself moves, or only
// the holder above the target turns or grows. In the last two neither collider's own transform is
// touched, so the pass has to notice a change in a parent.
TEST_F(ContactsTest, EnterStayAndExitComeInTheRightFramesForMovedTurnedAndScaledObjects) {
  struct Case {
    const char* what;
    Vec2 barSize;
    Vec3 holderAt, ballAt;
    std::function<void(Transform* ball, Transform* holder)> touch, part;
  } cases[] = {
      {"moving", {1, 1}, {0, 0, 0}, {3, 0, 0}, [](Transform* b, Transform*) { b->SetPosition({0.7f, 0, 0}); },
       [](Transform* b, Transform*) { b->SetPosition({3, 0, 0}); }},
      // A 4 x 0.2 bar lying at y = 0 reaches the ball above it once turned upright.
      {"turned", {4, 0.2f}, {2, 0, 0}, {2, 1.5f, 0}, [](Transform*, Transform* h) { h->SetLocalEulerAngles({0, 0, 90}); },
       [](Transform*, Transform* h) { h->SetLocalEulerAngles({0, 0, 0}); }},
      // A parent scaled three times makes the unit box under it reach the ball.
      {"scaled", {1, 1}, {0, 0, 0}, {1.7f, 1.5f, 0}, [](Transform*, Transform* h) { h->SetLocalScale({3, 3, 1}); },
       [](Transform*, Transform* h) { h->SetLocalScale({1, 1, 1}); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh harness starts the frame count over, which is why the same lines, numbered 2 to 4,
    // fit all the cases.
    Harness local;
    Journal().clear();
    SceneObject* holder = SceneObject::Create("Holder");
    holder->GetTransform()->SetPosition(c.holderAt);
    // The bar sits at the holder's origin, so turning or scaling the holder changes its reach but
    // not its centre.
    auto* bar = Make<BoxCollider>("Target", {0, 0, 0}, holder->GetTransform());
    bar->size = c.barSize;
    bar->isTrigger = true;
    auto* ball = Make<CircleCollider>("Ball", c.ballAt);
    // With radius 0.3 the ball at x = 0.7 starts at 0.4, inside a box ending at 0.5. The flat
    // bar's top is at 0.1, below the ball's lowest point at 1.2, but upright it reaches 2. Scaled
    // by three, the box has its corner at (1.5, 1.5), 0.2 from the ball's centre at (1.7, 1.5).
    ball->radius = 0.3f;

    local.Frame();
    EXPECT_TRUE(Take().empty());
    c.touch(ball->GetTransform(), holder->GetTransform());
    local.Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"2 Target enter Ball", "2 Ball enter Target"}));
    local.Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"3 Target stay Ball", "3 Ball stay Target"}));
    c.part(ball->GetTransform(), holder->GetTransform());
    EXPECT_TRUE(Take().empty());  // nothing before the pass
    local.Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"4 Target exit Ball", "4 Ball exit Target"}));
    // One more frame apart shows that the exit is told once and not repeated.
    local.Frame();
    EXPECT_TRUE(Take().empty());
  }
}

// What is left of the coin decides the lines. A disabled collider still has a name, and its
// object's probe still listens. An inactive object can be named but its own probe hears nothing. A
// destroyed object is null to the area and has no probe left. When only the collider is destroyed,
// the area gets null while the coin's probe lives on and hears its exit.
TEST_F(ContactsTest, LeavingByDisableDeactivationOrDestructionEndsTheContact) {
  struct Case {
    const char* what;
    std::function<void(Collider2D*)> leave;
    std::vector<std::string> expected;
  } cases[] = {
      {"disable", [](Collider2D* c) { c->SetEnabled(false); }, {"3 Area exit Coin", "3 Coin exit Area"}},
      {"deactivate", [](Collider2D* c) { c->GetObject()->SetActive(false); }, {"3 Area exit Coin"}},
      {"destroy object", [](Collider2D* c) { Destroy(c->GetObject()); }, {"3 Area exit (gone)"}},
      {"destroy now", [](Collider2D* c) { DestroyNow(c->GetObject()); }, {"3 Area exit (gone)"}},
      {"destroy collider", [](Collider2D* c) { Destroy(c); }, {"3 Area exit (gone)", "3 Coin exit Area"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    Harness local;
    Journal().clear();
    auto* area = Make<BoxCollider>("Area", {0, 0, 0});
    area->isTrigger = true;
    area->size = {2, 2};
    // The centre at 0.5 lies inside the area, which reaches to 1, so the two overlap whatever the
    // circle's radius.
    auto* coin = Make<CircleCollider>("Coin", {0.5f, 0, 0});
    local.Frames(2);
    // One pair, two sides, two frames: four lines. Stopping here if that fails keeps the leaving
    // step from being judged on a contact that never began.
    ASSERT_EQ(Take().size(), 4u);  // enter, then stay
    c.leave(coin);
    local.Frame();
    EXPECT_EQ(Take(), c.expected);
    local.Frames(2);
    EXPECT_TRUE(Take().empty());
  }
}

TEST_F(ContactsTest, SolidCollidersCollideWithoutStaysAndATriggerSwitchChangesTheKind) {
  auto* a = Make<BoxCollider>("A", {0, 0, 0});
  auto* b = Make<BoxCollider>("B", {0.9f, 0, 0});
  // Two colliders on one object never make a pair: this one overlaps A's box, not B.
  a->GetObject()->AddComponent<CircleCollider>()->radius = 0.3f;
  // Three frames pass but only the first leaves lines, which is the check that solid pairs get no
  // stays.
  h.Frames(3);
  EXPECT_EQ(Take(), (std::vector<std::string>{"1 A hit B", "1 B hit A"}));
  // One trigger is enough to make the pair a trigger pair. The colliders never part, yet the old
  // kind is ended and the new one begun within the same pass, the ends first.
  b->isTrigger = true;
  h.Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"4 A unhit B", "4 B unhit A", "4 A enter B", "4 B enter A"}));
}

TEST_F(ContactsTest, HandlersThatDestroyWhatTheyTouchDoNotDisturbThePass) {
  struct Eater : Component, ContactHandler {
    void OnContactEnter(Collider2D* o) override {
      // Destroys the other object while the pass is still delivering, with four more crumbs left
      // to report.
      if (o) Destroy(o->GetObject());
    }
  };
  auto* mouth = Make<CircleCollider>("Mouth", {0, 0, 0});
  mouth->isTrigger = true;
  mouth->radius = 2;
  mouth->GetObject()->AddComponent<Eater>();
  for (int i = 0; i < 5; ++i) Make<BoxCollider>("Crumb" + std::to_string(i), {0.2f * static_cast<float>(i), 0, 0});
  h.Frame();
  // Only the mouth's own circle is left once the frame is over.
  EXPECT_EQ(Physics2D::ColliderCount(), 1);
  h.Frame();
  // The mouth heard five enters (its probe comes before the eater) and now the exits of all five.
  auto j = Take();
  // Lines are counted rather than compared as a whole, so anything the crumbs report about one
  // another does not matter here.
  EXPECT_EQ(std::count(j.begin(), j.end(), "1 Mouth enter Crumb0"), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "2 Mouth exit (gone)"), 5);
}

// The events of a crowd of colliders of every size (specks, boxes, ones spanning the field, one far
// away, two on one object) moving, leaving and coming back at random, against every pair tested
// exactly, frame by frame.
TEST_F(ContactsTest, ACrowdOfEverySizeMeetsExactlyThePairsThatTouch) {
  // The fixed seed repeats the same run on a given standard library; the distribution's exact
  // values may differ between libraries.
  std::mt19937 rng(7);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  // The order carries meaning: an index pair (i, j) with i below j is also the order in which the
  // pass is expected to report, so a collider must be appended right when it is made.
  std::vector<Collider2D*> all;  // in creation order
  for (int i = 0; i < 160; ++i) {
    const std::string name = "C" + std::to_string(i);
    Vec3 at{uniform(-30, 30), uniform(-15, 15), 0};
    // Overrides the position after it was drawn, so the random numbers the later colliders get
    // stay the same.
    if (i == 5) at = {1e12f, 0, 0};
    Collider2D* c = nullptr;
    if (i % 4 == 1) {
      auto* circle = Make<CircleCollider>(name, at);
      // Of the circles, those at 1, 17, 33 and so on get radius 12, wide against a field of 60 by
      // 30.
      circle->radius = i % 16 == 1 ? 12.0f : uniform(0.05f, 1.5f);
      c = circle;
    } else {
      auto* box = Make<BoxCollider>(name, at);
      const float side = i % 40 == 0 ? 400.0f : i % 9 == 0 ? 0.001f : i == 18 ? 0.0f : uniform(0.3f, 3.0f);
      // Indices divisible by three give squares, the others a box half as high as wide: 40 is 400
      // by 200, which still covers the field.
      box->size = {side, i % 3 == 0 ? side : side * 0.5f};
      c = box;
    }
    // Indices 2, 5, 8 and so on are solid. Two of those make a hit without stays; a pair with any
    // other collider is a trigger pair.
    c->isTrigger = i % 3 != 2;
    all.push_back(c);
    // Objects 7, 57, 107 and 157 get a second collider. Both report under one name, so an object
    // can write the same line twice in a frame when both touch the same thing.
    if (i % 50 == 7) {
      auto* second = c->GetObject()->AddComponent<CircleCollider>();
      second->radius = 0.8f;
      second->isTrigger = true;
      all.push_back(second);
    }
  }
  // The reference answer, by brute force over all pairs. The nested loops yield the pairs already
  // sorted, which the binary searches below depend on. Colliders of one object are left out, as
  // they never form a pair.
  auto touching = [&] {
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t i = 0; i < all.size(); ++i)
      for (size_t j = i + 1; j < all.size(); ++j)
        if (all[i]->GetObject() != all[j]->GetObject() && all[i]->IsTouching(all[j])) pairs.emplace_back(i, j);
    return pairs;
  };
  std::vector<std::pair<size_t, size_t>> before;
  size_t stays = 0;
  for (int frame = 1; frame <= 25; ++frame) {
    SCOPED_TRACE(frame);
    // Taken after the previous round's moves and before the frame runs, so it describes the state
    // the coming pass will see.
    auto now = touching();
    std::vector<std::string> exits, enters, staying;
    // Appends both sides' lines for one pair, lower index first. The trigger flags stay fixed
    // after setup, so a pair ends with the same kind it began with.
    auto note = [&](std::vector<std::string>& to, std::pair<size_t, size_t> p, bool exit) {
      Collider2D *a = all[p.first], *b = all[p.second];
      const bool trigger = a->isTrigger || b->isTrigger;
      const char* what = trigger ? (exit ? "exit" : "enter") : (exit ? "unhit" : "hit");
      const std::string f = std::to_string(frame) + " ";
      to.push_back(f + a->GetObject()->Name() + " " + what + " " + b->GetObject()->Name());
      to.push_back(f + b->GetObject()->Name() + " " + what + " " + a->GetObject()->Name());
    };
    for (auto p : before)
      if (!std::binary_search(now.begin(), now.end(), p)) note(exits, p, true);
    // A touching pair is either new, and enters, or was there last frame, and then gets stay lines
    // only if one side is a trigger.
    for (auto p : now) {
      if (!std::binary_search(before.begin(), before.end(), p)) {
        note(enters, p, false);
      } else if (all[p.first]->isTrigger || all[p.second]->isTrigger) {
        const std::string f = std::to_string(frame) + " ";
        staying.push_back(f + all[p.first]->GetObject()->Name() + " stay " + all[p.second]->GetObject()->Name());
        staying.push_back(f + all[p.second]->GetObject()->Name() + " stay " + all[p.first]->GetObject()->Name());
      }
    }
    // Whole groups follow one another: all exits come before the first enter, and all enters
    // before the first stay.
    std::vector<std::string> expected = exits;
    expected.insert(expected.end(), enters.begin(), enters.end());
    expected.insert(expected.end(), staying.begin(), staying.end());
    stays += staying.size();
    h.Frame();
    ASSERT_EQ(Take(), expected);
    before = now;
    // The step changes with the frame: every second collider in frame 1, every third in frame 2,
    // all of them in frame 3, then again. Some pairs thus rest while others move.
    for (size_t i = 0; i < all.size(); i += 1 + static_cast<size_t>(frame % 3)) {
      Transform* t = all[i]->GetTransform();
      t->SetPosition(t->Position() + Vec3{uniform(-1.5f, 1.5f), uniform(-1, 1), 0});
    }
    // Some leave and come back.
    for (size_t i = static_cast<size_t>(frame % 11); i < all.size(); i += 11) all[i]->SetEnabled(!all[i]->Enabled());
  }
  // Guards against a run in which hardly anything touches, where the comparisons above would pass
  // with little to compare.
  EXPECT_GT(stays, 200u) << "a crowd, not a few strays";
}

// A receiver that joins or leaves an object while its collider touches another hears what comes
// after, and only that: between passes, or within one pass from the next delivery to its object,
// also when that object was told something earlier in the same pass.
TEST_F(ContactsTest, AReceiverAddedOrRemovedMidContactHearsWhatComesAfterItOnly) {
  // Calls `act` on the coin when the area is told the coin entered.
  struct Meddler : Component, ContactHandler {
    // May be empty, as it is in the cases that act between passes, so it is tested before the
    // call.
    std::function<void(SceneObject* coin)> act;
    void OnContactEnter(Collider2D* o) override {
      // The area is told of the gem as well; the name check keeps the action to the coin's
      // arrival, so it runs once.
      if (o && o->GetObject()->Name() == "Coin" && act) act(o->GetObject());
    }
  };
  // The newcomer sits on the same object as the first probe, and the label is what tells their
  // lines apart.
  auto late = [](SceneObject* coin) { coin->AddComponent<ContactProbe>()->label = "Late"; };
  auto probeOf = [](SceneObject* coin) { return coin->GetComponent<ContactProbe>(); };
  struct Case {
    const char* what;
    // The first runs after frame 2, the second inside frame 1 while the area hears of the coin. By
    // then the coin has been told of the area but not yet of the gem, so a probe removed there
    // misses "1 Coin enter Gem" and one added there starts with "1 Late enter Gem".
    std::function<void(SceneObject* coin)> betweenPasses, inThePass;
    std::vector<std::string> expected;  // frames 1 to 4; the coin leaves before frame 4
  } cases[] = {
      {"added between passes",
       late,
       nullptr,
       {"1 Coin enter Area", "1 Area enter Coin", "1 Coin enter Gem", "1 Gem enter Coin", "1 Area enter Gem",
        "1 Gem enter Area", "2 Coin stay Area", "2 Area stay Coin", "2 Coin stay Gem", "2 Gem stay Coin",
        "2 Area stay Gem", "2 Gem stay Area", "3 Coin stay Area", "3 Late stay Area", "3 Area stay Coin",
        "3 Coin stay Gem", "3 Late stay Gem", "3 Gem stay Coin", "3 Area stay Gem", "3 Gem stay Area",
        "4 Coin exit Area", "4 Late exit Area", "4 Area exit Coin", "4 Coin exit Gem", "4 Late exit Gem",
        "4 Gem exit Coin", "4 Area stay Gem", "4 Gem stay Area"}},
      {"removed between passes",
       [&](SceneObject* coin) { Destroy(probeOf(coin)); },
       nullptr,
       {"1 Coin enter Area", "1 Area enter Coin", "1 Coin enter Gem", "1 Gem enter Coin", "1 Area enter Gem",
        "1 Gem enter Area", "2 Coin stay Area", "2 Area stay Coin", "2 Coin stay Gem", "2 Gem stay Coin",
        "2 Area stay Gem", "2 Gem stay Area", "3 Area stay Coin", "3 Gem stay Coin", "3 Area stay Gem",
        "3 Gem stay Area", "4 Area exit Coin", "4 Gem exit Coin", "4 Area stay Gem", "4 Gem stay Area"}},
      // The coin heard of the area already; it hears of the gem with the newcomer.
      {"added in the pass",
       nullptr,
       late,
       {"1 Coin enter Area", "1 Area enter Coin", "1 Coin enter Gem", "1 Late enter Gem", "1 Gem enter Coin",
        "1 Area enter Gem", "1 Gem enter Area", "2 Coin stay Area", "2 Late stay Area", "2 Area stay Coin",
        "2 Coin stay Gem", "2 Late stay Gem", "2 Gem stay Coin", "2 Area stay Gem", "2 Gem stay Area",
        "3 Coin stay Area", "3 Late stay Area", "3 Area stay Coin", "3 Coin stay Gem", "3 Late stay Gem",
        "3 Gem stay Coin", "3 Area stay Gem", "3 Gem stay Area", "4 Coin exit Area", "4 Late exit Area",
        "4 Area exit Coin", "4 Coin exit Gem", "4 Late exit Gem", "4 Gem exit Coin", "4 Area stay Gem",
        "4 Gem stay Area"}},
      {"removed at once in the pass",
       nullptr,
       [&](SceneObject* coin) { DestroyNow(probeOf(coin)); },
       {"1 Coin enter Area", "1 Area enter Coin", "1 Gem enter Coin", "1 Area enter Gem", "1 Gem enter Area",
        "2 Area stay Coin", "2 Gem stay Coin", "2 Area stay Gem", "2 Gem stay Area", "3 Area stay Coin",
        "3 Gem stay Coin", "3 Area stay Gem", "3 Gem stay Area", "4 Area exit Coin", "4 Gem exit Coin",
        "4 Area stay Gem", "4 Gem stay Area"}},
      {"switched off in the pass",
       nullptr,
       [&](SceneObject* coin) { probeOf(coin)->SetEnabled(false); },
       {"1 Coin enter Area", "1 Area enter Coin", "1 Gem enter Coin", "1 Area enter Gem", "1 Gem enter Area",
        "2 Area stay Coin", "2 Gem stay Coin", "2 Area stay Gem", "2 Gem stay Area", "3 Area stay Coin",
        "3 Gem stay Coin", "3 Area stay Gem", "3 Gem stay Area", "4 Area exit Coin", "4 Gem exit Coin",
        "4 Area stay Gem", "4 Gem stay Area"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    Harness local;
    Journal().clear();
    // Made in this order, so the coin is told of the area, then of the gem.
    auto* coin = Make<CircleCollider>("Coin", {0, 0, 0});
    auto* area = Make<BoxCollider>("Area", {0.5f, 0, 0});
    area->isTrigger = true;
    area->size = {2, 2};
    // Added after the area's probe, so "1 Area enter Coin" is written before the action runs.
    area->GetObject()->AddComponent<Meddler>()->act = c.inThePass;
    auto* gem = Make<CircleCollider>("Gem", {0.8f, 0, 0});
    gem->isTrigger = true;
    local.Frames(2);
    if (c.betweenPasses) c.betweenPasses(coin->GetObject());
    local.Frame();
    // Takes the coin out of both contacts at once. The area and the gem stay together, so frame 4
    // has stays after the exits.
    coin->GetTransform()->SetPosition({-5, 0, 0});
    local.Frame();
    EXPECT_EQ(Take(), c.expected);
  }
}

// Only the test probe takes stays here. A type that leaves them alone is learnt to do so at its
// first and told no more, while a receiver beside it on the same object, and the other side of the
// pair, go on hearing each one.
TEST_F(ContactsTest, StaysGoOnReachingTheReceiversThatTakeThemBesideOnesThatDoNot) {
  // Overrides no stay handler, and counts in fields because it writes nothing to the journal.
  struct Quiet : Component, ContactHandler {
    int enters = 0, exits = 0;
    void OnContactEnter(Collider2D*) override { ++enters; }
    void OnContactExit(Collider2D*) override { ++exits; }
  };
  auto* area = Make<BoxCollider>("Area", {0, 0, 0});
  area->isTrigger = true;
  area->size = {4, 4};
  // Put together by hand, since Make would add the probe first.
  SceneObject* bell = SceneObject::Create("Bell");
  auto* bellQuiet = bell->AddComponent<Quiet>();  // before the probe: learnt first
  bell->AddComponent<ContactProbe>();
  bell->AddComponent<CircleCollider>();
  // Has no probe, so the journal shows this pair only from the area's side; the counters stand in
  // for the other.
  SceneObject* mute = SceneObject::Create("Mute");
  mute->GetTransform()->SetPosition({1.5f, 0, 0});
  auto* muteQuiet = mute->AddComponent<Quiet>();
  mute->AddComponent<CircleCollider>();
  h.Frames(4);
  std::vector<std::string> expected = {"1 Area enter Bell", "1 Bell enter Area", "1 Area enter Mute"};
  for (int f = 2; f <= 4; ++f)
    for (const char* line : {" Area stay Bell", " Bell stay Area", " Area stay Mute"})
      expected.push_back(std::to_string(f) + line);
  EXPECT_EQ(Take(), expected);
  mute->GetTransform()->SetPosition({9, 0, 0});
  h.Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"5 Area exit Mute", "5 Area stay Bell", "5 Bell stay Area"}));
  // Being told no more stays must not cost the type its other events: the single enters and the
  // exit are still counted.
  EXPECT_EQ(bellQuiet->enters, 1);
  EXPECT_EQ(muteQuiet->enters, 1);
  EXPECT_EQ(muteQuiet->exits, 1);
}

// A pile at one spot keeps every pair of it from one pass to the next; what it keeps per pair is
// counted, and stays small.
TEST_F(ContactsTest, APileKeepsEveryPairInAFewBytesEach) {
  // 300 boxes at one place give 300 * 299 / 2 = 44,850 pairs, so the limit below comes to
  // 1,435,200 bytes in all.
  constexpr int kPile = 300;
  for (int i = 0; i < kPile; ++i) {
    SceneObject* o = SceneObject::Create("P" + std::to_string(i));
    auto* box = o->AddComponent<BoxCollider>();
    box->isTrigger = true;
  }
  // The second frame makes the pass carry the pairs over from the first, so the count covers kept
  // pairs and not just newly found ones.
  h.Frames(2);
  const size_t pairs = static_cast<size_t>(kPile) * (kPile - 1) / 2;
  ASSERT_EQ(Physics2D::ContactPairCount(), pairs);
  EXPECT_LE(Physics2D::ContactPairBytes(), 32 * pairs) << Physics2D::ContactPairBytes() / pairs << " bytes a pair";
}
