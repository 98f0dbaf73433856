/*
 * Helpers that take a missing object without a check by the caller: lookups give null, reads give
 * a neutral value and actions do nothing or log. Calls can therefore be nested, as NextPage does
 * by feeding a field straight into Child.
 */
#pragma once
// What level 5's spa pieces share: looking up named children, showing through displays, fades.
#include <functional>
#include <string_view>

#include "engine/tween/Tween.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/EngineUse.h"
#include "src/core/presentation/widgets/ScrollRectTable.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/scenes/story/LV5.h"
#include "src/scenes/story/StoryLevel.h"

namespace spa {

inline SceneObject* Child(SceneObject* o, std::string_view path) {
  Transform* t = o ? o->GetTransform()->Find(path) : nullptr;
  return t ? t->GetObject() : nullptr;
}

inline SceneObject* Sibling(SceneObject* o, std::string_view name) {
  Transform* parent = o ? o->GetTransform()->Parent() : nullptr;
  Transform* t = parent ? parent->Find(name) : nullptr;
  return t ? t->GetObject() : nullptr;
}

inline Vec3 PositionOf(SceneObject* o) { return o ? o->GetTransform()->Position() : Vec3{}; }

// Without a CanvasGroup nothing fades the object, so it reads as 1, fully opaque.
inline float AlphaOf(SceneObject* o) {
  auto* g = o ? o->GetComponent<CanvasGroup>() : nullptr;
  return g ? g->Alpha() : 1;
}

using story::Hide;
using story::Show;

// With no object, done runs at once, before this returns an empty Tween, so a sequence chained on
// the callback still goes on. Otherwise a missing CanvasGroup is added first.
inline Tween Fade(const Object* owner, SceneObject* o, float alpha, float seconds,
                  std::function<void()> done = nullptr) {
  if (!o) {
    if (done) done();
    return {};
  }
  Tween t = Tweens::Fade(o->GetOrAddComponent<CanvasGroup>(), alpha, seconds);
  if (done) t.OnComplete(owner, std::move(done));
  return t;
}

inline void Fill(SceneObject* o, float amount, float seconds) {
  auto* image = o ? o->GetComponent<Image>() : nullptr;
  if (!image) return;
  // Zero or negative seconds set the amount directly. A timed fill is linear, so going from 0 to 1
  // in 2 s stands at 0.5 after 1 s.
  if (seconds <= 0)
    image->SetFillAmount(amount);
  else
    Tweens::FillAmount(image, amount, seconds).SetEase(Ease::Linear);
}

// One page on in the tool panel.
inline void NextPage(LV5* lv) {
  SceneObject* table = lv ? Child(lv->Class1View.Get(), "Table") : nullptr;
  if (auto* pages = table ? table->GetComponent<ScrollRectTable>() : nullptr)
    pages->MoveLeft();
  else
    Log::Warning("LV5: the tool panel has no paging table");
}

}  // namespace spa
