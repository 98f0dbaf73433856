#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/input/EventSystem.h"
#include "engine/physics2d/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "src/core/MyTriggerCheck.h"
#include "src/interaction/touch/MyTouchPad.h"
#include "src/interaction/touch/TouchAreaBase.h"
#include "src/interaction/touch/TransparentAreaClick.h"
#include "src/interaction/triggers/TriggerActivation.h"
#include "src/interaction/drags/UIDragAbility.h"
#include "src/interaction/drags/UIDragFSM.h"
#include "tests/src/interaction/InteractionScene.h"

namespace {

std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

std::string Where(Vec3 p) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "(%.1f,%.1f)", p.x, p.y);
  return buf;
}

// A carrying component with a contact check, as the carry items hold one.
class Carrier : public Component {
 public:
  MyTriggerCheck check;
  void OnFirstFrame() override {
    check.InitWithGO(GetObject());
    check.InTriggerEvent.AddListener([this](Vec3 p, SceneObject* o) { Journal().push_back(Name() + " in " + o->Name() + Where(p)); }, this);
    check.OutTriggerEvent.AddListener([this] { Journal().push_back(Name() + " out"); }, this);
  }
  void OnFrame() override { check.Check(); }
};

void ListenToAreas() {
  for (auto* area : FindComponents<TriggerActivation>())
    area->OnTrigger.AddListener(
        [area](Vec3 p, SceneObject* o) { Journal().push_back(area->Name() + " by " + (o ? o->Name() : "none") + Where(p)); },
        area);
}

class PrimitivesTest : public ::testing::Test {
 protected:
  static HarnessOptions Options() {
    if (TypeRegistry::Get().FirstTime("tests.interaction.primitives"))
      TypeRegistry::Get().ComponentType<Carrier>("Carrier").Field("check", &Carrier::check);
    Journal().clear();
    return {};
  }
  PlayHarness h{Options()};
};

}  // namespace

TEST_F(PrimitivesTest, DragStateMachineTestsWhileDraggingOrWhereDropped) {
  ASSERT_TRUE(h.LoadSceneFile(InteractionFixture("primitives.json"), "P"));
  ListenToAreas();
  auto* fsm = h.Find("Canvas/Dragger")->GetComponent<UIDragFSM>();
  fsm->isTriggerWithDraging = true;
  h.Frame();
  h.Press("Canvas/Dragger");
  h.DragTo(ScreenOf({0, 0, 0}), 8);
  h.MoveTo(ScreenOf({0.2f, 0, 0}));
  // Every move over the area activates it, reported with the dragged object.
  ASSERT_GE(Journal().size(), 2u);
  EXPECT_EQ(Journal().back(), "Area by Dragger(0.2,0.0)");
  EXPECT_TRUE(fsm->isDraging);
  h.Release();
  EXPECT_FALSE(fsm->isDraging);
  EXPECT_NEAR(WorldOf(h.Find("Canvas/Dragger")).x, 0.2f, 1e-3);

  // Only at the drop, where it was let go, while it snaps back to its start.
  Journal().clear();
  fsm->isTriggerWithDraging = false;
  fsm->isTriggerWithDragEnd = true;
  fsm->ResetPosWhenDragEnd = true;
  fsm->defaultPos = {-400, 0, 0};
  h.Press("Canvas/Dragger");
  h.DragTo(ScreenOf({3, 0.1f, 0}), 8);
  EXPECT_TRUE(Journal().empty());
  h.Release();
  EXPECT_EQ(Journal(), std::vector<std::string>{"OnceArea by Dragger(3.0,0.1)"});
  EXPECT_NEAR(WorldOf(h.Find("Canvas/Dragger")).x, -4, 1e-3);

  // A spent one-time area is found no more.
  h.Press("Canvas/Dragger");
  h.DragTo(ScreenOf({3, 0, 0}), 8);
  h.Release();
  EXPECT_EQ(Journal().size(), 1u);
  EXPECT_FALSE(h.Find("Canvas/OnceArea")->GetComponent<TriggerActivation>()->Enabled());
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
}

TEST_F(PrimitivesTest, FollowModeEndsWhenTheButtonGoesUp) {
  ASSERT_TRUE(h.LoadSceneFile(InteractionFixture("primitives.json"), "P"));
  ListenToAreas();
  auto* fsm = h.Find("Canvas/Dragger")->GetComponent<UIDragFSM>();
  fsm->mainGO.Reset(h.Find("Canvas/Pad"));
  h.Press(ScreenOf({0, 0, 0}));  // the area itself takes no press
  {
    // Started on behalf of that finger, as what it pressed would start it.
    EventSystem::ActingAs lent({0, Input::GetPointer(0).press});
    fsm->FollowMouseStart();
  }
  h.MoveTo(ScreenOf({0.1f, 0.1f, 0}));
  EXPECT_EQ(Journal().back(), "Area by Pad(0.1,0.1)");
  h.Release();
  EXPECT_FALSE(fsm->followMouse);
  Vec3 left = WorldOf(h.Find("Canvas/Dragger"));
  h.MoveTo(ScreenOf({2, 2, 0}));
  EXPECT_EQ(WorldOf(h.Find("Canvas/Dragger")), left);
}

TEST_F(PrimitivesTest, TouchPadRubsAtMostTenTimesASecond) {
  ASSERT_TRUE(h.LoadSceneFile(InteractionFixture("primitives.json"), "P"));
  auto* pad = h.Find("Canvas/Pad")->GetComponent<MyTouchPad>();
  auto* area = h.Find("Canvas/Pad")->GetComponent<TouchAreaBase>();
  int rubs = 0;
  std::vector<Vec3> moves;
  pad->touchEvent.AddListener([&] { ++rubs; });
  area->OnTouch.AddListener([&](Vec3 d) { moves.push_back(d); });
  Vec2 p = h.ScreenPointOf("Canvas/Pad");
  h.Press(p);
  h.Frames(30);  // held still
  EXPECT_EQ(rubs, 1);  // the first comparison is against the last event's place, the origin
  EXPECT_TRUE(moves.empty());
  for (int i = 1; i <= 60; ++i) h.MoveTo(p + Vec2{3.0f * i, 0});
  // 3 px a frame: 5 px take two frames, 0.1 s take six: one rub every 0.1 s or so.
  EXPECT_GE(rubs, 1 + 8);
  EXPECT_LE(rubs, 1 + 10);
  ASSERT_EQ(moves.size(), 60u);
  EXPECT_EQ(moves[0], (Vec3{3, 0, 0}));
  h.Release();
  int before = rubs;
  h.MoveTo(p);
  h.Frames(10);
  EXPECT_EQ(rubs, before);
  EXPECT_EQ(moves.size(), 60u);
}

TEST_F(PrimitivesTest, AreaSetUpAndTransparentClicks) {
  ASSERT_TRUE(h.LoadSceneFile(InteractionFixture("primitives.json"), "P"));
  SceneObject* pad = h.Find("Canvas/Pad");
  auto* tac = pad->AddComponent<TransparentAreaClick>();
  SceneObject* dragger = h.Find("Canvas/Dragger");
  auto tex = std::make_shared<Texture>(64, 32);
  dragger->GetComponent<Image>()->SetSprite(Sprite::FromTexture(tex));
  auto* made = dragger->AddComponent<TriggerActivation>();
  made->EditorInit();
  h.Find("Canvas/Area")->GetComponent<TriggerActivation>()->EditorInit();
  h.Frame();
  EXPECT_FLOAT_EQ(pad->GetComponent<Image>()->alphaHitTestMinimumThreshold, 0.1f);
  EXPECT_EQ(tac->image.Get(), pad->GetComponent<Image>());
  EXPECT_EQ(dragger->GetComponent<BoxCollider>()->size, (Vec2{64, 32}));
  EXPECT_EQ(h.Find("Canvas/Area")->GetComponents<BoxCollider>().size(), 1u);  // kept its own
}

TEST_F(PrimitivesTest, ContactCheckOfACarriedPoint) {
  ASSERT_TRUE(h.LoadSceneFile(InteractionFixture("contact.json"), "C"));
  h.Frame();
  // Targets got trigger areas and colliders: the picture's size, or 100 x 100 without one.
  EXPECT_EQ(h.Find("Canvas/Bowl")->GetComponent<BoxCollider>()->size, (Vec2{200, 120}));
  EXPECT_EQ(h.Find("Canvas/Mat")->GetComponent<BoxCollider>()->size, (Vec2{100, 100}));
  EXPECT_NE(h.Find("Canvas/Mat")->GetComponent<TriggerActivation>(), nullptr);
  // Far from the origin at the first test, over nothing: "out" once, for each carrier.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Spoon out", "Fork out"}));
  Journal().clear();

  // Carried by the finger over the bowl: "in" with the point's position; resting, nothing more.
  h.Press("Canvas/Spoon");
  h.DragTo(ScreenOf({0.5f, 0, 0}), 6);
  ASSERT_FALSE(Journal().empty());
  EXPECT_EQ(Journal().back(), "Spoon in Bowl(0.5,0.0)");
  size_t n = Journal().size();
  h.Frames(10);
  h.MoveTo(ScreenOf({0.35f, 0, 0}));  // 0.15: within the detection error
  EXPECT_EQ(Journal().size(), n);
  h.MoveTo(ScreenOf({0.2f, 0, 0}));  // 0.3 from the last test
  EXPECT_EQ(Journal().size(), n + 1);
  EXPECT_EQ(Journal().back(), "Spoon in Bowl(0.2,0.0)");

  // A trigger area that is not a target does not count (the layer mask is not applied to targets).
  Journal().clear();
  h.MoveTo(ScreenOf({-4, 0, 0}));
  EXPECT_EQ(Journal(), std::vector<std::string>{"Spoon out"});
  h.MoveTo(ScreenOf({-4, 1, 0}));
  h.MoveTo(ScreenOf({-2, 2, 0}));
  EXPECT_EQ(Journal().size(), 1u);
  h.MoveTo(ScreenOf({4.3f, 0.3f, 0}));
  EXPECT_EQ(Journal().back(), "Spoon in Mat(4.3,0.3)");
  h.Release();

  // Without targets any trigger area counts, on the mask's layers when one is set.
  Journal().clear();
  Transform* fork = h.Find("Canvas/Fork")->GetTransform();
  fork->SetPosition({-4, 0, fork->Position().z});
  h.Frame();
  EXPECT_EQ(Journal(), std::vector<std::string>{"Fork in Stranger(-4.0,0.0)"});
  fork->SetPosition({0, 0, fork->Position().z});
  h.Frame();
  EXPECT_EQ(Journal().back(), "Fork in Bowl(0.0,0.0)");
  h.Find("Canvas/Fork")->GetComponent<Carrier>()->check.castLayerMask = 1u << 5;
  fork->SetPosition({-4, 0.3f, fork->Position().z});
  h.Frame();
  EXPECT_EQ(Journal().back(), "Fork out");
}

TEST_F(PrimitivesTest, LightDragFollowsOnItsOwnCanvasUntilReleased) {
  ASSERT_TRUE(h.LoadSceneFile(InteractionFixture("primitives.json"), "P"));
  SceneObject* o = h.Find("Canvas/Dragger");
  DestroyNow(o->GetComponent<UIDragFSM>());
  auto* drag = o->AddComponent<UIDragAbility>();
  h.Frame();
  h.Press("Canvas/Dragger");
  EXPECT_EQ(Audio::Silent()->PlayCount("click_btn"), 1);
  EXPECT_TRUE(drag->isDraging());
  EXPECT_TRUE(drag->canvas->overrideSorting);
  EXPECT_EQ(drag->canvas->sortingOrder, 2);
  h.DragTo(ScreenOf({1, 1, 0}), 5);
  EXPECT_NEAR(WorldOf(o).x, 1, 1e-3);
  EXPECT_NEAR(o->GetTransform()->LocalPosition().z, 0, 1e-6);
  h.Release();
  EXPECT_FALSE(drag->isDraging());
  EXPECT_FALSE(drag->canvas->overrideSorting);

  drag->SetEnable(false);
  h.Press("Canvas/Dragger");
  h.DragTo(ScreenOf({-1, -1, 0}), 5);
  h.Release();
  EXPECT_NEAR(WorldOf(o).x, 1, 1e-3);
}
