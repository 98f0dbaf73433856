/*
 * Reacts to spa tools carried over a drop spot, choosing a handler by the dragged object's name. A
 * handler checks what earlier steps left in LV5 flags, alphas or active states, animates the
 * tool's copy, then retires or restores the tool and asks the level whether it is complete. Oil
 * and petals lead to the shower and then the towel, which works over time in OnFrame. Lamp,
 * flowers and match form another chain, as do magnifier, needle, swab and ointment. Animations
 * outlast the call that starts them, so their callbacks look the level and tool up again through
 * Refs.
 */
#include "src/scenes/story/DropImage_lv5.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/widgets/ClockCtrl.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/scenes/story/DragImage_lv5.h"
#include "src/scenes/story/KuangRand.h"
#include "src/scenes/story/LV5.h"
#include "src/scenes/story/Piont.h"
#include "src/scenes/story/Spa.h"
#include "src/scenes/story/StoryDrag.h"

using namespace storydrag;  // NOLINT(google-build-using-namespace)
using namespace spa;        // NOLINT(google-build-using-namespace)

namespace {

// Back in its slot as before the drag, its shadow with it (a tool used up under the finger has no
// drag end to bring the shadow back).
void Restore(DragImage_lv5* tool) {
  SetActive(tool->go.Get(), false);
  SetGroup(tool->GetObject(), 1, true);
  SetImageEnabled(tool->yz.Get(), true);
}
// Out of play, and looking it: a child sees which tools are done.
void Retire(DragImage_lv5* tool) {
  // Being disabled is also the lock that handlers test on entry, so a retired tool can't start its
  // reaction a second time.
  tool->SetEnabled(false);
  SetActive(tool->usedMark.Get(), true);
}
void HideHint(DragImage_lv5* tool) { SetAlpha(tool->showtarget_.Get(), 0); }
void LevelCheck() {
  if (LV5* lv = LV5::instance.Get()) lv->ShowXiayiGuan();
}
void Sparkle(LV5* lv, Vec3 at, int effect) {
  MyPlaySound::Play(lv->xiaochenggong);
  ParticleManager::Instance()->Show(at, effect);
}
// Null when there is no tool or no copy. Callers must handle that case, by finishing at once or by
// giving up the animation.
Transform* CopyOf(DragImage_lv5* tool) {
  SceneObject* copy = tool ? tool->go.Get() : nullptr;
  return copy ? copy->GetTransform() : nullptr;
}
void SetCollider(SceneObject* o, bool on) {
  if (auto* c = o ? o->GetComponent<Collider2D>() : nullptr) c->SetEnabled(on);
}
// At world x as the close-up shows it at rest: it may still be shrunk from its last hide, so the
// canvas's own scale converts, not the close-up's passing one.
void PlaceAtX(SceneObject* o, float x) {
  if (!o) return;
  Transform* t = o->GetTransform();
  Transform* parent = t->Parent();
  Canvas* canvas = o->GetComponentInParent<Canvas>();
  Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
  // Without a canvas the scale counts as 1. A scale of zero is refused below because it would be
  // divided by.
  const float unit = root ? root->GetTransform()->LossyScale().x : 1;
  if (!parent || unit == 0) return;
  Vec3 local = t->LocalPosition();
  // For x 5, a parent at world x 1 and a canvas scale of 0.01, the local x is (5 - 1) / 0.01 =
  // 400. The height is kept and z becomes 0.
  t->SetLocalPosition({(x - parent->Position().x) / unit, local.y, 0});
}
void MoveX(SceneObject* o, float x, float seconds) {
  if (o) Tweens::MoveX(o->GetTransform(), x, seconds);
}
// Flowers are children of hua named by their number. The result is null when the child is missing
// or carries no tool component.
DragImage_lv5* FlowerOf(LV5* lv, int n) {
  SceneObject* flower = Child(lv->hua.Get(), std::to_string(n));
  return flower ? flower->GetComponent<DragImage_lv5>() : nullptr;
}
// A spot takes only the tools that list it (or one that lists none: the stones, carried over places
// that stay open).
bool Wants(const DragImage_lv5* tool, const SceneObject* spot) {
  // With target set to one spot and the other two empty, that spot is accepted and others are
  // refused. With all three empty, any spot is accepted.
  const SceneObject* listed[] = {tool->target.Get(), tool->target1.Get(), tool->target2.Get()};
  bool any = false;
  for (const SceneObject* t : listed) {
    if (t == spot) return true;
    any = any || t;
  }
  return !any;
}
// Accepts exactly one character from 1 to 6, so "3" passes while "7" and "12" don't. The caller
// relies on this when it turns the character into a number.
bool IsFlower(const std::string& name) { return name.size() == 1 && name[0] >= '1' && name[0] <= '6'; }

}  // namespace

void DropImage_lv5::OnCreated() { GetObject()->GetOrAddComponent<Image>(); }
void DropImage_lv5::OnEnabled() { image.Reset(GetObject()->GetComponent<Image>()); }

void DropImage_lv5::XiaoChengGong() {
  LV5* lv = LV5::instance.Get();
  if (lv) Sparkle(lv, lv->GetTransform()->Position(), 2);
}

// Pauses the towel's clock without resetting it. After 1.2 seconds of rubbing, leaving and coming
// back needs just 0.8 seconds more.
void DropImage_lv5::OnPointerExit(PointerEventData&) { isTime = false; }

void DropImage_lv5::OnPointerEnter(PointerEventData& data) {
  Log::Info("进入");
  LV5* lv = LV5::instance.Get();
  SceneObject* dragged = data.pointerDrag.Get();
  auto* tool = dragged ? dragged->GetComponent<DragImage_lv5>() : nullptr;
  // The pointer can cross spots that belong to other tools, so a tool is matched to the spot
  // before its name is looked at.
  if (!lv || !tool || !Wants(tool, GetObject())) return;
  const std::string& name = dragged->Name();
  if (name == "huaban") {
    Petals(lv, tool);
  } else if (name == "huasa") {
    Shower(lv, tool);
  } else if (name == "maojin") {
    // The towel has work to do once the shower has rinsed off the oil and left its water showing.
    // Entering merely starts the clock, and OnFrame does the drying.
    if (lv->isfangxiangyou && lv->shuizhu && lv->shuizhu->ActiveSelf()) isTime = true;
  } else if (name == "jingyou") {
    EssentialOil(lv, tool);
  } else if (name == "shouzhang") {
    Palm(lv, tool);
  } else if (name == "hufushuang") {
    SkinCream(lv, tool);
  } else if (name == "fangxiangyaolei") {
    AromaticOil(lv, tool);
  } else if (name == "xiangxun0") {
    AromaLamp(lv, tool);
  } else if (IsFlower(name)) {
    // The character '3' minus '0' gives 3. The flower itself isn't passed on; the method takes it
    // from lv->go.
    ShowXiangxundeng(name[0] - '0');
  } else if (name == "huochai") {
    Match(lv, tool);
  } else if (name == "fangdajing") {
    Magnifier(lv, tool);
  } else if (name == "fencizhen") {
    Needle(lv, tool);
  } else if (name == "mianbang") {
    Swab(lv, tool);
  } else if (name == "yaogao") {
    Ointment(lv, tool);
  } else if (name == "shitou") {
    Stone(lv, tool);
  }
}

void DropImage_lv5::Petals(LV5* lv, DragImage_lv5* tool) {
  // A retired tool may still be the pointer's dragged object, and without this check the petals
  // would turn the page again.
  if (!tool->Enabled()) return;
  MyPlaySound::Play(lv->shua);
  SetHitTestable(GetObject(), false);
  HideHint(tool);
  Retire(tool);
  Restore(tool);
  if (SceneObject* petals = lv->huaban.Get()) {
    Fade(this, petals, 1, 0.5f);
    // The petals rise to their place while they fade in, as both tweens last half a second.
    Tweens::LocalMove(petals->GetTransform(), {0, 80, 0}, 0.5f);
  }
  XiaoChengGong();
  NextPage(lv);
  LevelCheck();
}

void DropImage_lv5::Shower(LV5* lv, DragImage_lv5* tool) {
  // The alphas are read before the fades below start, since they drop to 0 once rinsed. The flags
  // stay set, so oil and petals may be washed off in separate passes, and the shower retires when
  // both have been.
  if (AlphaOf(lv->fangxiangyaolei.Get()) != 0) lv->isfangxiangyou = true;
  if (AlphaOf(lv->huaban.Get()) != 0) lv->isHuaban = true;
  if (lv->isfangxiangyou && lv->isHuaban) {
    HideHint(tool);
    Retire(tool);
    Restore(tool);
    LevelCheck();
  }
  Fade(this, lv->huaban.Get(), 0, 0.5f);
  Fade(this, lv->fangxiangyaolei.Get(), 0, 0.5f);
  // The towel depends on this water being active: OnPointerEnter checks it to start the clock and
  // OnFrame to finish.
  SetActive(lv->shuizhu.Get(), true);
}

void DropImage_lv5::OnFrame() {
  if (!isTime) return;
  LV5* lv = LV5::instance.Get();
  // A frame update has no pointer data, so the towel is taken from lv->go. If it is gone, the
  // clock stops instead of retrying every frame.
  auto* towel = lv && lv->go ? lv->go->GetComponent<DragImage_lv5>() : nullptr;
  if (!lv || !towel) {
    isTime = false;
    return;
  }
  // Started again only after the last one has ended, otherwise the sound would restart on every
  // frame.
  if (!Audio::IsPlaying(lv->shua)) MyPlaySound::Play(lv->shua);
  time += Clock::DeltaTime();
  // Half the elapsed seconds is the filled share: 1 second shows 0.5, and 2 seconds show a full
  // bar, which is where the drying ends.
  Fill(Child(towel->showtarget1_.Get(), "jindutiao0"), time * 0.5f, 0);
  if (time < 2) return;
  // Hiding the water here keeps the reward to one time per shower. The clock is reset below in
  // either case.
  if (lv->shuizhu && lv->shuizhu->ActiveSelf()) {
    lv->shuizhu->SetActive(false);
    SetAlpha(towel->showtarget_.Get(), 0);
    SetAlpha(towel->showtarget1_.Get(), 0);
    Retire(towel);
    Restore(towel);
    LevelCheck();
    Sparkle(lv, lv->GetTransform()->Position(), 2);
  }
  isTime = false;
  time = 0;
}

void DropImage_lv5::EssentialOil(LV5* lv, DragImage_lv5* tool) {
  if (!tool->Enabled()) return;
  HideHint(tool);
  // Retired at the start so that entering again can't begin a second pour. The copy has to stay
  // visible for the animation, which is why Restore waits for poured.
  Retire(tool);
  Transform* copy = CopyOf(tool);
  Ref<DragImage_lv5> keep(tool);
  // Run now, or by the sequence bound to this.
  auto poured = [me = this, keep] {
    DragImage_lv5* t = keep.Get();
    if (!t) return;
    if (Image* own = me->image.Get()) own->SetEnabled(true);
    Restore(t);
    LevelCheck();
  };
  if (!copy) {
    poured();
    return;
  }
  Ref<LV5> level(lv);
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::LocalMove(copy, {107, -18, 0}, 0.2f));
  s.Append(Tweens::LocalRotate(copy, {0, 0, 30}, 0.5f));
  s.AppendCallback(
      [level, keep] {
        LV5* l = level.Get();
        DragImage_lv5* t = keep.Get();
        if (!l || !t) return;
        MyPlaySound::Play(l->daoshui);
        Transform* c = CopyOf(t);
        // The drops come from the copy's first child, or from the copy itself when it has no
        // child. The position is read now because the copy has moved and tilted since the sequence
        // was built.
        Vec3 at = c && c->ChildCount() > 0 ? c->GetChild(0)->Position() : PositionOf(t->go.Get());
        ParticleManager::Instance()->Show(at, 7);
      },
      this);
  // Palm accepts strokes only when this alpha is exactly 1, so the hands can't start before the
  // oil has fully appeared.
  if (SceneObject* oil = Child(lv->jingyou.Get(), "jingyou_drag"))
    s.Append(Tweens::Fade(oil->GetOrAddComponent<CanvasGroup>(), 1, 0.5f));
  else
    Log::Warning("LV5: the essential oil has no \"jingyou_drag\"");
  s.AppendCallback(poured, this);
  s.SetTarget(this);
}

void DropImage_lv5::Palm(LV5* lv, DragImage_lv5* tool) {
  MyPlaySound::Play(lv->shua);
  SceneObject* oil = lv->jingyou.Get();
  // A stroke counts only while the oil is visible in the scene and fully faded in. Earlier strokes
  // play the sound and nothing more.
  if (!oil || !oil->ActiveInHierarchy() || AlphaOf(Child(oil, "jingyou_drag")) != 1) return;
  HideHint(tool);
  ++num;
  ParticleManager::Instance()->Show(PositionOf(tool->go.Get()), 8);
  SceneObject* fill = Child(tool->showtarget1_.Get(), "jindutiao0");
  auto* bar = fill ? fill->GetComponent<Image>() : nullptr;
  if (!bar) return;
  Ref<DragImage_lv5> keep(tool);
  Ref<LV5> level(lv);
  // Each stroke adds a quarter: the first fills to 0.25 and the fourth to 1. The finish is decided
  // when the bar arrives, so the child sees it full first.
  Tweens::FillAmount(bar, static_cast<float>(num) * 0.25f, 0.1f).SetEase(Ease::Linear).OnComplete(this, [me = this, keep, level] {
    DragImage_lv5* t = keep.Get();
    LV5* l = level.Get();
    // Strokes one to three stop here. isShou keeps a fifth stroke, made before the spot closes,
    // from finishing the step twice.
    if (!t || !l || me->num <= 3 || me->isShou) return;
    me->isShou = true;
    me->XiaoChengGong();
    if (Image* own = me->image.Get()) own->SetEnabled(false);
    Retire(t);
    SetAlpha(t->showtarget1_.Get(), 0);
    Restore(t);
    // The page turns after the oil has faded out, so it doesn't vanish from view halfway.
    Fade(me, l->jingyou.Get(), 0, 0.5f, [level] {
      if (LV5* l2 = level.Get()) {
        SetActive(l2->jingyou.Get(), false);
        NextPage(l2);
      }
    });
    LevelCheck();
  });
}

// Moves the tool's copy to four corners in turn and then calls done. With no copy, done runs at
// once, so the step still completes. The whole rub takes four times the given seconds: 2 seconds
// for 0.5, and 1.2 seconds for 0.3.
void DropImage_lv5::FourCornerRub(DragImage_lv5* tool, float seconds, std::function<void()> done) {
  Transform* copy = CopyOf(tool);
  if (!copy) {
    done();
    return;
  }
  LV5* lv = LV5::instance.Get();
  std::string sound = lv ? lv->yaogaoSound : std::string("6梳头发");
  const Vec3 corners[] = {{-7, -118, 0}, {-7, -290, 0}, {167, -118, 0}, {167, -290, 0}};
  Sequence s = Tweens::NewSequence();
  for (int i = 0; i < 4; ++i) {
    s.Append(Tweens::LocalMove(copy, corners[i], seconds));
    // The sound plays on reaching the first three corners; at the fourth, done takes over.
    if (i < 3) s.AppendCallback([sound] { MyPlaySound::Play(sound); }, this);
  }
  s.AppendCallback(std::move(done), this);
  s.SetTarget(this);
}

void DropImage_lv5::SkinCream(LV5* lv, DragImage_lv5* tool) {
  if (!tool->Enabled()) return;
  // The spot closes before the rub starts, as the pointer may leave and enter again during the two
  // seconds it takes.
  SetHitTestable(GetObject(), false);
  HideHint(tool);
  Retire(tool);
  // The copy's first child is shown for the length of the rub and hidden again in the callback.
  if (Transform* copy = CopyOf(tool); copy && copy->ChildCount() > 0) copy->GetChild(0)->GetObject()->SetActive(true);
  Ref<DragImage_lv5> keep(tool);
  Ref<LV5> level(lv);
  // FourCornerRub runs it now or bound to this.
  FourCornerRub(tool, 0.5f, [me = this, keep, level] {
    DragImage_lv5* t = keep.Get();
    if (!t) return;
    if (Transform* copy = CopyOf(t)) {
      if (copy->ChildCount() > 0) copy->GetChild(0)->GetObject()->SetActive(false);
      copy->GetObject()->SetActive(false);
    }
    SetGroup(t->GetObject(), 1, true);
    // The cream fades in on the spot first. Once it is fully there, it fades out together with the
    // marks beside it, and the level check follows as those fades start.
    Fade(me, me->GetObject(), 1, 0.5f, [m = me, level] {
      LV5* l = level.Get();
      if (!l) return;
      Sparkle(l, m->GetTransform()->Position(), 10);
      Fade(m, m->GetObject(), 0, 0.5f);
      if (SceneObject* marks = Sibling(m->GetObject(), "neiyihenji"))
        Fade(m, marks, 0, 0.5f);
      else
        Log::Warning("LV5: the skin cream spot has no \"neiyihenji\" beside it");
      LevelCheck();
    });
  });
}

void DropImage_lv5::AromaticOil(LV5*, DragImage_lv5* tool) {
  if (!tool->Enabled()) return;
  SetHitTestable(GetObject(), false);
  HideHint(tool);
  Retire(tool);
  Ref<DragImage_lv5> keep(tool);
  // The same rub as the skin cream at a quicker pace. Afterwards the spot fades in and stays
  // visible.
  FourCornerRub(tool, 0.3f, [me = this, keep] {
    if (DragImage_lv5* t = keep.Get()) Restore(t);
    Fade(me, me->GetObject(), 1, 0.5f);
    LevelCheck();
  });
}

// --- aroma lamp ---------------------------------------------------------------------------------

void DropImage_lv5::AromaLamp(LV5* lv, DragImage_lv5* tool) {
  // The lamp is placed once per level; the flag is set below before the popup opens, so entering
  // again while it opens has no effect.
  if (lv->isXiangXun) return;
  SetActive(tool->showtarget1_game.Get(), false);
  // The hand showed where the lamp goes; it is there now.
  HideHint(tool);
  SetHitTestable(GetObject(), false);
  SetActive(tool->go.Get(), false);
  Retire(tool);
  SetGroup(tool->GetObject(), 1, true);
  lv->isXiangXun = true;
  Show(lv->mask.Get());
  Ref<LV5> level(lv);
  Ref<DropImage_lv5> self(this);
  // The popup opens in stages: first the popup, then the frame with a recipe drawn by ShowRand,
  // then the two images beside the frame. The lid starts to move at the same time as the frame
  // opens.
  Show(lv->xiangxuntanchukuang.Get(), [level, self] {
    LV5* l = level.Get();
    DropImage_lv5* me = self.Get();
    if (!l || !me) return;
    SceneObject* frame = l->xiangxuntanchukuang_kuang.Get();
    if (auto* recipe = frame ? frame->GetComponent<KuangRand>() : nullptr) recipe->ShowRand();
    Ref<SceneObject> frameRef(frame);
    Show(frame, [frameRef] {
      Show(Sibling(frameRef.Get(), "Image (1)"));
      Show(Sibling(frameRef.Get(), "Image"));
    });
    SceneObject* lamp = l->xiangxundeng.Get();
    SceneObject* lid = Child(lamp, "gaizi");
    SceneObject* open = Child(lamp, "gaizi (1)");
    if (!lid || !open) {
      Log::Warning("LV5: the aroma lamp has no lid to open");
      return;
    }
    Vec3 to = open->GetTransform()->Position();
    Sequence s = Tweens::NewSequence();
    // The lid goes sideways first and then vertically. Closing it in ShowXiangxundeng runs the two
    // moves in the opposite order, towards "gaizi (2)".
    s.Append(Tweens::MoveX(lid->GetTransform(), to.x, 0.5f));
    s.Append(Tweens::MoveY(lid->GetTransform(), to.y, 0.5f));
    s.SetTarget(me);
  });
}

void DropImage_lv5::ShowXiangxundeng(int n) {
  Log::Info(std::to_string(n));
  LV5* lv = LV5::instance.Get();
  auto* tool = lv && lv->go ? lv->go->GetComponent<DragImage_lv5>() : nullptr;
  // Being enabled means it is this flower's turn. The callback below enables the following flower
  // when the present one has been added.
  if (!lv || !tool || !tool->Enabled()) return;
  Retire(tool);
  Transform* copy = CopyOf(tool);
  SceneObject* lamp = lv->xiangxundeng.Get();
  if (!copy || !lamp) return;
  Ref<LV5> level(lv);
  Ref<DragImage_lv5> keep(tool);
  Ref<DropImage_lv5> self(this);
  // Taken before the animation, as the place the copy returns to after pouring.
  const Vec3 toolAt = tool->GetTransform()->Position();
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::Move(copy, lamp->GetTransform()->Position(), 0.3f));
  s.AppendCallback(
      [keep, level, n, self] {
        DragImage_lv5* t = keep.Get();
        LV5* l = level.Get();
        if (!t || !l) return;
        ParticleManager::Instance()->Show(PositionOf(t->go.Get()) + Vec3{-0.5f, 0, 0}, 5);
        // Flowers count from 1 and the lamp's children from 0, so flower 3 fades in "hua/hua2".
        Fade(self.Get(), Child(l->xiangxundeng.Get(), "hua/hua" + std::to_string(n - 1)), 1, 0.5f);
      },
      this);
  s.Append(Tweens::LocalRotate(copy, {0, 0, 50}, 0.5f));
  s.AppendCallback(
      [me = this, level] {
        if (LV5* l = level.Get()) Sparkle(l, me->GetTransform()->Position() + Vec3{0, 0.5f, 0}, 2);
      },
      this);
  s.Append(Tweens::LocalRotate(copy, {0, 0, 0}, 0.5f));
  // Joined to the rotation before it, so the copy turns upright while it travels back.
  s.Join(Tweens::Move(copy, toolAt, 0.5f));
  s.AppendCallback(
      [keep, level, self] {
        DragImage_lv5* t = keep.Get();
        LV5* l = level.Get();
        if (!t || !l) return;
        SetImageEnabled(t->yz.Get(), true);
        SceneObject* me = t->GetObject();
        // The recipe is num1, num2, num3. With 3, 1 and 5, adding flower 3 enables flower 1,
        // adding 1 enables 5, and 5 enables nothing but shuts the lid.
        DragImage_lv5* next = nullptr;
        if (DragImage_lv5* f = FlowerOf(l, l->num1); f && f->GetObject() == me) next = FlowerOf(l, l->num2);
        else if (DragImage_lv5* f2 = FlowerOf(l, l->num2); f2 && f2->GetObject() == me) next = FlowerOf(l, l->num3);
        if (next) next->SetEnabled(true);
        DragImage_lv5* last = FlowerOf(l, l->num3);
        if (last && last->GetObject() == me) {
          SceneObject* shutLamp = l->xiangxundeng.Get();
          SceneObject* lid = Child(shutLamp, "gaizi");
          SceneObject* shut = Child(shutLamp, "gaizi (2)");
          if (lid && shut) {
            Vec3 to = shut->GetTransform()->Position();
            Sequence close = Tweens::NewSequence();
            // Vertical first, then sideways. The matches appear only after both moves, so the lamp
            // can't be lit while it is open.
            close.Append(Tweens::MoveY(lid->GetTransform(), to.y, 0.5f));
            close.Append(Tweens::MoveX(lid->GetTransform(), to.x, 0.5f));
            close.AppendCallback(
                [level] {
                  LV5* l2 = level.Get();
                  if (!l2) return;
                  SceneObject* popup = l2->xiangxuntanchukuang.Get();
                  Show(Child(popup, "huochai"));
                  SetActive(Child(popup, "huochai/huochai0/huo"), true);
                  SetActive(Child(l2->xiangxundeng.Get(), "di"), false);
                },
                self.Get());
            close.SetTarget(self.Get());
          }
        }
        SetAlpha(t->go.Get(), 0);
        SetGroup(me, 1, true);
      },
      this);
  s.SetTarget(this);
}

void DropImage_lv5::Match(LV5* lv, DragImage_lv5* tool) {
  if (!tool->Enabled()) return;
  MyPlaySound::Play(lv->shua);
  SceneObject* popup = lv->xiangxuntanchukuang.Get();
  SetActive(Child(popup, "huochai/huochai0"), false);
  Retire(tool);
  // The match's copy is destroyed instead of hidden, so there is nothing left to restore after
  // this step.
  if (SceneObject* copy = tool->go.Get()) Destroy(copy);
  SetHitTestable(GetObject(), false);
  HideHint(tool);
  SceneObject* lamp = lv->xiangxundeng.Get();
  SetActive(Child(lamp, "lazhu/lazhu0"), true);
  MyPlaySound::Play(lv->xiangxun);
  if (lamp && lamp->GetTransform()->ChildCount() > 0)
    ParticleManager::Instance()->Show(lamp->GetTransform()->GetChild(0)->Position(), 6);
  Ref<LV5> level(lv);
  // The lit lamp stays in view for two seconds before the popup closes.
  Tweens::NewSequence().AppendInterval(2).AppendCallback(
      [level] {
        LV5* l = level.Get();
        if (!l) return;
        Hide(l->mask.Get());
        Show(l->xiangxundengfushiyu.Get());
        MyPlaySound::Play(l->xiaochenggong);
        ParticleManager::Instance()->Show(l->GetTransform()->Position(), 2);
        // The flame is put out and the page turned when the popup has finished hiding, so neither
        // change shows inside it.
        Hide(l->xiangxuntanchukuang.Get(), [level] {
          LV5* l2 = level.Get();
          if (!l2) return;
          SetActive(Child(l2->xiangxundeng.Get(), "lazhu/lazhu0"), false);
          NextPage(l2);
        });
        LevelCheck();
      },
      this).SetTarget(this);
}

// --- acne care ----------------------------------------------------------------------------------

void DropImage_lv5::Magnifier(LV5* lv, DragImage_lv5* tool) {
  isFangdajing = true;
  // Parks the three care tools at x 5. Each one later slides to 0 when its turn comes and on to -5
  // when it is done, so the popup offers one tool at a time.
  for (SceneObject* o : {lv->fencizhen.Get(), lv->mianbang.Get(), lv->yaogao.Get()}) PlaceAtX(o, 5);
  SceneObject* popup = lv->doudoutanchukuang.Get();
  SetCollider(Child(popup, "doudou"), false);
  Restore(tool);
  Show(lv->mask.Get());
  Ref<LV5> level(lv);
  Ref<DropImage_lv5> self(this);
  Ref<DragImage_lv5> keep(tool);
  Show(popup, [level, self, keep] {
    LV5* l = level.Get();
    if (!l) return;
    // Switched off again after the popup has opened. The collider has to stay off until Ointment
    // turns it on for the rub.
    SetCollider(Child(l->doudoutanchukuang.Get(), "doudou"), false);
    MoveX(l->fencizhen.Get(), 0, 0.5f);
    if (DropImage_lv5* me = self.Get()) me->GetObject()->SetActive(false);
    SceneObject* spots = l->doudouchuli.Get();
    for (int i = 0; i < 3; ++i) {
      // One spot still active means the magnifier is needed again, so it is kept. It retires when
      // all three are gone.
      SceneObject* s = Child(spots, "doudou/doudou/doudou" + std::to_string(i));
      if (s && s->ActiveSelf()) return;
    }
    if (DragImage_lv5* t = keep.Get()) Retire(t);
    LevelCheck();
  });
  const std::string& spot = GetObject()->Name();
  SceneObject* arrows = Sibling(lv->doudouchuli.Get(), "jiantou");
  static const char* const kArrows[] = {"jiantou", "jiantou1", "jiantou2"};
  for (int i = 0; i < 3; ++i) {
    // The spot named "doudou1_drop" switches off "doudou1" and the arrow "jiantou1". These are the
    // same objects the popup's callback looks through for spots that remain.
    if (spot != "doudou" + std::to_string(i) + "_drop") continue;
    SetActive(Child(lv->doudouchuli.Get(), "doudou/doudou/doudou" + std::to_string(i)), false);
    SetActive(Child(arrows, kArrows[i]), false);
  }
}

void DropImage_lv5::Needle(LV5* lv, DragImage_lv5* tool) {
  SetHitTestable(GetObject(), false);
  MyPlaySound::Play(lv->nvsheng_ouch);
  HideHint(tool);
  // Restored without being retired, as the needle is needed again for the next spot.
  Restore(tool);
  SceneObject* popup = lv->doudoutanchukuang.Get();
  SceneObject* broken = Child(popup, "cipo");
  SceneObject* popped = Child(popup, "zhakai");
  SceneObject* bar = Child(popup, "jindutiao");
  Ref<LV5> level(lv);
  // One fade starts the next: the broken skin appears, then the popped spot, and only then do
  // needle and swab change places and the progress bar show.
  Fade(this, broken, 1, 0.3f, [me = this, level, popped, bar] {
    Fade(me, popped, 1, 0.3f, [m = me, level, bar] {
      LV5* l = level.Get();
      if (!l) return;
      MoveX(l->fencizhen.Get(), -5, 0.5f);
      MoveX(l->mianbang.Get(), 0, 0.5f);
      Fade(m, bar, 1, 0.5f);
    });
  });
}

void DropImage_lv5::Swab(LV5* lv, DragImage_lv5* tool) {
  MyPlaySound::Play(lv->shua);
  SceneObject* popup = lv->doudoutanchukuang.Get();
  if (SceneObject* blob = Child(popup, "yaogao/yaogaojichu")) {
    SetAlpha(blob, 1);
    // Shrunk to nothing but fully opaque, so that Ointment can make the blob grow into view by
    // scale alone.
    blob->GetTransform()->SetLocalScale({0, 0, 0});
  }
  HideHint(tool);
  ++num;
  SetAlpha(Child(popup, "cipo"), 0);
  // On the second stroke the step is 0.5: the bar is half full, the redness at 0.5 and the popped
  // spot down to 0.5. The fourth stroke brings them to 1, 1 and 0.
  const float step = 0.25f * static_cast<float>(num);
  Fill(Child(popup, "jindutiao/jindutiao0"), step, 0.1f);
  if (SceneObject* red = Child(popup, "hongyin"))
    Tweens::Fade(red->GetOrAddComponent<CanvasGroup>(), step, 0.1f).SetEase(Ease::Linear);
  SceneObject* popped = Child(popup, "zhakai");
  if (!popped) return;
  Ref<DragImage_lv5> keep(tool);
  Ref<LV5> level(lv);
  Tweens::Fade(popped->GetOrAddComponent<CanvasGroup>(), 1 - step, 0.1f)
      .SetEase(Ease::Linear)
      .OnComplete(this, [me = this, keep, level] {
        LV5* l = level.Get();
        // The fourth stroke closes this spot, then swaps the swab for the ointment.
        if (!l || me->num <= 3) return;
        SetHitTestable(me->GetObject(), false);
        MyPlaySound::Play(l->xiaochenggong);
        if (DragImage_lv5* t = keep.Get()) Restore(t);
        Fade(me, Child(l->doudoutanchukuang.Get(), "jindutiao"), 0, 0.1f);
        MoveX(l->mianbang.Get(), -5, 0.5f);
        MoveX(l->yaogao.Get(), 0, 0.5f);
      });
}

void DropImage_lv5::Ointment(LV5* lv, DragImage_lv5* tool) {
  if (!tool->Enabled()) return;
  // Once on, the ointment waits for its rub (the spot takes rubs meanwhile): a second carry would
  // count a spot twice, and the page would turn a spot early or never.
  SceneObject* pending = Child(lv->doudoutanchukuang.Get(), "doudou");
  if (auto* c = pending ? pending->GetComponent<Collider2D>() : nullptr; c && c->Enabled()) return;
  ++lv->yaogao_num;
  SetHitTestable(GetObject(), false);
  num = 0;
  // Disabled just for the length of the animation, so it can't be applied twice at once. The
  // callback enables it again for the next spot.
  Retire(tool);
  HideHint(tool);
  Transform* copy = CopyOf(tool);
  Ref<DragImage_lv5> keep(tool);
  Ref<LV5> level(lv);
  // Run now, or by the sequence bound to this.
  auto done = [me = this, keep, level] {
    LV5* l = level.Get();
    DragImage_lv5* t = keep.Get();
    if (!l || !t) return;
    Restore(t);
    t->SetEnabled(true);
    MoveX(l->yaogao.Get(), -5, 0.5f);
    SetHitTestable(me->GetObject(), false);
    SceneObject* popup = l->doudoutanchukuang.Get();
    // The bar starts from empty again, because it now measures the rub that follows.
    Fill(Child(popup, "jindutiao/jindutiao0"), 0, 0);
    Fade(me, Child(popup, "jindutiao"), 1, 0.5f);
    SetActive(Child(popup, "jiantou_ws"), true);
    SceneObject* spot = Child(popup, "doudou");
    // From here on the ointment is refused by the collider check above until this collider is off
    // again.
    SetCollider(spot, true);
    if (auto* rub = spot ? spot->GetComponent<Piont>() : nullptr) rub->Rearm();
  };
  if (!copy) {
    done();
    return;
  }
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::LocalMove(copy, {135, 16, 0}, 0.2f));
  s.AppendCallback(
      [level] {
        if (LV5* l = level.Get()) MyPlaySound::Play(l->yaogaoSound);
      },
      this);
  // Grows the blob from the zero scale that Swab left it with.
  if (SceneObject* blob = Child(lv->doudoutanchukuang.Get(), "yaogao/yaogaojichu"))
    s.Append(Tweens::Scale(blob->GetTransform(), 1, 0.5f));
  s.AppendCallback(done, this);
  s.SetTarget(this);
}

// --- sauna stones -------------------------------------------------------------------------------

void DropImage_lv5::Stone(LV5* lv, DragImage_lv5* tool) {
  MyPlaySound::Play(lv->sangnaishi);
  SetHitTestable(GetObject(), false);
  Fade(this, GetObject(), 0, 0.5f);
  // Spots and stones are paired by their order among their siblings: the spot at index 3 lays the
  // stone at index 3. Reordering one side without the other would lay the wrong stones.
  const int index = GetTransform()->SiblingIndex();
  Log::Info(Cat(index, "**", GetObject()->Name()));
  Transform* stones = lv->shitou ? lv->shitou->GetTransform() : nullptr;
  if (!stones || index >= stones->ChildCount()) {
    Log::Warning(Cat("LV5: no stone ", index, " to lay"));
    return;
  }
  Ref<LV5> level(lv);
  Ref<DragImage_lv5> keep(tool);
  Fade(this, stones->GetChild(index)->GetObject(), 1, 0.5f, [level, keep] {
    LV5* l = level.Get();
    // Several stones can be fading in at once, and each one ends here. The flag lets the first
    // that finds the set complete finish the step.
    if (!l || l->isShiTou || !l->shitou) return;
    Transform* all = l->shitou->GetTransform();
    int laid = 0;
    // Counts stones with any visible alpha, including those still fading in. Seven leave the step
    // open and eight complete it.
    for (int i = 0; i < all->ChildCount(); ++i)
      if (AlphaOf(all->GetChild(i)->GetObject()) != 0) ++laid;
    if (laid != 8) return;
    l->isShiTou = true;
    if (DragImage_lv5* t = keep.Get()) {
      Retire(t);
      Restore(t);
    }
    auto* clock = l->shizhong ? l->shizhong->GetComponent<ClockCtrl>() : nullptr;
    // Hides the clock and opens the markers for the next step. It is handed to the clock, or run
    // right away when there is no clock, so the level can go on in both cases.
    auto after = [level] {
      LV5* l2 = level.Get();
      if (!l2) return;
      Hide(l2->shizhong.Get());
      if (SceneObject* markers = l2->shitou_biaozhudian.Get()) {
        Fade(l2, markers, 1, 0.5f);
        SetHitTestable(markers, true);
      }
    };
    if (clock)
      clock->Play(after);
    else
      after();
  });
}

void DropImage_lv5::Register() {
  using C = DropImage_lv5;
  TypeRegistry::Get()
      .ComponentType<C>("DropImage_lv5")
      .Field("num", &C::num)
      .Field("isFangdajing", &C::isFangdajing)
      .Field("isShou", &C::isShou)
      .Field("isTime", &C::isTime)
      .Field("time", &C::time)
      .Method("XiaoChengGong", &C::XiaoChengGong);
}
