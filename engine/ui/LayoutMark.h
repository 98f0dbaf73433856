#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class Transform;

enum class LayoutMarkKind { Face, Whole, Tab, Guide };

// Names a picture for the layout check (engine/host/desktop/LayoutCheck.h); it does nothing in play.
// Face: a character's face (the princess, a pet, the bear, a narrator): nothing but the character's
// own parts (under character, else under the face itself) may lie over it, and the screen edge must
// not cut it. Whole: a picture meant to be seen whole (a window, a portrait, a mirror): the screen
// edge must not cut it, and nothing but its own parts lies over it. Tab: the lit look of a tab, which
// says that the list it opens (target) shows. Guide: a picture of the guide (its hand, an arrow), whose
// step acts at target (its press area): it points at a face from beside, and stays clear of a face
// when its step acts elsewhere.
class LayoutMark : public Component {
 public:
  LayoutMarkKind kind = LayoutMarkKind::Face;
  Ref<Transform> character;
  Ref<Transform> target;

  static void Register();
};

}  // namespace engine
