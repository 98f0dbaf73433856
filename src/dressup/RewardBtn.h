#pragma once
#include <string>
#include <vector>

#include "engine/object/EventBus.h"
#include "src/core/EngineUse.h"
#include "src/publishing/RewardBtnEvent.h"

// A lock over an item that a rewarded video opens: the overlay (from a template) shows while a
// video can be watched; the reward unlocks the item, and every item of its type, for the run.
class RewardBtn : public Component, public EventListener<RewardBtnEvent> {
 public:
  bool alwaysActive = true;
  bool isActiveWhenGoogle = true;
  bool isActiveWhenTencent = true;
  bool isActiveWhenHonor = true;
  Ref<SceneObject> btnPrefab;
  bool AutoCreate = true;
  std::string key;
  std::string typeKey;
  bool isDisableBtn = false;
  bool isUsed = false;
  Ref<SceneObject> btnEntity;
  bool isFinish = false;

  // Reward keys unlocked in this run (DressupState); nothing is stored.
  static std::vector<std::string>& usedKeyList();

  void Create();
  void Clear();
  void Refresh();
  void Check();
  void Init();
  void BtnDisable();
  void BtnEnable();
  void RewardBtnClick();

  static void RefreshAll();
  static void UnlockType(const std::string& typeName);
  // The item's key without the DataInt suffix.
  std::string ComputeKey() const;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnEvent(const RewardBtnEvent& e) override;

  static void Register();

 private:
  bool LockApplies() const;
  void Finish();
  void Close();
  void SetItemTouch(bool on);
  SceneObject* Template();
};
