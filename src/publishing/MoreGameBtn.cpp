/*
 * Answers a click on a more-games button according to the edition held by MyADManager. Most routes
 * open the first list view of a start canvas, and do nothing while that canvas has no instance;
 * the others go to the plug-in or to a store search.
 */
#include "src/publishing/MoreGameBtn.h"

#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "src/publishing/Canvas_Start_Honor.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/MyADManager.h"

namespace {

// The listener is registered with the component as its owner; a missing button is only logged, so
// the scene goes on without a click handler.
void WireOwnButton(Component* c, std::function<void()> fn) {
  if (auto* b = c->GetObject()->GetComponent<Button>()) b->onClick.AddListener(std::move(fn), c);
  else Log::Warning(std::string(c->TypeName()) + ": no Button");
}

void DomesticView1() {
  if (Canvas_Start_Honor* c = Canvas_Start_Honor::Instance()) c->ShowMoreGameView1();
}
void OverseasView1() {
  if (Canvas_Start_Honor_overseas* c = Canvas_Start_Honor_overseas::Instance()) c->ShowMoreGameView1();
}

}  // namespace

std::string MoreGameBtn::BrandSearchLink(CompanyType brand) {
  // A brand other than the two tested, CompanyType::all included, gets the last term. In the link,
  // %3A is the escaped colon after pub.
  const char* term = brand == CompanyType::Brisonel ? "Brisonel" : brand == CompanyType::Tavelock ? "Tavelock" : "Quorrin";
  return std::string("market://search?q=pub%3A") + term + "&c=apps";
}

void MoreGameBtn::Click() {
  MyADManager* m = MyADManager::Instance();
  if (!m) return;
  switch (m->aDType) {
    case ADType::Google:
    case ADType::HonorHaiWai:
      OverseasView1();
      break;
    case ADType::Oppo:
      if (m->isOppoGame) m->MoreGame();
      else DomesticView1();
      break;
    case ADType::Honor:
    case ADType::Vivo:
      DomesticView1();
      break;
    case ADType::Tencent:
    case ADType::All: {
      const std::string url = BrandSearchLink(m->companyType);
      Log::Info("MoreGameBtn: " + url);
      Device::OpenURL(url);
      break;
    }
  }
}

void MoreGameBtn::OnFirstFrame() {
  WireOwnButton(this, [this] { Click(); });
}

void MoreGameBtn::Register() {
  TypeRegistry::Get().ComponentType<MoreGameBtn>("MoreGameBtn").Method("Click", &MoreGameBtn::Click);
}
