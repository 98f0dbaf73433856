/*
 * Decides what a care tool does when it is carried onto a spot. Entering looks up the dragged tool
 * and branches on its object name; the spot's own name matters for just a few tools. Progress is
 * kept in LV2, whose flags and counter let one tool depend on an earlier one, as the razor depends
 * on the foam. The effects are fades, sounds and particles, with fade callbacks finishing the work
 * later. Leaving a spot matters for the razor alone.
 */
#include "src/scenes/story/DropImage_lv2.h"

#include "engine/tween/Tween.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/Button.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/scenes/story/DragImage_lv2.h"
#include "src/scenes/story/LV2.h"
#include "src/scenes/story/StoryDrag.h"

using namespace storydrag;  // NOLINT(google-build-using-namespace)

namespace {

DragImage_lv2* ToolOf(SceneObject* dragged) {
  // An object without an Image is refused even if it carries the tool component.
  if (!dragged || !dragged->GetComponent<Image>()) return nullptr;
  return dragged->GetComponent<DragImage_lv2>();
}

// Adds a CanvasGroup when the object has none. A null object returns at once, and done is then not
// called.
void Fade(Component* owner, SceneObject* o, float alpha, float seconds, std::function<void()> done = nullptr) {
  if (!o) return;
  Tween t = Tweens::Fade(o->GetOrAddComponent<CanvasGroup>(), alpha, seconds);
  if (done) t.OnComplete(owner, std::move(done));
}

void Sparkle(LV2* lv, Vec3 at) {
  MyPlaySound::Play(lv->xiaochenggong);
  ParticleManager::Instance()->Show(at, 2);
}

Vec3 PositionOf(SceneObject* o) { return o ? o->GetTransform()->Position() : Vec3{}; }

void UsedUp(DragImage_lv2* tool) {
  // Puts the tool back in view by hand: the copy and hint go, while the tool's own image and its
  // yz image return.
  tool->SetEnabled(false);
  SetActive(tool->go.Get(), false);
  if (Image* own = tool->image.Get()) own->SetEnabled(true);
  SetImageEnabled(tool->yz.Get(), true);
  SetActive(tool->showtarget_.Get(), false);
}

void SetCopyChild(DragImage_lv2* tool, bool on) {
  SceneObject* copy = tool->go.Get();
  if (copy && copy->GetTransform()->ChildCount() > 0) copy->GetTransform()->GetChild(0)->GetObject()->SetActive(on);
}

}  // namespace

void DropImage_lv2::OnCreated() { GetObject()->GetOrAddComponent<Image>(); }
void DropImage_lv2::OnEnabled() { image.Reset(GetObject()->GetComponent<Image>()); }

void DropImage_lv2::OnPointerEnter(PointerEventData& data) {
  Log::Info("进入");
  LV2* lv = LV2::instance.Get();
  DragImage_lv2* tool = ToolOf(data.pointerDrag.Get());
  if (!lv || !tool) return;
  const std::string& name = tool->GetObject()->Name();
  Log::Info(name);
  SceneObject* self = GetObject();
  const Vec3 here = GetTransform()->Position();
  // The fades end after this call has returned, so their callbacks look the level up again and do
  // nothing if it is gone.
  Ref<LV2> level(lv);
  auto hairDrops = [level](bool on) {
    if (LV2* l = level.Get()) {
      SetActive(l->shuizhu_tou.Get(), on);
      SetActive(l->shuizhu_tou1.Get(), on);
    }
  };
  // Washing fades this spot in to full and hides the head's water drops; the shower heads below do
  // the reverse.
  if (name == "xifashui" || name == "hufasu") {
    MyPlaySound::Play(lv->xitoufa);
    ParticleManager::Instance()->Show(here, 1);
    Fade(this, self, 1, 0.5f, [level, here] {
      if (LV2* l = level.Get()) Sparkle(l, here);
    });
    hairDrops(false);
  } else if (name == "huasa0" || name == "huasa1") {
    Fade(this, self, 0, 0.5f, [level, here] {
      if (LV2* l = level.Get()) Sparkle(l, here);
    });
    hairDrops(true);
  } else if (name == "huasa2") {
    // The spot itself fades only if the face wash was applied before, while the foam and the drops
    // on the face are handled either way.
    if (lv->isXiMianNai) Fade(this, self, 0, 0.5f);
    Fade(this, lv->ximiannaipaopaos.Get(), 0, 1);
    SetActive(lv->shuizhu_lian.Get(), true);
    SetActive(lv->shuizhu_lian1.Get(), true);
  } else if (name == "maojin") {
    MyPlaySound::Play(lv->xitoufa);
    SetActive(lv->shuizhu_lian.Get(), false);
    SetActive(lv->shuizhu_lian1.Get(), false);
    if (self->Name() == "hufasutiao") hairDrops(false);
  } else if (name == "ximiannai") {
    lv->isXiMianNai = true;
    MyPlaySound::Play(lv->xitoufa);
    Fade(this, lv->ximiannaipaopaos.Get(), 1, 1);
  } else if (name == "guahugao") {
    MyPlaySound::Play(lv->xitoufa);
    lv->isGuahuGao = true;
    Fade(this, lv->guahugaos.Get(), 1, 1);
  } else if (name == "guahudao") {
    MyPlaySound::Play(lv->xitoufa);
    // The razor needs foam first. Clearing the flag makes each application good for one shave, and
    // a second pass without new foam plays just the sound.
    if (!lv->isGuahuGao) return;
    lv->isGuahuGao = false;
    Sparkle(lv, PositionOf(lv->guahugaos.Get()));
    Fade(this, lv->guahugaos.Get(), 0, 1);
    Fade(this, lv->hucha.Get(), 0, 1);
    // The copy's first child stays visible until OnPointerExit hides it.
    SetCopyChild(tool, true);
  } else if (name == "fencizhen") {
    UsedUp(tool);
    MyPlaySound::Play(lv->ouchMan);
    Fade(this, lv->doudou.Get(), 0, 0.5f);
    lv->isDouyin = true;
  } else if (name == "xiaodushui") {
    ++lv->mianbang_num;
    MyPlaySound::Play(lv->xitoufa);
    // Nine entries play the sound alone and the tenth finishes the job. The counter then jumps to
    // 11, so the next entry makes it 12 and this test doesn't match again.
    if (lv->mianbang_num != 10) return;
    lv->mianbang_num = 11;
    Sparkle(lv, PositionOf(lv->douyin.Get()));
    UsedUp(tool);
    if (lv->isDouyin) Fade(this, lv->douyin.Get(), 0, 0.5f);
  } else if (name == "zhenglianqi") {
    // The flag lets this reaction happen once per level.
    if (lv->iszhenglianqi) return;
    MyPlaySound::Play(lv->xiaochenggong);
    ParticleManager::Instance()->Show(here, 4);
    lv->iszhenglianqi = true;
  } else if (name == "yuan") {
    // The spot named tie0 is paired with showtarget1_ and yantie0_tip, any other spot with
    // showtarget_ and yantie1_tip.
    const bool first = self->Name() == "tie0";
    MyPlaySound::Play(lv->yantie);
    SceneObject* outline = first ? tool->showtarget1_.Get() : tool->showtarget_.Get();
    if (outline) Destroy(outline);
    Fade(this, self, 1, 1, [drop = this, level, first] {
      // The button starts to respond when the patch has fully faded in, and the matching tip
      // appears at the same moment.
      if (auto* button = drop->GetObject()->GetComponent<Button>()) button->interactable = true;
      drop->SetEnabled(false);
      if (LV2* l = level.Get()) SetActive(first ? l->yantie0_tip.Get() : l->yantie1_tip.Get(), true);
    });
    tool->isActivation = true;
    SetEnabled(false);
  }
}

void DropImage_lv2::OnPointerExit(PointerEventData& data) {
  DragImage_lv2* tool = ToolOf(data.pointerDrag.Get());
  if (tool && tool->GetObject()->Name() == "guahudao") SetCopyChild(tool, false);
}

void DropImage_lv2::Register() { TypeRegistry::Get().ComponentType<DropImage_lv2>("DropImage_lv2"); }
