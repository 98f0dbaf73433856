/*
 * Lets the pointer trace a closed figure dot by dot. The shared Arrow_point holds the index, and
 * each dot entered raises it, closes its own collider and opens the next one. After the last dot
 * the first is opened again, and entering it lights the closing line, whose finished tween ends
 * the path.
 */
#include "src/scenes/stepgames/Collider_point.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/MyPlaySound.h"
#include "src/interaction/tracing/Arrow.h"

namespace {

// The closing step names line 3 and line 5: it fits a figure of six dots only.
constexpr int kFigureDots = 6;

// The lines are expected under the path's second child, in drawing order.
Transform* Lines() {
  Arrow_point* path = Arrow_point::instance.Get();
  if (!path || path->GetTransform()->ChildCount() < 2) return nullptr;
  return path->GetTransform()->GetChild(1);
}

// Gives null for a line that does not exist, so callers need no range check of their own.
Image* LineImage(int line) {
  Transform* lines = Lines();
  if (!lines || line < 0 || line >= lines->ChildCount()) return nullptr;
  return lines->GetChild(line)->GetObject()->GetComponent<Image>();
}

}  // namespace

void Collider_point::OnFirstFrame() {
  if (auto* c = GetObject()->GetComponent<Collider2D>()) c->isTrigger = true;
}

void Collider_point::LightLine(int line) {
  Image* image = LineImage(line);
  if (!image) return;
  if (image->GetTransform()->ChildCount() > 0) image->GetTransform()->GetChild(0)->GetObject()->SetActive(true);
  Tween t = Tweens::ColorTo(image, Color::White(), 0.5f);
  // Only the closing line, number 5, carries the end check.
  if (line != kFigureDots - 1) return;
  t.OnComplete([] {
    // Looked up again, not captured, because the figure may have gone during the half second of
    // the tween.
    Arrow_point* path = Arrow_point::instance.Get();
    // With six dots this means index 7, a value reached only by re-entering the first dot.
    if (path && path->index == path->count() + 1) {
      Log::Info("jishu");
      path->Finish();
    }
  });
}

void Collider_point::OnPointerEnter(PointerEventData&) {
  Arrow_point* path = Arrow_point::instance.Get();
  if (!path) {
    Log::Warning("Collider_point: no point figure in the scene for " + Name());
    return;
  }
  int n = path->count();
  // Checked before any lighting, so a figure that is too small is left untouched.
  if (n < kFigureDots) {
    Log::Error(Cat("Collider_point: the figure has ", n, " dots; it needs ", kFigureDots, " to close"));
    return;
  }
  Log::Info(Name());
  MyPlaySound::Play("小成功");
  if (SceneObject* child = ArrowParts::FirstChild(GetObject()))
    if (auto* image = child->GetComponent<Image>()) image->SetColor(Color::White());
  ArrowParts::SetCollider(GetObject(), false);
  auto dot = [path](int i) { return path->gos[static_cast<size_t>(i)].Get(); };
  if (path->index < n - 1) {
    ++path->index;
    ArrowParts::SetCollider(dot(path->index), true);
  } else if (path->index == n - 1) {
    path->index = n;
    ArrowParts::SetCollider(dot(0), true);
  } else if (Image* third = LineImage(3); third && third->GetColor().a != 0) {
    ++path->index;
    LightLine(kFigureDots - 1);
  }
  if (path->index >= 2 && path->index <= n) {
    if (SceneObject* before = dot(path->index - 2)) before->GetOrAddComponent<CanvasGroup>()->SetAlpha(1);
    LightLine(path->index - 2);
  }
}

void Collider_point::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<Collider_point>("Collider_point")
      .Field("finEvent", &Collider_point::finEvent)
      .Method("Play", &Collider_point::Play)
      .Method("Finish", &Collider_point::Finish);
}
