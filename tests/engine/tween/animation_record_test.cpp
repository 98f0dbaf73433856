// The show/hide animation record: construction defaults, scene data, copies and its ease choice.
#include "TweenTestSupport.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/UIAnimation.h"

using namespace tween_tests;

namespace {

// Holds one record of each kind. The in and out records name their kind here, while the state
// record leaves it to the default constructor, which the scene test expects to give State.
class Animated : public Component {
 public:
  UIAnimation inAnim{UIAnimationKind::In};
  UIAnimation outAnim{UIAnimationKind::Out};
  UIAnimation stateAnim;
};

class AnimationRecordTest : public TweenTest {
 protected:
  // The base fixture goes first because it installs the tween module and builds the engine. SetUp
  // runs again for each test, so the named key guards against registering the component's fields
  // twice.
  void SetUp() override {
    TweenTest::SetUp();
    auto& r = TypeRegistry::Get();
    if (r.FirstTime("tests.tween.record"))
      r.ComponentType<Animated>("Animated")
          .Field("inAnim", &Animated::inAnim)
          .Field("outAnim", &Animated::outAnim)
          .Field("stateAnim", &Animated::stateAnim);
  }
};

// With easeSelection 0 a part uses its named ease, so a fresh part runs Linear and not the tween
// module's own default, OutQuad.
void ExpectFresh(const UIAnimationPart& p) {
  EXPECT_FALSE(p.enabled);
  EXPECT_EQ(p.easeSelection, 0);
  EXPECT_EQ(p.ease, Ease::Linear);
  EXPECT_EQ(p.startDelay, 0);
  EXPECT_FLOAT_EQ(p.duration, 0.5f);
}

}  // namespace

TEST_F(AnimationRecordTest, ANewRecordHasEveryPartOffWithItsDefaults) {
  for (UIAnimationKind k : {UIAnimationKind::In, UIAnimationKind::Out, UIAnimationKind::State}) {
    UIAnimation a(k);
    EXPECT_EQ(a.kind, k);
    // The parts have types of their own and a braced list needs a single element type, so each
    // address is cast to the common base.
    for (const UIAnimationPart* p : {static_cast<const UIAnimationPart*>(&a.move), static_cast<const UIAnimationPart*>(&a.rotate),
                                     static_cast<const UIAnimationPart*>(&a.scale), static_cast<const UIAnimationPart*>(&a.fade)})
      ExpectFresh(*p);
    EXPECT_EQ(a.move.direction, UIAnimationDirection::Left);
    EXPECT_EQ(a.move.customPosition, Vec3::Zero());
    EXPECT_EQ(a.rotate.rotation, Vec3::Zero());
    EXPECT_EQ(a.rotate.rotateMode, RotateMode::Beyond360);
    EXPECT_EQ(a.scale.scale, Vec3::Zero());
    EXPECT_EQ(a.fade.alpha, 1);
  }
}

TEST_F(AnimationRecordTest, SceneDataFillsTheRecordAndCopiesKeepIt) {
  ASSERT_TRUE(h->LoadSceneFile(std::string(PLAYBOX_TEST_FIXTURES) + "/tween/animation.json", "Anim"));
  SceneObject* panel = h->Find("Panel");
  SceneObject* copy = CreateCopy(panel, nullptr);
  for (SceneObject* o : {panel, copy}) {
    const Animated* a = o->GetComponent<Animated>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->inAnim.kind, UIAnimationKind::In);
    EXPECT_FALSE(a->inAnim.move.enabled);
    const UIAnimation& out = a->outAnim;
    EXPECT_EQ(out.kind, UIAnimationKind::Out);  // not in the file: the field's own default stays
    EXPECT_TRUE(out.move.enabled);
    EXPECT_EQ(out.move.direction, UIAnimationDirection::Right);
    EXPECT_FLOAT_EQ(out.move.duration, 0.45f);
    EXPECT_FLOAT_EQ(out.move.startDelay, 0.1f);
    EXPECT_EQ(out.rotate.ease, Ease::OutBack);
    EXPECT_EQ(out.rotate.rotation, (Vec3{180, 0, 0}));
    EXPECT_EQ(out.rotate.rotateMode, RotateMode::Fast);
    // A part that is off still keeps the values loaded for it, here an x scale of 0.001.
    EXPECT_FALSE(out.scale.enabled);
    EXPECT_FLOAT_EQ(out.scale.scale.x, 0.001f);
    EXPECT_EQ(out.fade.easeSelection, 1);
    EXPECT_FLOAT_EQ(out.fade.alpha, 0.5f);
    EXPECT_EQ(out.fade.curve.keys.size(), 2u);
    EXPECT_EQ(a->stateAnim.kind, UIAnimationKind::State);
    EXPECT_EQ(a->stateAnim.move.direction, UIAnimationDirection::Custom);
    EXPECT_EQ(a->stateAnim.move.customPosition, (Vec3{1, 2, 3}));
  }
}

TEST_F(AnimationRecordTest, APartGivesItsTweenTheEaseItSelects) {
  UIAnimationPart part;
  part.ease = Ease::InQuad;
  part.curve = AnimationCurve::Linear(0, 0, 1, 2);
  // Thirty frames are half of the 1 s move from 0 to 10. InQuad gives 0.25 there, so 2.5; the
  // curve rises to 2 and gives 1, so 10; OutQuad gives 0.75, so 7.5. The three results differ, so
  // a wrong selection shows.
  const float expected[] = {2.5f /* InQuad */, 10 /* the curve */, 7.5f /* the default OutQuad */};
  for (int selection = 0; selection < 3; ++selection) {
    SCOPED_TRACE(selection);
    // A new object starts each selection from x 0, untouched by the move before.
    SceneObject* o = Make("O");
    part.easeSelection = selection;
    Tween t = Tweens::LocalMoveX(o->GetTransform(), 10, 1);
    part.ApplyEase(t);
    Frames(30);
    EXPECT_NEAR(o->GetTransform()->LocalPosition().x, expected[selection], 1e-2);
    DestroyNow(o);
  }
}
