#pragma once
#include <memory>
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"
#include "src/core/Point.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine
class TriggerActivation;

// Editor-bindable event carrying a completion share.
using FloatChangeEvent = CallbackList<float>;

// A picture revealed (or erased) by rubbing: contacts of a trigger area copy discs of the origin
// picture into a run-time map shown on a UI image; once enough of the origin's visible pixels have
// changed the picture finishes. Texture coordinates: (0, 0) is the lower-left pixel.
class ImageChange : public Component {
 public:
  int width = 1920;
  int height = 1080;
  std::shared_ptr<engine::Texture> map;
  float pixelScale = 1;
  std::shared_ptr<engine::Texture> originTexture;
  Ref<engine::Image> displayImg;
  bool isAffectSelf = true;
  Ref<ImageChange> affectImg;
  float completion = 0;
  float completionStandard = 0.95f;
  Ref<TriggerActivation> triggerActivation;
  bool Hide2Display = true;
  std::vector<Point> checkPoints;
  FloatChangeEvent ValueChangeEvent;
  bool isFinish = false;
  bool AutoConnect = true;
  bool firstDefault = false;
  MyMessage finishMessage;
  int drawRange = 30;
  float lastCheckTime = 0;
  bool isImageChanged = false;
  float zeroValue = 0.05f;

  // The alpha of a revealed-to-be pixel at start and of an erased pixel.
  static constexpr float kRevealStartFactor = 0.5f;
  static constexpr float kErasedAlpha = 0.01f;
  // Minimum game time between two completion counts.
  static constexpr float kCheckInterval = 0.2f;

  void OnFirstFrame() override;
  void OnAfterFrame() override;

  void Connect();
  void Disconnect();
  // The trigger area's listener entry.
  void DisplayOriginColor(Vec3 position, SceneObject* go) { DisplayOriginColor(position, go, true); }

  virtual void Init();
  virtual void Finish();
  virtual void DisplayOriginColor(Vec3 position, SceneObject* go, bool checkFinish);
  virtual void DisplayColor(Point point, SceneObject* go, bool checkFinish, Color colour);
  virtual void FinishCheck();
  // The whole picture at once in the current mode.
  virtual void DisplayOriginColor();

  void Init1();
  void SetDefModel();
  void ChangeImage(engine::Image* imageNew);
  void Draw();

  void SetPixel(int x, int y, Color colour);
  Color GetPixel(int x, int y) const;
  bool IsEmpty(int x, int y) const;
  bool IsEmpty(int x, int y, int blockWidth, int blockHeight) const;
  bool IsEmpty(int x, int y, float worldWidth, float worldHeight) const;
  int ToPixel(float length) const;
  Point WorldToMapPoint(Vec3 world) const;
  Vec3 MapToWorldPos(Point point) const;

  // The wait before the completion check a contact of count pixels asks for; 0: none.
  static float CheckDelay(int count) { return count > 50 ? 0.1f : count > 0 ? 3.0f : 0.0f; }
  // Pixels the last contact counted toward its check (the disc, also where it leaves the map).
  int LastStrokeCount() const { return lastStrokeCount_; }

  static void Register();

 protected:
  // The centre pixel of a world point projected onto this object's rectangle.
  Point CentrePixel(Vec3 world) const;
  // The map, made when missing or of another size.
  void EnsureMap();
  // The origin's pixel, following its wrap rule; transparent black without an origin.
  Color OriginPixel(int x, int y) const;
  // Logs once per component that a needed piece is missing.
  void LogOnce(const std::string& what);

 private:
  void Build(bool keepAlpha);
  void RebuildCheckPoints();
  ListenerId triggerListener_ = 0;
  Ref<TriggerActivation> connected_;
  int lastStrokeCount_ = 0;
  std::vector<std::string> logged_;
};

// Puts a picture's completion on the scene's shared progress bar.
class ImageChangeCompletion : public Component {
 public:
  Ref<ImageChange> imageChange;
  bool isShowing = false;
  bool isFinish = false;

  void OnFirstFrame() override;
  static void Register();

 private:
  void OnValue(float v);
};
