/*
 * Checks that component classes can be created from their names given as text. One scene with a
 * Canvas is loaded, then an object is placed under that Canvas for each name in the list and given
 * its component through AddComponentWithName. The type name the new component reports must equal
 * the text that was asked for.
 */
#include <gtest/gtest.h>

#include "src/core/MethodExtensionForTransform.h"
#include "src/core/presentation/effects/ItemSelectEffectBG.h"
#include "tests/src/core/CoreScene.h"

// Scene files and AddComponentWithName reach every component by its class name.
TEST(CoreRegistration, EveryComponentByItsClassName) {
  PlayHarness h;  // the game's own assets
  ASSERT_TRUE(h.LoadSceneText("S", CoreScene("")));
  // The shipped highlight template carries its component.
  ASSERT_TRUE(ItemSelectEffectBG::Instance());
  EXPECT_EQ(ItemSelectEffectBG::Instance()->Name(), "ItemSelectEffectBGPrefab(Clone)");
  const char* names[] = {
      "ButtonWithEvent", "PlayBGMusic", "BGSoundPlay", "MusicBtnScript", "PointerDown", "PointerEnter",
      "MyButtonSound", "ViewItemDisplay", "ViewDisplay", "UIView", "ViewController", "WaitView",
      "ParticleManager", "ParticleAutoStart", "PL_RandomRotate", "PSScale", "ParticleGuide", "DIYParticle",
      "STypeParticle", "STypeParticleArray", "UIAnimBase", "UIJumpAnim", "UIFadeAnim", "UIMoveAnim", "UIMoveAnim2",
      "UIScaleAnim", "UIRotate", "UILoopRotateAnim", "UIPunchRotationAnim", "UIFrameAnim", "UIFlowWord",
      "UIimageShowAndFade", "UIBGLoopMoveBack", "MoveItemAnim", "ItemFadeChange", "ItemShowAnim",
      "MarkDisplayEffect", "MarkDisplayEffect2", "HuangGuanJinDu", "SmokeOcclude", "DisplayWithSmoke",
      "BtnClickEffect", "ItemSelectEffectBG", "ItemSelectEffectBG2", "ItemSelectEffectBtn", "WordFlowEffectManager",
      "WordFlowEffect",
  };
  for (const char* name : names) {
    SceneObject* o = SceneObject::Create(name, h.Find("Canvas")->GetTransform(), true);
    // A null result stops the test at that name and prints it, since the check after it reads
    // through the pointer. A wrong type name is only recorded, and the loop goes on to the next
    // one.
    Component* c = MethodExtensionForComponent::AddComponentWithName(o, name);
    ASSERT_TRUE(c) << name;
    EXPECT_EQ(c->TypeName(), name);
  }
}
