#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "src/core/EngineUse.h"
#include "src/core/Singleton.h"
#include "src/publishing/RecommendedGameDisplayItem.h"

// The parts both animated more-games buttons move: two parts slide in, three app tiles fill and
// then wobble one a second.
struct MoreGameBtnParts {
  Ref<Transform> moveItem1;
  Ref<Transform> startPos1;
  Ref<Transform> endPos1;
  Ref<Transform> moveItem2;
  Ref<Transform> startPos2;
  Ref<Transform> endPos2;
  std::vector<Ref<RecommendedGameDisplayItem>> items;
  bool isPlaying = false;
  int RotateAnimIndex = 0;
};

// The overseas animated more-games button.
class MoreGameBtnAnim : public Singleton<MoreGameBtnAnim>, public MoreGameBtnParts {
 public:
  // Restarts the slide-in with the overseas app records.
  void ShowItem(const nlohmann::json& apps);

  void OnFirstFrame() override;
  void OnFrame() override;
  static void Register();
};

// The domestic animated more-games button, fed from the domestic start canvas.
class MoreGameBtnAnim_guoNei : public Component, public MoreGameBtnParts {
 public:
  CallbackList<> finEvent;

  static MoreGameBtnAnim_guoNei* Instance() { return instance_.Get(); }
  void ShowItem();
  void Finish() { finEvent.Invoke(); }

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  static void Register();

 private:
  static inline Ref<MoreGameBtnAnim_guoNei> instance_;
};
