#pragma once
// Components that write every pointer step they get into one journal, for the play tests.
#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/PointerEvents.h"
#include "engine/object/Component.h"
#include "engine/reflect/TypeRegistry.h"

namespace ui_test {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

inline void Note(const engine::Component* c, const char* step) { Journal().push_back(c->Name() + ":" + step); }

// Press, release, click, enter and exit.
class Tapper : public engine::Component,
               public engine::PressHandler,
               public engine::ReleaseHandler,
               public engine::ClickHandler,
               public engine::PointerEnterHandler,
               public engine::PointerExitHandler {
 public:
  engine::PointerEventData last;
  engine::PointerPress acting;  // the event system's acting press at the last press
  void OnPress(engine::PointerEventData& d) override {
    Note(this, "press"), last = d;
    acting = engine::EventSystem::ActingPointer();
  }
  void OnRelease(engine::PointerEventData& d) override { Note(this, "release"), last = d; }
  void OnClick(engine::PointerEventData& d) override { Note(this, "click"), last = d; }
  void OnPointerEnter(engine::PointerEventData& d) override { Note(this, "enter"), last = d; }
  void OnPointerExit(engine::PointerEventData& d) override { Note(this, "exit"), last = d; }
  void Mark(std::string what) { Journal().push_back(Name() + ":" + what); }
};

// Everything a drag brings: the tapper's steps plus drag begin, drag, drag end and drop.
class Dragger : public Tapper,
                public engine::DragBeginHandler,
                public engine::DragHandler,
                public engine::DragEndHandler,
                public engine::DropHandler {
 public:
  int drags = 0;
  engine::PointerEventData atDrop;
  void OnDragBegin(engine::PointerEventData& d) override { Note(this, "dragBegin"), last = d; }
  void OnDrag(engine::PointerEventData& d) override { ++drags, last = d; }
  void OnDragEnd(engine::PointerEventData& d) override { Note(this, "dragEnd"), last = d; }
  void OnDrop(engine::PointerEventData& d) override { Note(this, "drop"), last = atDrop = d; }
};

inline void RegisterTestHandlers() {
  auto& r = engine::TypeRegistry::Get();
  if (!r.FirstTime("tests.ui.handlers")) return;
  r.ComponentType<Tapper>("Tapper").Method("Mark", &Tapper::Mark);
  r.ComponentType<Dragger, Tapper>("Dragger");
}

}  // namespace ui_test
