#pragma once
#include <string>

#include "src/core/Singleton.h"
#include "src/publishing/PrivacyTextPanel.h"

// The privacy text of the domestic editions, fetched from the app-list server.
class YinSiZhengCe_GuoNeiView : public Singleton<YinSiZhengCe_GuoNeiView>, public PrivacyTextPanel {
 public:
  Ref<SceneObject> displayView;
  Ref<Transform> outPos;
  Ref<Transform> centerPos;
  CallbackList<> finEvent;

  void Show();
  void GetData();
  void Finish() { finEvent.Invoke(); }
  void ShowText(const std::string& text);

  void OnFirstFrame() override;
  static void Register();
};
