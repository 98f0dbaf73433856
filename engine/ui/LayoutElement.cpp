/*
 * Works out a rectangle's minimum and preferred sizes by walking its object's components. Every
 * LayoutUtility query goes through one helper, which first takes the largest size from the
 * graphics, for preferred sizes only, and then lets layout elements replace it. Destroyed or
 * disabled components are passed over, and a rectangle without an object measures 0.
 */
#include "engine/ui/LayoutElement.h"

#include <algorithm>

#include "engine/object/SceneObject.h"
#include "engine/object/UIRect.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

enum class Which { PreferredWidth, PreferredHeight, MinWidth, MinHeight };

float Get(const UIRect* rect, Which which) {
  if (!rect || !rect->GetObject()) return 0;
  const SceneObject* o = rect->GetObject();
  float v = 0;
  if (which == Which::PreferredWidth || which == Which::PreferredHeight)
    for (auto& c : o->Components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || g->IsDestroyed() || !g->Enabled()) continue;
      v = std::max(v, which == Which::PreferredWidth ? g->PreferredWidth() : g->PreferredHeight());
    }
  for (auto& c : o->Components()) {
    auto* e = dynamic_cast<LayoutElement*>(c.get());
    if (!e || e->IsDestroyed() || !e->Enabled()) continue;
    float set = which == Which::PreferredWidth    ? e->preferredWidth
                : which == Which::PreferredHeight ? e->preferredHeight
                : which == Which::MinWidth        ? e->minWidth
                                                  : e->minHeight;
    // Zero counts as a set value, negatives do not; with several elements the last one set wins,
    // even if smaller. Graphics of 80 and 120 give 120, and an element set to 50 brings that down
    // to 50.
    if (set >= 0) v = set;
  }
  return v;
}

}  // namespace

float LayoutUtility::GetPreferredWidth(const UIRect* r) {
  // The minimum is a floor: minWidth 60 over a preferred 50 gives 60.
  return std::max(Get(r, Which::MinWidth), Get(r, Which::PreferredWidth));
}
float LayoutUtility::GetPreferredHeight(const UIRect* r) {
  return std::max(Get(r, Which::MinHeight), Get(r, Which::PreferredHeight));
}
float LayoutUtility::GetMinWidth(const UIRect* r) { return Get(r, Which::MinWidth); }
float LayoutUtility::GetMinHeight(const UIRect* r) { return Get(r, Which::MinHeight); }

void LayoutElement::Register() {
  TypeRegistry::Get()
      .ComponentType<LayoutElement>("LayoutElement")
      .Field("minWidth", &LayoutElement::minWidth)
      .Field("minHeight", &LayoutElement::minHeight)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight);
}

}  // namespace engine
