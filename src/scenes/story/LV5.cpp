/*
 * Plays the spa's opening and decides when the level may end. The first frame starts the timed
 * introduction and wires two buttons: the speech bubble's, which switches off the object named
 * changjing behind the black transition, and the next-level one. ShowXiayiGuan is the call that
 * checks for the end: it asks GetOK whether an enabled tool is left on the panel and, if none is,
 * cheers and shows the next-level button.
 */
#include "src/scenes/story/LV5.h"

#include "engine/ui/Button.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/screens/BlackViewTransition.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/scenes/story/DragImage_lv5.h"

void LV5::OnFirstFrame() {
  StartRoutine(Introduction(), "Introduction");
  Transform* bubbleNext = duihuakuang ? duihuakuang->GetTransform()->Find("xiayiguan") : nullptr;
  Wire(bubbleNext ? bubbleNext->GetObject() : nullptr, [this] {
    auto* black = blackView_1 ? blackView_1->GetComponent<BlackViewTransition>() : nullptr;
    // Shared by both branches below: with a transition the scene object goes while the screen is
    // black, without one it goes at once, so the bubble's button works either way.
    auto midpoint = [this] {
      if (Transform* scene = GetTransform()->Find("changjing")) scene->GetObject()->SetActive(false);
    };
    if (black)
      black->Play(this, midpoint, nullptr);
    else
      midpoint();
  });
  Wire(xiayiguan.Get(), [this] { NextLevel(); });
}

Routine LV5::Introduction() {
  // Prefers the object's own ViewItemDisplay and falls back to plain activation, so scene objects
  // without that component still appear.
  auto show = [](SceneObject* o) {
    if (!o) return;
    if (auto* display = o->GetComponent<ViewItemDisplay>())
      display->Show();
    else
      o->SetActive(true);
  };
  // The waits add up: ren appears after one second, the bubble after two, and the routine ends
  // after three.
  co_await Seconds(1);
  show(ren.Get());
  co_await Seconds(1);
  show(duihuakuang.Get());
  co_await Seconds(1);
}

// A tool counts as used up when its DragImage_lv5 component is disabled, so a finished tool has to
// be disabled before ShowXiayiGuan is called. With four of five disabled the answer is still
// false. A missing panel counts as finished, so it cannot hold the level up.
bool LV5::GetOK() const {
  SceneObject* panel = Class1View.Get();
  if (!panel) return true;
  for (DragImage_lv5* tool : panel->GetComponentsInChildren<DragImage_lv5>())
    if (tool->Enabled()) return false;
  return true;
}

void LV5::ShowXiayiGuan() {
  SceneObject* next = xiayiguan.Get();
  // A tool finishing again after the last one (a retired tool still under the finger) cheers once.
  if (!GetOK() || (next && next->ActiveSelf())) return;
  // Activating the button below also serves as the record that the cheer has been given, because
  // the check above returns early once it is active.
  MyPlaySound::Play(xiaochenggong);
  if (next) next->SetActive(true);
}

void LV5::NextLevel() {
  MyPlaySound::Play(clickSoundName);
  EndLevel(6);
}

void LV5::Register() {
  using C = LV5;
  auto t = RegisterWithSounds()
      .Field("nvsheng_ouch", &C::nvsheng_ouch)
      .Field("xiangxun", &C::xiangxun)
      .Field("yaogaoSound", &C::yaogaoSound)
      .Field("daoshui", &C::daoshui)
      .Field("sangnaishi", &C::sangnaishi)
      .Field("dainjidiao", &C::dainjidiao)
      .Field("shua", &C::shua)
      .Field("chongshui", &C::chongshui)
      .Field("ren", &C::ren)
      .Field("duihuakuang", &C::duihuakuang)
      .Field("blackView_1", &C::blackView_1)
      .Field("xiayiguan", &C::xiayiguan)
      .Field("xiangxuntanchukuang", &C::xiangxuntanchukuang)
      .Field("xiangxuntanchukuang_kuang", &C::xiangxuntanchukuang_kuang)
      .Field("xiangxundeng", &C::xiangxundeng)
      .Field("xiangxundengfushiyu", &C::xiangxundengfushiyu)
      .Field("hua", &C::hua)
      .Field("doudoutanchukuang", &C::doudoutanchukuang)
      .Field("doudouchuli", &C::doudouchuli)
      .Field("fencizhen", &C::fencizhen)
      .Field("mianbang", &C::mianbang)
      .Field("yaogao", &C::yaogao)
      .Field("mask", &C::mask)
      .Field("go", &C::go)
      .Field("jingyou", &C::jingyou)
      .Field("huaban", &C::huaban)
      .Field("shuizhu", &C::shuizhu)
      .Field("fangxiangyaolei", &C::fangxiangyaolei)
      .Field("shitou", &C::shitou)
      .Field("shitou_biaozhudian", &C::shitou_biaozhudian)
      .Field("shizhong", &C::shizhong)
      .Field("huaban_ui", &C::huaban_ui)
      .Field("Class1View", &C::Class1View)
      .Field("num1", &C::num1)
      .Field("num2", &C::num2)
      .Field("num3", &C::num3)
      .Field("shitou_num", &C::shitou_num)
      .Field("yaogao_num", &C::yaogao_num)
      .Field("isXiangXun", &C::isXiangXun)
      .Field("isShiTou", &C::isShiTou)
      .Field("isHuaban", &C::isHuaban)
      .Field("isfangxiangyou", &C::isfangxiangyou)
      .Method("ShowXiayiGuan", &C::ShowXiayiGuan)
      .Method("JinduTiao", &C::JinduTiao);
  RegisterEnd(t);
}
