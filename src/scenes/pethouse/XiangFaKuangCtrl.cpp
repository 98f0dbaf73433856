#include "src/scenes/pethouse/XiangFaKuangCtrl.h"

#include "src/core/ArrayTools.h"
#include "src/core/LimitExec.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/scenes/MySceneLoader.h"

void XiangFaKuangCtrl::Register() {
  TypeRegistry::Get()
      .ComponentType<XiangFaKuangCtrl>("XiangFaKuangCtrl")
      .Field("btns", &XiangFaKuangCtrl::btns)
      .Field("sceneNames", &XiangFaKuangCtrl::sceneNames)
      .Field("liZi", &XiangFaKuangCtrl::liZi)
      .Field("showNames", &XiangFaKuangCtrl::showNames)
      .Field("showIndexArray", &XiangFaKuangCtrl::showIndexArray)
      .Field("showCount", &XiangFaKuangCtrl::showCount)
      .Field("showSlots", &XiangFaKuangCtrl::showSlots)
      .Method("Init", &XiangFaKuangCtrl::Init)
      .Method("Play", &XiangFaKuangCtrl::Play);
}

void XiangFaKuangCtrl::Init() {
  showIndexArray.clear();
  for (const std::string& name : showNames) {
    int found = 0;
    for (size_t j = 0; j < sceneNames.size(); ++j)
      if (sceneNames[j] == name) found = static_cast<int>(j);
    showIndexArray.push_back(found);
  }
}

void XiangFaKuangCtrl::ChangeShowNames(const std::vector<std::string>& names) {
  showNames = names;
  Init();
}

void XiangFaKuangCtrl::Play() {
  std::vector<int> offers = ArrayTools::GetRandomItem(showIndexArray, showCount);
  for (size_t k = 0; k < offers.size(); ++k) {
    const size_t j = static_cast<size_t>(offers[k]);
    Button* btn = j < btns.size() ? btns[j].Get() : nullptr;
    if (!btn || j >= sceneNames.size()) {
      Log::Warning("XiangFaKuangCtrl: no button and scene for room entry " + std::to_string(j) + "; offer skipped");
      continue;
    }
    Transform* slot = k < showSlots.size() ? showSlots[k].Get() : nullptr;
    if (!slot) {
      Log::Warning("XiangFaKuangCtrl: no slot " + std::to_string(k) + " for the offer of " + sceneNames[j] +
                   "; offer skipped");
      continue;
    }
    if (auto* display = btn->GetObject()->GetComponent<ViewItemDisplay>()) display->Show();
    const std::string scene = sceneNames[j];
    btn->onClick.AddListener([this, scene] {
      if (LimitExec::Instance()->IsUsable("Click", 10, this)) MySceneLoader::LoadScene(scene);
    }, this);
    btn->GetTransform()->SetPosition(slot->Position());
  }
  MyPlaySound::Play("8通关");
  if (ParticleSystem* ps = liZi.Get()) {
    ps->GetObject()->SetActive(true);
    ps->Play();
  } else {
    ParticleManager::BigSuccess();
  }
}
