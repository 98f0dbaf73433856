/*
 * Runs the two eye patches and the way out of the face-care level. The first frame stores where
 * each patch rests and wires its tap; the tap goes to Patch, which clears the hint and the dark
 * circle and slides the patch away. The next-level button is separate from the patches: NewShowBtn
 * brings it out when newComplete_index equals kTools, so the counter has to be raised before that
 * call.
 */
#include "src/scenes/story/LV2.h"

#include "engine/tween/Tween.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/Button.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/scenes/story/StoryDrag.h"

using namespace storydrag;  // NOLINT(google-build-using-namespace)

void LV2::OnFirstFrame() {
  // Read before a tap can move the patch, because Patch puts it back at this position after the
  // slide.
  if (SceneObject* p = yantie0.Get()) vector0 = p->GetTransform()->Position();
  if (SceneObject* p = yantie1.Get()) vector1 = p->GetTransform()->Position();
  Wire(yantie0.Get(), [this] { Patch(yantie0.Get(), yantie0_tip.Get(), heiyanquan0.Get(), vector0); });
  Wire(yantie1.Get(), [this] { Patch(yantie1.Get(), yantie1_tip.Get(), heiyanquan1.Get(), vector1); });
  Wire(xiayiguan.Get(), [this] { NextLevel(); });
}

// A placed patch taken off: the dark circle under it is gone and the patch cannot be tapped again.
void LV2::Patch(SceneObject* patch, SceneObject* tip, SceneObject* circle, Vec3 home) {
  if (!patch) return;
  SetActive(tip, false);
  MyPlaySound::Play(clickSoundName);
  SetActive(circle, false);
  MyUGUI::TakeNoTaps(patch->GetTransform());
  // Locked before the slide starts, so a second tap in that second cannot begin another one.
  if (auto* button = patch->GetComponent<Button>()) button->interactable = false;
  // The callback runs a second later and holds the patch by reference, so it can tell when the
  // object has gone in the meantime.
  Ref<SceneObject> keep(patch);
  Tweens::MoveY(patch->GetTransform(), -8, 1).OnComplete(this, [keep, home] {
    SceneObject* p = keep.Get();
    if (!p) return;
    // Made transparent before it jumps home; the other way round it could be seen on the face
    // again. The object itself stays active.
    SetAlpha(p, 0);
    p->GetTransform()->SetPosition(home);
  });
}

void LV2::NewShowBtn() {
  // An exact match, not a minimum: 12 finished tools show nothing, 13 show the button, and a count
  // that skipped 13 would not.
  if (newComplete_index != kTools) return;
  if (SceneObject* next = xiayiguan.Get()) next->SetActive(true);
}

void LV2::NextLevel() {
  EndLevel(3);
  MyPlaySound::Play(clickSoundName);
}

void LV2::Register() {
  using C = LV2;
  auto t = RegisterWithSounds()
      .Field("xitoufa", &C::xitoufa)
      .Field("ouchMan", &C::ouchMan)
      .Field("chongshui", &C::chongshui)
      .Field("yantie", &C::yantie)
      .Field("zhenglianqi", &C::zhenglianqi)
      .Field("newComplete_index", &C::newComplete_index)
      .Field("mianbang_num", &C::mianbang_num)
      .Field("isXiMianNai", &C::isXiMianNai)
      .Field("isDouyin", &C::isDouyin)
      .Field("isGuahuGao", &C::isGuahuGao)
      .Field("isxifashui", &C::isxifashui)
      .Field("ishufasu", &C::ishufasu)
      .Field("iszhenglianqi", &C::iszhenglianqi)
      .Field("go", &C::go)
      .Field("xiayiguan", &C::xiayiguan)
      .Field("shuizhu_tou", &C::shuizhu_tou)
      .Field("shuizhu_tou1", &C::shuizhu_tou1)
      .Field("shuizhu_lian", &C::shuizhu_lian)
      .Field("shuizhu_lian1", &C::shuizhu_lian1)
      .Field("ximiannaipaopaos", &C::ximiannaipaopaos)
      .Field("guahugaos", &C::guahugaos)
      .Field("douyin", &C::douyin)
      .Field("doudou", &C::doudou)
      .Field("hucha", &C::hucha)
      .Field("yantie0", &C::yantie0)
      .Field("yantie1", &C::yantie1)
      .Field("yantie0_tip", &C::yantie0_tip)
      .Field("yantie1_tip", &C::yantie1_tip)
      .Field("heiyanquan0", &C::heiyanquan0)
      .Field("heiyanquan1", &C::heiyanquan1)
      .Method("NewShowBtn", &C::NewShowBtn)
      .Method("ShowBtn", &C::ShowBtn);
  RegisterEnd(t);
}
