#include "src/publishing/YinSiZhengCeView.h"

#include "engine/net/Json.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/HttpPostAndGet.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/PrivacyText.h"

void YinSiZhengCeView::OnFirstFrame() {
  if (showBtn) showBtn->onClick.AddListener([this] { Show(); }, this);
  if (closeBtn)
    closeBtn->onClick.AddListener(
        [this] {
          MySuperInvoke::Run(this, 0.25f, [this] {
            if (auto* d = GetObject()->GetComponent<ViewItemDisplay>()) d->Hide();
            MySuperInvoke::Run(0.5f, [] {
              if (auto* c = Canvas_Start_Honor_overseas::Instance()) c->ShowBanner();
            });
          });
        },
        this);
}

void YinSiZhengCeView::Show() {
  Canvas_Start_Honor_overseas::StaticProtocol();
  if (auto* d = GetObject()->GetComponent<ViewItemDisplay>()) d->Show();
  else Log::Warning("YinSiZhengCeView: no ViewItemDisplay");
  PrivacyText::Opening(txt.Get(), waitImage.Get(), failNote.Get());
  GetData();
  MyADManager::StaticHideBanner();
}

void YinSiZhengCeView::GetData() {
  MyADManager* m = MyADManager::Instance();
  const char* path = m && m->companyType == CompanyType::Brisonel ? "/v1/api/protocolBrisonel" : "/v1/api/protocolTavelock";
  StopRoutine("GetData");
  StartRoutine(HttpPostAndGet::AdApiPost(path, {{"country", Canvas_Start_Honor_overseas::StaticGetCountry()}}, "",
                                         [this](const std::string& body) { ShowBody(body); }, this),
               "GetData");
}

void YinSiZhengCeView::ShowBody(const std::string& body) {
  const std::optional<nlohmann::json> tree = ParseJson(body);
  const std::optional<std::string> text = tree ? JsonView(*tree)["data"]["content"].String() : std::nullopt;
  if (!tree || JsonView(*tree)["status"].TextOr("") != "200" || !text) {
    PrivacyText::Failed(waitImage.Get(), failNote.Get());
    return;
  }
  if (waitImage) waitImage->SetActive(false);
  if (failNote) failNote->SetActive(false);
  PrivacyText::Layout(txt.Get(), root.Get(), scrollView.Get(), isHorizontal, PrivacyText::CleanOverseas(*text));
  MySuperInvoke::Run(this, 0.1f, [this] {
    PrivacyText::FitContent(txt.Get(), content.Get(), scrollbar.Get());
  });
}

void YinSiZhengCeView::Register() {
  using V = YinSiZhengCeView;
  TypeRegistry::Get()
      .ComponentType<V>("YinSiZhengCeView")
      .Field("content", &V::content)
      .Field("txt", &V::txt)
      .Field("scrollbar", &V::scrollbar)
      .Field("waitImage", &V::waitImage)
      .Field("failNote", &V::failNote)
      .Field("showBtn", &V::showBtn)
      .Field("closeBtn", &V::closeBtn)
      .Field("root", &V::root)
      .Field("scrollView", &V::scrollView)
      .Field("isHorizontal", &V::isHorizontal)
      .Method("Show", &V::Show)
      .Method("GetData", &V::GetData);
}
