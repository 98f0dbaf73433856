/*
 * Registers the mark's kind and references by name; the numbers in the kind table follow
 * LayoutMarkKind's declaration order, so a change there must be repeated here.
 */
#include "engine/ui/LayoutMark.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void LayoutMark::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.EnumType<LayoutMarkKind>("LayoutMarkKind", {{"Face", 0}, {"Whole", 1}, {"Tab", 2}, {"Guide", 3}});
  r.ComponentType<LayoutMark>("LayoutMark")
      .Field("kind", &LayoutMark::kind)
      .Field("character", &LayoutMark::character)
      .Field("target", &LayoutMark::target);
}

}  // namespace engine
