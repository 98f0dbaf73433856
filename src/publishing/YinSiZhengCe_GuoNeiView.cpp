#include "src/publishing/YinSiZhengCe_GuoNeiView.h"

#include "engine/net/Json.h"
#include "engine/time/Clock.h"
#include "src/core/MySuperInvoke.h"
#include "src/publishing/HttpPostAndGet.h"
#include "src/publishing/PrivacyText.h"

void YinSiZhengCe_GuoNeiView::OnFirstFrame() {
  if (showBtn) showBtn->onClick.AddListener([this] { Show(); }, this);
  if (closeBtn)
    closeBtn->onClick.AddListener(
        [this] {
          if (displayView) displayView->SetActive(false);
        },
        this);
  if (displayView) displayView->SetActive(false);
}

void YinSiZhengCe_GuoNeiView::Show() {
  if (displayView) displayView->SetActive(true);
  PrivacyText::Opening(txt.Get(), waitImage.Get(), failNote.Get());
  GetData();
}

void YinSiZhengCe_GuoNeiView::GetData() {
  StopRoutine("GetData");
  StartRoutine(HttpPostAndGet::AppListGet(
                   "/port/api/protocal?p_type=1",
                   [this](const std::string& reply) {
                     const std::optional<nlohmann::json> tree = ParseJson(reply);
                     const std::optional<std::string> text =
                         tree ? JsonView(*tree)["data"]["p_content"].String() : std::nullopt;
                     if (!tree || JsonView(*tree)["status"].String().value_or("") != "success" || !text) {
                       PrivacyText::Failed(waitImage.Get(), failNote.Get());
                       return;
                     }
                     ShowText(*text);
                   },
                   this),
               "GetData");
}

void YinSiZhengCe_GuoNeiView::ShowText(const std::string& text) {
  if (waitImage) waitImage->SetActive(false);
  if (failNote) failNote->SetActive(false);
  const std::string shown = PrivacyText::CleanDomestic(text);
  Log::Info(shown);
  PrivacyText::Layout(txt.Get(), root.Get(), scrollView.Get(), isHorizontal, shown);
  MySuperInvoke::Run(this, 0.1f * Clock::TimeScale(), [this] {
    PrivacyText::FitContent(txt.Get(), content.Get(), scrollbar.Get());
  });
}

void YinSiZhengCe_GuoNeiView::Register() {
  using V = YinSiZhengCe_GuoNeiView;
  TypeRegistry::Get()
      .ComponentType<V>("YinSiZhengCe_GuoNeiView")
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
      .Field("displayView", &V::displayView)
      .Field("outPos", &V::outPos)
      .Field("centerPos", &V::centerPos)
      .Field("finEvent", &V::finEvent)
      .Method("Show", &V::Show)
      .Method("GetData", &V::GetData)
      .Method("Finish", &V::Finish);
}
