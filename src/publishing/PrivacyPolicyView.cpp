/*
 * Takes the start scene through consent and hands over to the ad manager. OnFirstFrame picks one
 * of three ways: the policy page, the personalisation page, or straight to Next. The policy page
 * leads through Consent and the personalisation page through its start button, and both end in
 * Next. Next closes the pages and calls HonorInitEnd once, which handedOver_ ensures. The stored
 * consent key decides on later starts that no page is needed.
 */
#include "src/publishing/PrivacyPolicyView.h"

#include "engine/device/Device.h"
#include "engine/store/KeyValueStore.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/YinSiZhengCe_GuoNeiView.h"

namespace {

// A child by a path of names, inactive ones included.
SceneObject* Child(SceneObject* from, std::string_view path) {
  Transform* t = from ? from->GetTransform()->Find(path) : nullptr;
  return t ? t->GetObject() : nullptr;
}

// The first object of that name below from, depth first, inactive ones included.
SceneObject* Below(SceneObject* from, std::string_view name) {
  if (!from) return nullptr;
  for (auto& c : from->Children()) {
    if (c->Name() == name) return c.get();
    // A child's whole subtree is searched before its next sibling, so with duplicate names a deep
    // match under an earlier child wins.
    if (SceneObject* found = Below(c.get(), name)) return found;
  }
  return nullptr;
}

bool UsesPersonalisation(const MyADManager* m) {
  return m && (m->aDType == ADType::Honor || m->aDType == ADType::Vivo);
}

}  // namespace

SceneObject* PrivacyPolicyView::Page() const { return Below(GetObject(), "个性化设置View"); }

void PrivacyPolicyView::OnFirstFrame() {
  if (comitBtn) comitBtn->onClick.AddListener([this] { Consent(); }, this);
  if (cancelBtn) cancelBtn->onClick.AddListener([] { Device::Quit(); }, this);
  if (linkBtn) linkBtn->onClick.AddListener([] { YinSiZhengCe_GuoNeiView::Instance()->Show(); }, this);
  MyADManager* m = MyADManager::Instance();
  // Set before the consent test, so Honor and Vivo skip the policy page here and get the
  // personalisation page instead.
  if (UsesPersonalisation(m)) isUsePrivacyPolicy = false;
  const bool consented = KeyValueStore::HasKey(consentKey);
  if (!consented && isUsePrivacyPolicy) {
    Show();
    return;
  }
  if (!consented) {
    // The personalisation page asks the parent: consent is stored when the parent answers it.
    if (UsesPersonalisation(m) && !m->IsGuanBiQuanXian) {
      GeXingHua();
      return;
    }
    // No page asks in this case, so consent is stored directly and the next start goes straight to
    // Next.
    KeyValueStore::SetInt(consentKey, 1);
  }
  Next();
}

bool PrivacyPolicyView::IsWaiting() const {
  // True from creation until Next has run, and then for as long as the panel object stays visible,
  // which includes the short delay before Hide.
  return !handedOver_ || (privacyPolicyGO && privacyPolicyGO->ActiveInHierarchy());
}

void PrivacyPolicyView::Show() {
  if (privacyPolicyGO) privacyPolicyGO->SetActive(true);
  if (content) content->SetActive(true);
  // Both pages sit under one panel, so the other is switched off when this one comes up.
  if (SceneObject* page = Page()) page->SetActive(false);
}

void PrivacyPolicyView::Hide() {
  if (privacyPolicyGO) privacyPolicyGO->SetActive(false);
}

// Empties the whole store, not just the consent key, so the other saved values go too.
void PrivacyPolicyView::ClearSave() { KeyValueStore::DeleteAll(); }

void PrivacyPolicyView::Consent() {
  KeyValueStore::SetInt(consentKey, 1);
  if (UsesPersonalisation(MyADManager::Instance())) GeXingHua();
  else Next();
}

void PrivacyPolicyView::GeXingHua() {
  // The switch shows on; its value is stored when the parent answers (the switch or the start button).
  if (!KeyValueStore::HasKey(CustomerServiceCtrl::kSwitchKey)) {
    if (kefu) {
      kefu->isSwitch = true;
      kefu->show_kaiguan();
    }
  }
  if (privacyPolicyGO) privacyPolicyGO->SetActive(true);
  if (SceneObject* c = Below(GetObject(), "content")) c->SetActive(false);
  SceneObject* page = Page();
  if (!page) {
    Log::Warning("PrivacyPolicyView: no 个性化设置View");
    // Without the page the parent could not answer, so the start goes on rather than hang.
    Next();
    return;
  }
  page->SetActive(true);
  ShowSwitch();
  // The page can be opened more than once. A second listener on the switch would flip it twice per
  // click and so cancel the click out.
  if (pageWired_) return;
  pageWired_ = true;
  if (SceneObject* s = Child(page, "displayView/SwitchButton"))
    if (auto* b = s->GetComponent<Button>()) b->onClick.AddListener([this] { FlipSwitch(); }, this);
  if (SceneObject* s = Child(page, "displayView/StartButton"))
    if (auto* b = s->GetComponent<Button>())
      b->onClick.AddListener(
          [this] {
            KeyValueStore::SetInt(consentKey, 1);
            // Starting without touching the switch stores its default, on; a value already stored
            // by FlipSwitch is kept.
            if (!KeyValueStore::HasKey(CustomerServiceCtrl::kSwitchKey))
              KeyValueStore::SetInt(CustomerServiceCtrl::kSwitchKey, 1);
            if (MyADManager* m = MyADManager::Instance()) m->isHuoQuQuanXian = switchState;
            Next();
          },
          this);
}

void PrivacyPolicyView::FlipSwitch() {
  switchState = !switchState;
  // Absent counts as on.
  const int stored = KeyValueStore::GetInt(CustomerServiceCtrl::kSwitchKey, 1) != 0 ? 0 : 1;
  KeyValueStore::SetInt(CustomerServiceCtrl::kSwitchKey, stored);
  if (kefu) {
    kefu->isSwitch = stored != 0;
    kefu->show_kaiguan();
  }
  ShowSwitch();
}

void PrivacyPolicyView::ShowSwitch() {
  SceneObject* s = Child(Page(), "displayView/SwitchButton");
  // The two child images are opposites, so exactly one is on when both exist.
  if (SceneObject* kai = Child(s, "kai")) kai->SetActive(switchState);
  if (SceneObject* guan = Child(s, "guan")) guan->SetActive(!switchState);
}

void PrivacyPolicyView::Next() {
  if (content) content->SetActive(false);
  if (SceneObject* page = Page()) page->SetActive(false);
  // On the real clock: the studio's interstitial may have slowed the game clock to a crawl.
  StartRoutine(
      [](PrivacyPolicyView* self) -> Routine {
        // self is a parameter because parameters are copied into the coroutine's frame; a capture
        // would die with the temporary lambda while the routine still waits.
        co_await RealSeconds(0.1);
        self->Hide();
      }(this),
      "Hide");
  if (handedOver_) return;
  // Set before the call, so a Next that comes back from inside HonorInitEnd cannot hand over
  // twice.
  handedOver_ = true;
  if (MyADManager* m = MyADManager::Instance()) m->HonorInitEnd();
  else Log::Warning("PrivacyPolicyView: no MyADManager");
}

void PrivacyPolicyView::Register() {
  using V = PrivacyPolicyView;
  TypeRegistry::Get()
      .ComponentType<V>("PrivacyPolicyView")
      .Field("comitBtn", &V::comitBtn)
      .Field("cancelBtn", &V::cancelBtn)
      .Field("linkBtn", &V::linkBtn)
      .Field("kefu", &V::kefu)
      .Field("isUsePrivacyPolicy", &V::isUsePrivacyPolicy)
      .Field("privacyPolicyGO", &V::privacyPolicyGO)
      .Field("content", &V::content)
      .Field("consentKey", &V::consentKey)
      .Method("Show", &V::Show)
      .Method("Hide", &V::Hide)
      .Method("ClearSave", &V::ClearSave)
      .Method("GeXingHua", &V::GeXingHua)
      .Method("Next", &V::Next);
}
