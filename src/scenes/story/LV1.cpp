/*
 * Runs a letter-making level as a chain of stages: choose a paper, decorate it, pick a colour,
 * sign, choose an envelope, fold, seal, and open the closing scene. OnFirstFrame connects the
 * buttons and finish events; from then on the player's taps drive the order. A confirming method
 * typically hides its own stage and hands the next one to ShowJinDu as a callback. isClick is the
 * lock they share: it is set on confirmation and cleared once the next stage can take input. The
 * chosen indices are kept on the level, so later stages can find the same envelope and seal again.
 */
#include "src/scenes/story/LV1.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/Globe.h"
#include "src/core/MyPlaySound.h"
#include "src/core/Texture2DSL.h"
#include "src/core/presentation/screens/BlackViewTransition.h"
#include "src/core/presentation/effects/HuangGuanJinDu.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/BrushChangeImage.h"
#include "src/dressup/HuaBiGame.h"
#include "src/dressup/TipEnable.h"
#include "src/dressup/TipQuanBtn.h"
#include "src/interaction/tracing/ArrowOrbitBtn.h"
#include "src/scenes/SceneChangeCtrl.h"
#include "src/scenes/story/StoryLevel.h"
#include "src/scenes/story/DragImage.h"

namespace {

using story::Hide;
using story::Show;
// Gives null for a missing object, a root object, or a parent without a ViewItemDisplay. Callers
// pass the result straight on to ShowThrough or HideThrough.
ViewItemDisplay* ParentDisplayOf(SceneObject* o) {
  Transform* parent = o ? o->GetTransform()->Parent() : nullptr;
  return parent ? parent->GetObject()->GetComponent<ViewItemDisplay>() : nullptr;
}
using story::HideThrough;
using story::ShowThrough;

void SetActive(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}
// Switches pointer input for an object and what lies under it without changing how it looks,
// adding the CanvasGroup if needed.
void SetRays(SceneObject* o, bool on) {
  if (o) o->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = on;
}
// An object without a CanvasGroup counts as fully visible, and so does a null one.
float AlphaOf(SceneObject* o) {
  auto* g = o ? o->GetComponent<CanvasGroup>() : nullptr;
  return g ? g->Alpha() : 1;
}
// Returns null for a null object or an index out of range, which lets calls be nested, as in
// ChosenEnvelope, without a check at each level.
SceneObject* ChildOf(SceneObject* o, int index) {
  if (!o || index < 0 || index >= o->GetTransform()->ChildCount()) return nullptr;
  return o->GetTransform()->GetChild(index)->GetObject();
}
SceneObject* Path(SceneObject* o, std::string_view path) {
  Transform* t = o ? o->GetTransform()->Find(path) : nullptr;
  return t ? t->GetObject() : nullptr;
}

}  // namespace

void LV1::OnCreated() {
  instance.Reset(this);
  SetLive(this, this);
}

// The action must run even when there is no crown, because callers set isClick beforehand and
// clear it inside the action or in what it starts. Dropping it would leave the stage locked.
void LV1::ShowJinDu(std::function<void()> action) {
  if (HuangGuanJinDu* crown = HuangGuanJinDu::instance()) {
    crown->ShowJinDuTiao(std::move(action));
  } else if (action) {
    action();
  }
}

// Remembers the decoration placed last; CloseFrame later works from this reference.
void LV1::DecorationPlaced(SceneObject* part) {
  SetActive(zhuangshiguanbi.Get(), true);
  zhuangshi_go.Reset(part);
}

void LV1::Wire(SceneObject* o, std::function<void()> action) { story::WireButton(this, "LV1", o, std::move(action)); }

void LV1::OnFirstFrame() {
  StartRoutine(Introduction(), "Introduction");
  Wire(Path(duihuakuang.Get(), "xiayiguan"), [this] { Next(); });
  // Children 0 to 5 of the chooser are the papers and child 6 is the confirm button, so the child
  // order in the scene matters. The index is captured by value, so each button keeps its own.
  for (int i = 0; i < 6; ++i) Wire(ChildOf(kaizhi_ui.Get(), i), [this, i] { Paper(i); });
  Wire(ChildOf(kaizhi_ui.Get(), 6), [this] { PaperOk(); });
  Wire(zhuangshiguanbi.Get(), [this] { CloseFrame(); });
  Wire(FinishBtn.Get(), [this] { DecorationDone(); });
  if (SceneObject* cards = ziti.Get())
    for (int i = 0; i < cards->GetTransform()->ChildCount(); ++i)
      if (auto* card = cards->GetTransform()->GetChild(i)->GetObject()->GetComponent<BrushChangeImage>())
        card->finEvent.AddListener([this] { ColourShown(); }, this);
  Wire(huabi_duihao.Get(), [this] { ColourOk(); });
  Wire(jiantou.Get(), [this] { Arrow(); });
  Wire(Path(tanchukuang.Get(), "guanbi"), [this] { SignDone(); });
  if (SceneObject* chooser = xinfeng_class1.Get())
    for (int i = 0; i < chooser->GetTransform()->ChildCount(); ++i)
      Wire(ChildOf(chooser, i), [this, i] { Envelope(i); });
  Wire(ok_xinfeng.Get(), [this] { EnvelopeOk(); });
  // The member has the same name as the component type, so the type needs the leading :: here.
  if (SceneObject* arrow = ArrowOrbitBtn.Get())
    if (auto* orbit = arrow->GetComponent<::ArrowOrbitBtn>()) orbit->finishEvent.AddListener([this] { Folded(); }, this);
  if (SceneObject* stickers = fenhkoutiekou_ui.Get())
    for (int i = 0; i < stickers->GetTransform()->ChildCount(); ++i)
      Wire(ChildOf(stickers, i), [this, i] { Sticker(i); });
  Wire(ok.Get(), [this] { SealOk(); });
  Wire(xiayiguan.Get(), [this] { NextLevel(); });
}

// The figure appears after one second and the dialogue frame after two. The button that calls Next
// lies inside that frame and is already connected by then.
Routine LV1::Introduction() {
  co_await Seconds(1);
  Show(ren.Get());
  co_await Seconds(1);
  Show(duihuakuang.Get());
  co_await Seconds(1);
}

// The chooser is activated before it is shown through its parent's display. The black transition
// is optional: without one, the same step runs directly.
void LV1::Next() {
  auto* black = blackView_1 ? blackView_1->GetComponent<BlackViewTransition>() : nullptr;
  auto open = [this] {
    SetActive(kaizhi_ui.Get(), true);
    ShowThrough(kaizhi_ui.Get(), ParentDisplayOf(kaizhi_ui.Get()));
  };
  if (black)
    black->Play(this, nullptr, open);
  else
    open();
}

void LV1::Paper(int index) {
  if (isClick) return;
  MyPlaySound::Play(huanxingzhunag);
  SceneObject* chooser = kaizhi_ui.Get();
  // The chooser takes no input while the new paper fades in, so a second tap can't start a
  // competing fade. Every way out below this line has to turn input back on.
  SetRays(chooser, false);
  SceneObject* confirm = ChildOf(chooser, 6);
  // The confirm button is shown only if it isn't fully visible yet, so changing to another paper
  // doesn't replay its entrance.
  if (confirm && AlphaOf(confirm) != 1) Show(confirm);
  SceneObject* papers = kazhi.Get();
  if (papers)
    for (int i = 0; i < papers->GetTransform()->ChildCount(); ++i) {
      // Clears all papers before one is chosen, so no earlier choice stays visible or catches taps
      // meant for the new one.
      auto* group = ChildOf(papers, i)->GetOrAddComponent<CanvasGroup>();
      group->SetAlpha(0);
      group->blocksRaycasts = false;
    }
  ParticleManager::SmallSuccess(GetTransform()->Position());
  SceneObject* paper = ChildOf(papers, index);
  // With no paper at this index there is no fade to wait for, so input is restored at once.
  if (!paper) {
    SetRays(chooser, true);
    return;
  }
  auto* group = paper->GetOrAddComponent<CanvasGroup>();
  group->blocksRaycasts = true;
  Ref<SceneObject> keep(chooser);
  Tweens::Fade(group, 1, 0.3f).OnComplete(this, [keep] { SetRays(keep.Get(), true); });
}

void LV1::PaperOk() {
  if (isClick) return;
  Hide(ChildOf(kaizhi_ui.Get(), 6));
  isClick = true;
  MyPlaySound::Play(clickSoundName);
  ShowJinDu([self = Ref<LV1>(this)] {
    LV1* lv = self.Get();
    if (!lv) return;
    // The decorating view starts to appear while the chooser is still hiding. The lock is released
    // only after the chooser has gone and is inactive, so no other guarded button acts during the
    // change.
    HideThrough(lv->kaizhi_ui.Get(), ParentDisplayOf(lv->kaizhi_ui.Get()), [self] {
      if (LV1* l = self.Get()) {
        SetActive(l->kaizhi_ui.Get(), false);
        l->isClick = false;
      }
    });
    Show(lv->class1_view.Get());
  });
}

void LV1::CloseFrame() {
  SceneObject* decoration = zhuangshi_go.Get();
  // With no decoration placed there is no frame to close.
  auto* tip = decoration ? decoration->GetComponent<TipEnable>() : nullptr;
  // The link runs from the decoration through its TipEnable to the frame object, whose TipQuanBtn
  // does the closing. A gap anywhere in that chain makes this a quiet no-op.
  SceneObject* frame = tip ? tip->go.Get() : nullptr;
  if (auto* quan = frame ? frame->GetComponent<TipQuanBtn>() : nullptr) quan->_Ok();
}

void LV1::DecorationDone() {
  // Guarded like every stage button, so a double tap moves the crown once.
  if (isClick) return;
  isClick = true;
  // The last decoration's frame is closed first, so it isn't left open when the stage hides.
  CloseFrame();
  ShowJinDu([self = Ref<LV1>(this)] {
    LV1* lv = self.Get();
    if (!lv) return;
    // Two animations run side by side here: the end of the hiding gives zhuomianfushi its input
    // back, and the end of the showing releases the lock.
    Hide(lv->class1_view.Get(), [self] {
      if (LV1* l = self.Get()) SetRays(l->zhuomianfushi.Get(), true);
    });
    Show(lv->huabi.Get(), [self] {
      if (LV1* l = self.Get()) l->isClick = false;
    });
  });
}

// Runs whenever a colour card reports that it has finished, and offers the confirm button.
void LV1::ColourShown() { Show(huabi_duihao.Get()); }

void LV1::ColourOk() {
  if (isClick) return;
  isClick = true;
  Hide(huabi_duihao.Get());
  Hide(huabi.Get());
  ShowJinDu([self = Ref<LV1>(this)] {
    if (LV1* lv = self.Get()) {
      // The arrow is switched on without a fade, so the lock can go in the same step.
      SetActive(lv->jiantou.Get(), true);
      lv->isClick = false;
    }
  });
}

void LV1::Arrow() {
  if (isClick) return;
  isClick = true;
  SetActive(jiantou.Get(), false);
  // currentColorIndex picks the entry under ziti to reveal; an index outside the list reveals
  // nothing, since ChildOf returns null.
  SetActive(ChildOf(Path(tanchukuang.Get(), "ziti"), currentColorIndex), true);
  SetActive(tanchuangMask.Get(), true);
  Show(tanchukuang.Get(), [self = Ref<LV1>(this)] {
    LV1* lv = self.Get();
    if (!lv) return;
    if (SceneObject* hand = lv->xiaoshou.Get()) {
      Transform* t = hand->GetTransform();
      auto* group = hand->GetOrAddComponent<CanvasGroup>();
      // The hand fades in, traces a zigzag in three straight moves and fades out, which takes 0.1
      // + 3 × 0.3 + 0.1 = 1.1 seconds. The pen starts and the lock is released without waiting for
      // it.
      Tweens::NewSequence()
          .Append(Tweens::Fade(group, 1, 0.1f))
          .Append(Tweens::LocalMove(t, {-242, -335, 0}, 0.3f).SetEase(Ease::Linear))
          .Append(Tweens::LocalMove(t, {-56, -238, 0}, 0.3f).SetEase(Ease::Linear))
          .Append(Tweens::LocalMove(t, {107, -339, 0}, 0.3f).SetEase(Ease::Linear))
          .Append(Tweens::Fade(group, 0, 0.1f))
          .SetTarget(lv);
    }
    if (auto* pen = lv->huabiqianming ? lv->huabiqianming->GetComponent<HuaBiGame>() : nullptr) {
      // The signature is written in the colour of the chosen card.
      pen->SelectColor(lv->currentColorIndex);
      pen->Play();
    }
    lv->isClick = false;
  });
}

void LV1::SignDone() {
  if (isClick) return;
  SceneObject* canvas = Path(tanchukuang.Get(), "画布Mask/画布");
  // The canvas collider goes off before the progress step, not after it, so the canvas gets no
  // more collider hits while it waits to be saved.
  if (auto* collider = canvas ? canvas->GetComponent<Collider2D>() : nullptr) collider->SetEnabled(false);
  Hide(Path(tanchukuang.Get(), "guanbi"));
  isClick = true;
  ShowJinDu([self = Ref<LV1>(this)] {
    LV1* lv = self.Get();
    if (!lv) return;
    SetActive(lv->huabiqianming.Get(), false);
    SceneObject* paper = Path(lv->tanchukuang.Get(), "画布Mask/画布");
    // The canvas is saved while its popup is still up and before texture_load is switched on. Keep
    // this order, so that whatever follows comes after the saved picture.
    if (auto* saver = paper ? paper->GetComponent<Texture2DSL>() : nullptr) saver->SaveTexture();
    SetActive(lv->texture_load.Get(), true);
    SetActive(lv->tanchuangMask.Get(), false);
    Hide(lv->tanchukuang.Get());
    SetActive(lv->xinfeng_class1.Get(), true);
    ShowThrough(lv->xinfeng_class1.Get(), ParentDisplayOf(lv->xinfeng_class1.Get()));
    lv->isClick = false;
  });
}

// The envelopes are the children of xinfeng's first child. The result is looked up from the index
// on every call and is null if there is no such child.
SceneObject* LV1::ChosenEnvelope() const { return ChildOf(ChildOf(xinfeng.Get(), 0), currentXinFengIndex); }

void LV1::Envelope(int index) {
  if (isClick) return;
  MyPlaySound::Play(clickSoundName);
  currentXinFengIndex = index;
  SceneObject* envelope = ChosenEnvelope();
  if (!envelope) return;
  // Zero alpha marks the first choice: the whole group fades in with its envelope already active,
  // and the confirm button follows. Later choices only swap: after envelope 1, picking 3 turns 1
  // off and 3 on, and picking 3 again changes nothing.
  if (AlphaOf(xinfeng.Get()) == 0) {
    envelope->SetActive(true);
    oldXinFeng.Reset(envelope);
    Show(xinfeng.Get(), [self = Ref<LV1>(this)] {
      if (LV1* lv = self.Get()) Show(lv->ok_xinfeng.Get());
    });
  } else if (envelope != oldXinFeng.Get()) {
    SetActive(oldXinFeng.Get(), false);
    envelope->SetActive(true);
    oldXinFeng.Reset(envelope);
  }
}

void LV1::EnvelopeOk() {
  if (isClick) return;
  // This lock outlasts the method: it holds through the folding and is released in Folded, once
  // the stickers are shown.
  isClick = true;
  SetRays(xinfeng_class1.Get(), false);
  HideThrough(xinfeng_class1.Get(), ParentDisplayOf(xinfeng_class1.Get()), [self = Ref<LV1>(this)] {
    if (LV1* lv = self.Get()) {
      SetActive(lv->xinfeng_class1.Get(), false);
      SetActive(lv->ok_xinfeng.Get(), false);
    }
  });
  // Starts the folding step, whose finish event was connected to Folded in OnFirstFrame.
  if (auto* orbit = ArrowOrbitBtn ? ArrowOrbitBtn->GetComponent<::ArrowOrbitBtn>() : nullptr) orbit->Play();
}

void LV1::Folded() {
  ShowJinDu([self = Ref<LV1>(this)] {
    LV1* lv = self.Get();
    if (!lv) return;
    SceneObject* papers = lv->kazhiall.Get();
    SetRays(papers, false);
    SceneObject* envelope = lv->ChosenEnvelope();
    SceneObject* folded = ChildOf(envelope, 1);
    if (folded) ParticleManager::Instance()->Show(folded->GetTransform()->Position(), 13);
    if (papers) {
      // The envelope's children 1 and 2 change places only when the half-second fade of the papers
      // is over, so the swap doesn't show beneath papers that are still visible.
      Tweens::Fade(papers->GetOrAddComponent<CanvasGroup>(), 0, 0.5f).OnComplete(lv, [lv] {
        SceneObject* e = lv->ChosenEnvelope();
        SetActive(ChildOf(e, 1), true);
        SetActive(ChildOf(e, 2), false);
      });
    }
    SetActive(lv->fenhkoutiekou_ui.Get(), true);
    ShowThrough(lv->fenhkoutiekou_ui.Get(), ParentDisplayOf(lv->fenhkoutiekou_ui.Get()), [self] {
      if (LV1* l = self.Get()) l->isClick = false;
    });
  });
}

void LV1::Sticker(int index) {
  MyPlaySound::Play(clickSoundName);
  currentZhuangShiIndex = index;
  // The seals are the children of xinfeng's second child and match the sticker buttons by index.
  // Tapping sticker 2 of four turns seal 2 on and 0, 1 and 3 off, so one seal at most is active.
  // The success effects play only if a seal with that index exists.
  SceneObject* seals = ChildOf(xinfeng.Get(), 1);
  if (seals)
    for (int i = 0; i < seals->GetTransform()->ChildCount(); ++i) {
      SceneObject* seal = ChildOf(seals, i);
      if (i == index) {
        seal->SetActive(true);
        ParticleManager::Success(GetTransform()->Position());
        MyPlaySound::Play("换装小件");
      } else {
        seal->SetActive(false);
      }
    }
  Show(ok.Get());
}

void LV1::SealOk() {
  if (isClick) return;
  Hide(ok.Get());
  // Unlike the earlier confirmations, this one doesn't release the lock, so the guarded buttons of
  // past stages stay without effect during the closing scene.
  isClick = true;
  MyPlaySound::Play(tongguan);
  ShowJinDu([self = Ref<LV1>(this)] {
    LV1* lv = self.Get();
    if (!lv) return;
    // Run now, or by the black bound to the level.
    auto close = [l = lv, self] {
      SceneObject* scene = l->xinfeng_litichangjing.Get();
      // The closing scene keeps its envelopes under child 0 and its seals under child 1, in the
      // same order as the choosers. Envelope 1 with seal 3 therefore activates child 1 of the
      // first group and child 3 of the second.
      SetActive(ChildOf(ChildOf(scene, 0), l->currentXinFengIndex), true);
      SetActive(ChildOf(ChildOf(scene, 1), l->currentZhuangShiIndex), true);
      Show(scene, [self] {
        LV1* done = self.Get();
        if (!done) return;
        SceneObject* letter = done->xinfeng_litichangjing.Get();
        // Dragging and the moving hand come on only when the scene has finished appearing, so the
        // letter can't be pulled about during its entrance.
        if (auto* drag = letter ? letter->GetComponent<DragImage>() : nullptr) drag->SetEnabled(true);
        SetActive(done->xiaoshoumove.Get(), true);
      });
    };
    auto* black = lv->blackView_2 ? lv->blackView_2->GetComponent<BlackViewTransition>() : nullptr;
    if (black)
      black->Play(lv, nullptr, close);
    else
      close();
  });
}

void LV1::NextLevel() {
  ParticleManager::Instance()->Show(GetTransform()->Position(), 0);
  MyPlaySound::Play(tongguan);
  MyPlaySound::Play(clickSoundName);
  // The level number is written before the change is scheduled, so it already reads 2 when ToMap
  // runs a second later.
  Globe::LV_Num() = 2;
  story::ChangeLater(this, "ToMap", 1);
}

void LV1::ToMap() {
  story::ChangeNow();
  // Needs a SceneChangeCtrl on the level's own object; without one the map isn't opened.
  if (auto* change = GetObject()->GetComponent<SceneChangeCtrl>()) change->ToMap();
}

void LV1::Register() {
  using C = LV1;
  // The names are plain text that the compiler can't check against their uses. ToMap, for one, is
  // also passed as a string by NextLevel, so a rename has to cover both places.
  TypeRegistry::Get()
      .ComponentType<C>("LV1")
      .Field("clickSoundName", &C::clickSoundName)
      .Field("xiaochenggong", &C::xiaochenggong)
      .Field("tongguan", &C::tongguan)
      .Field("huanxingzhunag", &C::huanxingzhunag)
      .Field("kaixin", &C::kaixin)
      .Field("isfinish", &C::isfinish)
      .Field("currentColorIndex", &C::currentColorIndex)
      .Field("currentXinFengIndex", &C::currentXinFengIndex)
      .Field("currentZhuangShiIndex", &C::currentZhuangShiIndex)
      .Field("zhuangshi_go", &C::zhuangshi_go)
      .Field("go", &C::go)
      .Field("finEvent", &C::finEvent)
      .Field("ren", &C::ren)
      .Field("duihuakuang", &C::duihuakuang)
      .Field("blackView_1", &C::blackView_1)
      .Field("blackView_2", &C::blackView_2)
      .Field("kaizhi_ui", &C::kaizhi_ui)
      .Field("kazhi", &C::kazhi)
      .Field("class1_view", &C::class1_view)
      .Field("zhuangshiguanbi", &C::zhuangshiguanbi)
      .Field("FinishBtn", &C::FinishBtn)
      .Field("zhuomianfushi", &C::zhuomianfushi)
      .Field("huabi", &C::huabi)
      .Field("ziti", &C::ziti)
      .Field("huabi_duihao", &C::huabi_duihao)
      .Field("jiantou", &C::jiantou)
      .Field("tanchukuang", &C::tanchukuang)
      .Field("tanchuangMask", &C::tanchuangMask)
      .Field("huabiqianming", &C::huabiqianming)
      .Field("xiaoshou", &C::xiaoshou)
      .Field("texture_load", &C::texture_load)
      .Field("xinfeng_class1", &C::xinfeng_class1)
      .Field("xinfeng", &C::xinfeng)
      .Field("ok_xinfeng", &C::ok_xinfeng)
      .Field("ArrowOrbitBtn", &C::ArrowOrbitBtn)
      .Field("kazhiall", &C::kazhiall)
      .Field("fenhkoutiekou_ui", &C::fenhkoutiekou_ui)
      .Field("ok", &C::ok)
      .Field("xinfeng_litichangjing", &C::xinfeng_litichangjing)
      .Field("xinge", &C::xinge)
      .Field("xiaoshoumove", &C::xiaoshoumove)
      .Field("xiayiguan", &C::xiayiguan)
      .Method("ToMap", &C::ToMap)
      .Method("Play", &C::Play)
      .Method("Finish", &C::Finish);
}
