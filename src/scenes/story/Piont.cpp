/*
 * Turns drags over a spot into counted rubs. The pointer events keep isOnMouse and the last
 * counted point current, and OnDrag measures every move against that point. A counted rub moves
 * the bar and the yaogaobianda fade on by a tenth. The tenth sets finished_, switches the collider
 * off and starts a last fade, whose completion hides the close-up held by LV5 and resets the
 * count.
 */
#include "src/scenes/story/Piont.h"

#include <cmath>

#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "src/core/MyPlaySound.h"
#include "src/scenes/story/LV5.h"
#include "src/scenes/story/Spa.h"
#include "src/scenes/story/StoryDrag.h"

namespace {

// Without a main camera the pointer position comes back unconverted, so the half-unit test in
// OnDrag then works on those raw values.
Vec3 WorldOf(const PointerEventData& data) {
  Camera* cam = Camera::Main();
  return cam ? cam->ScreenToWorldPoint({data.position.x, data.position.y, 0}) : Vec3{data.position.x, data.position.y, 0};
}

// The fill is the bar's third child; a missing bar or one with fewer children gives none.
SceneObject* FillOf(SceneObject* bar) {
  Transform* t = bar ? bar->GetTransform() : nullptr;
  return t && t->ChildCount() > 2 ? t->GetChild(2)->GetObject() : nullptr;
}

}  // namespace

void Piont::OnPress(PointerEventData& data) {
  Vec3 w = WorldOf(data);
  vector3X = w.x;
  vector3Y = w.y;
  isOnMouse = true;
}

// Takes no new starting point: a drag that comes back is measured from the last press or counted
// rub.
void Piont::OnPointerEnter(PointerEventData&) { isOnMouse = true; }

void Piont::OnPointerExit(PointerEventData&) {
  isOnMouse = false;
  isJinDu = false;
}

void Piont::OnRelease(PointerEventData&) {
  isOnMouse = false;
  isJinDu = false;
}

void Piont::OnDrag(PointerEventData& data) {
  if (!isOnMouse || finished_) return;
  Vec3 w = WorldOf(data);
  // The point moves only when a rub counts, so slow movement adds up: from x = 1.0, moves to 1.3
  // and 1.5 count nothing, 1.6 counts one.
  if (std::fabs(w.y - vector3Y) <= 0.5f && std::fabs(w.x - vector3X) <= 0.5f) return;
  vector3X = w.x;
  vector3Y = w.y;
  MyPlaySound::Play("shua");
  ++jidu_num;
  const float amount = 0.1f * static_cast<float>(jidu_num);
  spa::Fill(FillOf(jindutiao.Get()), amount, 0.2f);
  if (SceneObject* spread = yaogaobianda.Get())
    Tweens::Fade(spread->GetOrAddComponent<CanvasGroup>(), amount, 0.2f).SetEase(Ease::Linear);
  if (jidu_num <= 9) return;
  // The tenth rub ends this spot; moves of the same drag count nothing until the next ointment.
  finished_ = true;
  isOnMouse = false;
  storydrag::SetAlpha(yaogaojichu.Get(), 0);
  if (SceneObject* red = hongyin.Get())
    Tweens::Fade(red->GetOrAddComponent<CanvasGroup>(), 0, 0.2f).SetEase(Ease::Linear);
  if (auto* c = GetObject()->GetComponent<Collider2D>()) c->SetEnabled(false);
  MyPlaySound::Play("小成功");
  SceneObject* spread = yaogaobianda.Get();
  if (!spread) return;
  Tweens::Fade(spread->GetOrAddComponent<CanvasGroup>(), 0, 0.2f).SetEase(Ease::Linear).OnComplete(this, [me = this] {
    LV5* lv = LV5::instance.Get();
    if (!lv) return;
    spa::Hide(lv->mask.Get());
    // Held as a Ref because the level may be gone when the hide completes.
    Ref<LV5> level(lv);
    spa::Hide(lv->doudoutanchukuang.Get(), [level] {
      LV5* l = level.Get();
      if (l && l->yaogao_num == 3) spa::NextPage(l);
    });
    me->jidu_num = 0;
    SceneObject* bar = me->jindutiao.Get();
    spa::Fill(FillOf(bar), 0, 0);
    spa::Fade(me, bar, 0, 0.5f);
    storydrag::SetActive(spa::Child(lv->doudoutanchukuang.Get(), "jiantou_ws"), false);
  });
}

void Piont::Register() {
  using C = Piont;
  TypeRegistry::Get()
      .ComponentType<C>("Piont")
      .Field("jindutiao", &C::jindutiao)
      .Field("yaogaobianda", &C::yaogaobianda)
      .Field("yaogaojichu", &C::yaogaojichu)
      .Field("hongyin", &C::hongyin)
      .Field("jidu_num", &C::jidu_num)
      .Field("vector3X", &C::vector3X)
      .Field("vector3Y", &C::vector3Y)
      .Field("isOnMouse", &C::isOnMouse)
      .Field("isJinDu", &C::isJinDu);
}
