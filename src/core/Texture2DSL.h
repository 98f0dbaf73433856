#pragma once
#include <string>

#include "src/core/EngineUse.h"

namespace engine {
class Image;
}

// Saves the texture an image shows as a PNG file in the app's data folder, and shows the saved file
// again on the first frame.
class Texture2DSL : public Component {
 public:
  std::string picName = "Test";
  // The saved size; 0 means found on the first save (the image-change size, else the texture's).
  int width = 0;
  int height = 0;
  bool autoLoad = true;
  CallbackList<> finEvent;
  // When not set, the image on this object.
  Ref<engine::Image> image;

  void OnFirstFrame() override;

  void SaveTexture();
  void Finish();
  // The data folder + "/" + picName + ".png".
  std::string FilePath() const;

  static void Register();

 private:
  engine::Image* TargetImage();
  void LoadTexture();
};
