/*
 * Opens a web page chosen by brand when the button on the same object is clicked. The brand is
 * read at the click, not at wiring, so a manager that appears later still counts.
 */
#include "src/publishing/PrivacyPolicyBtn.h"

#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "src/publishing/MyADManager.h"

std::string PrivacyPolicyBtn::Address(CompanyType brand) {
  switch (brand) {
    case CompanyType::Quorrin:
      return "https://www.quorrin.example/privacy.html";
    case CompanyType::Tavelock:
      return "https://www.tavelock.example/privacy.html";
    case CompanyType::Brisonel:
      return "https://www.brisonel.example/privacy.html";
    // Covers "all" and any brand without a page; the click handler takes the empty string as
    // nothing to open.
    default:
      return "";
  }
}

void PrivacyPolicyBtn::OnFirstFrame() {
  auto* b = GetObject()->GetComponent<Button>();
  if (!b) {
    Log::Warning("PrivacyPolicyBtn: no Button");
    return;
  }
  b->onClick.AddListener(
      [] {
        MyADManager* m = MyADManager::Instance();
        // Without a manager the brand falls back to "all", so the click only logs.
        const std::string url = Address(m ? m->companyType : CompanyType::all);
        if (url.empty()) {
          Log::Info("PrivacyPolicyBtn: no privacy page for this brand");
          return;
        }
        Device::OpenURL(url);
      },
      this);
}

void PrivacyPolicyBtn::Register() { TypeRegistry::Get().ComponentType<PrivacyPolicyBtn>("PrivacyPolicyBtn"); }
