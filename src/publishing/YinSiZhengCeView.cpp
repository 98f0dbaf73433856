/*
 * Opens the overseas privacy panel and fills it with text from the server. Show hides the banner
 * and starts GetData; the reply goes through ShowBody, which puts the cleaned text in the panel or
 * reports failure. Closing hides the panel and brings the banner back.
 */
#include "src/publishing/YinSiZhengCeView.h"

#include "engine/net/Json.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/HttpPostAndGet.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/PrivacyText.h"

void YinSiZhengCeView::OnFirstFrame() {
  WireButtons(
      this, [this] { Show(); },
      [this] {
        // The steps are chained: the panel hides after 0.25 s and the banner returns 0.5 s after
        // that, 0.75 s in all. The second step uses nothing of the view.
        MySuperInvoke::Run(this, 0.25f, [this] {
          if (auto* d = GetObject()->GetComponent<ViewItemDisplay>()) d->Hide();
          MySuperInvoke::Run(0.5f, [] {
            if (auto* c = Canvas_Start_Honor_overseas::Instance()) c->ShowBanner();
          });
        });
      });
}

void YinSiZhengCeView::Show() {
  Canvas_Start_Honor_overseas::StaticProtocol();
  if (auto* d = GetObject()->GetComponent<ViewItemDisplay>()) d->Show();
  else Log::Warning("YinSiZhengCeView: no ViewItemDisplay");
  Opening();
  GetData();
  MyADManager::StaticHideBanner();
}

void YinSiZhengCeView::GetData() {
  MyADManager* m = MyADManager::Instance();
  // Without an ad manager the second path is used.
  const char* path = m && m->companyType == CompanyType::Brisonel ? "/v1/api/protocolBrisonel" : "/v1/api/protocolTavelock";
  // Stopping the routine of the same name first keeps one request at a time, so an earlier reply
  // can't overwrite a later one.
  StopRoutine("GetData");
  StartRoutine(HttpPostAndGet::AdApiPost(path, {{"country", Canvas_Start_Honor_overseas::StaticGetCountry()}}, "",
                                         [this](const std::string& body) { ShowBody(body); }, this),
               "GetData");
}

void YinSiZhengCeView::ShowBody(const std::string& body) {
  const std::optional<nlohmann::json> tree = ParseJson(body);
  const std::optional<std::string> text = tree ? JsonView(*tree)["data"]["content"].String() : std::nullopt;
  // Three things count as failure: a body that doesn't parse, a status other than 200 and content
  // that isn't a string. An empty string still passes.
  if (!tree || JsonView(*tree)["status"].TextOr("") != "200" || !text) {
    Failed();
    return;
  }
  PutText(this, PrivacyText::CleanOverseas(*text), 0.1f);
}

void YinSiZhengCeView::Register() {
  using V = YinSiZhengCeView;
  PanelFields(TypeRegistry::Get().ComponentType<V>("YinSiZhengCeView"))
      .Method("Show", &V::Show)
      .Method("GetData", &V::GetData);
}
