#pragma once
#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"

class BingGanGame;

// One cover of the biscuit game: its tap area, the treat under it and the picture that is lifted.
class BingGanMoveItem : public Component {
 public:
  Ref<Button> btn;
  Ref<Transform> content;
  bool hasContent = false;
  Ref<Transform> displayItem;
  Ref<Transform> displayItemUpPos;
  Ref<Transform> displayItemDownPos;
  CallbackList<> finEvent;

  void OnCreated() override;
  void SetContent(bool value);
  // Lifted; with showEffect it is the child's guess, judged 1 s later.
  void ShowContent(bool showEffect);
  void HideContent();
  void ShowBtn() { SetBtn(true); }
  void HideBtn() { SetBtn(false); }
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();

 private:
  void SetBtn(bool on);
  // The game it belongs to: the one above it, else the scene's.
  BingGanGame* Game() const;
};

// The dog's or the cat's version of a picture, by the stored pet.
class BingGanDisplay : public Component {
 public:
  Ref<Transform> dog;
  Ref<Transform> cat;
  CallbackList<> finEvent;

  void OnCreated() override;
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
