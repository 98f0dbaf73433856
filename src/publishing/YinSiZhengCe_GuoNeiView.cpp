/*
 * Shows the domestic privacy text in a panel that stays hidden until asked for. Show activates the
 * panel, then GetData requests the text; a good reply goes to ShowText, which cleans it and hands
 * it to the panel code, and a bad one to Failed.
 */
#include "src/publishing/YinSiZhengCe_GuoNeiView.h"

#include "engine/net/Json.h"
#include "engine/time/Clock.h"
#include "src/core/MySuperInvoke.h"
#include "src/publishing/HttpPostAndGet.h"
#include "src/publishing/PrivacyText.h"

void YinSiZhengCe_GuoNeiView::OnFirstFrame() {
  WireButtons(
      this, [this] { Show(); },
      [this] {
        if (displayView) displayView->SetActive(false);
      });
  // Hidden after the buttons are wired, so the panel starts closed even if the scene left it
  // active.
  if (displayView) displayView->SetActive(false);
}

void YinSiZhengCe_GuoNeiView::Show() {
  if (displayView) displayView->SetActive(true);
  Opening();
  GetData();
}

void YinSiZhengCe_GuoNeiView::GetData() {
  // A repeated call drops the request still running, so only the newest reply fills the panel.
  StopRoutine("GetData");
  StartRoutine(HttpPostAndGet::AppListGet(
                   "/port/api/protocal?p_type=1",
                   [this](const std::string& reply) {
                     const std::optional<nlohmann::json> tree = ParseJson(reply);
                     const std::optional<std::string> text =
                         tree ? JsonView(*tree)["data"]["p_content"].String() : std::nullopt;
                     // The status must be the string "success" and the content a string; a missing
                     // status falls back to an empty one and fails.
                     if (!tree || JsonView(*tree)["status"].String().value_or("") != "success" || !text) {
                       Failed();
                       return;
                     }
                     ShowText(*text);
                   },
                   this),
               "GetData");
}

void YinSiZhengCe_GuoNeiView::ShowText(const std::string& text) {
  const std::string shown = PrivacyText::CleanDomestic(text);
  Log::Info(shown);
  // The last argument follows the time scale: 0.1 at normal speed, 0.05 at half speed and 0 when
  // time is stopped.
  PutText(this, shown, 0.1f * Clock::TimeScale());
}

void YinSiZhengCe_GuoNeiView::Register() {
  using V = YinSiZhengCe_GuoNeiView;
  PanelFields(TypeRegistry::Get().ComponentType<V>("YinSiZhengCe_GuoNeiView"))
      .Field("displayView", &V::displayView)
      .Field("outPos", &V::outPos)
      .Field("centerPos", &V::centerPos)
      .Field("finEvent", &V::finEvent)
      .Method("Show", &V::Show)
      .Method("GetData", &V::GetData)
      .Method("Finish", &V::Finish);
}
