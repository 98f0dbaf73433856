#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/EngineUse.h"

// One of the studio's other apps as a tile: its picture (through the promotion-image cache), its
// name, and a tap that opens its store page or downloads it.
class RecommendedGameDisplayItem : public Component {
 public:
  Ref<Image> image;
  Ref<Image> yuanJiao;
  Ref<Text> txt;
  std::string link;
  std::string app_code;
  Ref<Transform> imagePack;
  Ref<Transform> waitImage;
  std::vector<Ref<SceneObject>> finMarkArray;
  std::string ios_id;
  std::string imageUrl;

  // An overseas app record.
  void SetData(const nlohmann::json* record);
  // An app-list-server record.
  void SetData2(const nlohmann::json* record);
  void ChangeData(const std::string& appName, const std::string& newLink);
  void ChangeData(const std::shared_ptr<Texture>& texture);
  void SetImageUrl(const std::string& url) { imageUrl = url; }
  void ShowWait();
  void Hide();
  // Loads and reveals the picture; action runs once it is settled: shown, or given up (an empty,
  // refused or failed address leaves the tile hidden and touch-free, and the caller goes on).
  void ShowImageWithAnim(std::function<void()> action);
  void RotateAnim();
  void Click();

  void OnFirstFrame() override;
  static void Register();

 private:
  void SetShown(Transform* t, bool on);
  void PictureIn(const std::shared_ptr<Texture>& texture);
  // The picture's rectangle in screen pixels: the size the tile draws it at.
  ImageFit PictureBox() const;
  std::function<void()> pictureReady_;
  // Only the latest picture request of the tile acts on its answer.
  uint64_t request_ = 0;
};
