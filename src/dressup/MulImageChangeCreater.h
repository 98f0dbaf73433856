#pragma once
#include <vector>

#include "src/core/EngineUse.h"

class ImageChange2;

// Lets the child pick one of several colour cards from a selection row; a half-painted card is
// completed when the child moves on.
class MulImageChangeCreater : public Component {
 public:
  Ref<Transform> imageSelectView;
  Ref<Transform> dragItemParent;
  CallbackList<> startNewEvent;
  CallbackList<> completionEvent;
  CallbackList<> finEvent;
  std::vector<Ref<Transform>> imageSelectArray;
  std::vector<Ref<ImageChange2>> imageDisplayArray;
  int currentImageIndex = -1;

  ImageChange2* currentImage() const;

  void OnFirstFrame() override;
  void Play();
  void ChangeImage(int imgIndex);
  void Finish();
  void StartNewImage() { startNewEvent.Invoke(); }
  void CompletionImage();
  static void Register();

 private:
  // Fills a card left half-painted; true when there was one.
  bool CompleteCurrent();
};
