/*
 * Fetches one advert, loads its picture and slides it in as a full-screen card while the game
 * clock almost stops. GetData leads to ShowItem, which starts LoadPicture; that sets isStandby
 * and, with isAutoShow, calls Show. Show waits while the consent page is open, and OnFrame calls
 * it again after the answer. The country, store code and advert id are kept in
 * Canvas_Start_Honor_overseas, which also sends the reports.
 */
#include "src/publishing/DHInterAD.h"

#include "engine/render/Screen.h"
#include "engine/net/ImageDownload.h"
#include "engine/net/Json.h"
#include "engine/render/Sprite.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/DownloadCachesMgr.h"
#include "src/publishing/HttpPostAndGet.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/PrivacyPolicyView.h"
#include "src/publishing/StudioLinks.h"

namespace {

constexpr float kShownTimeScale = 0.001f;

// No consent page counts as not waiting, so the advert is not held back where there is none.
bool ConsentWaiting() {
  PrivacyPolicyView* consent = PrivacyPolicyView::Instance();
  return consent && consent->IsWaiting();
}

// Narrower than the canvas's own test: in the Google edition the canvas exists but Instance() here
// is null.
bool ServesEdition() {
  MyADManager* m = MyADManager::Instance();
  return !m || m->aDType == ADType::HonorHaiWai;
}

}  // namespace

DHInterAD* DHInterAD::Instance() {
  if (!ServesEdition()) return nullptr;
  if (!instance_) instance_.Reset(FindComponent<DHInterAD>());
  return instance_.Get();
}

void DHInterAD::OnFirstFrame() {
  if (!ServesEdition()) {
    GetObject()->SetActive(false);
    return;
  }
  isHorizontal = Screen::Width() > Screen::Height();
  // Hidden by fading, not by deactivating the object, so OnFrame keeps running and can show an
  // advert held back for consent.
  MyUGUI::FadeWithRay(this, 0, 0);
  if (clickBtn) clickBtn->onClick.AddListener([this] { Click(); }, this);
  if (closeBtn) closeBtn->onClick.AddListener([this] { Close(); }, this);
}

void DHInterAD::OnFrame() {
  if (!afterConsent_ || ConsentWaiting()) return;
  // Cleared before the call; Show sets it again itself if it has to wait once more.
  afterConsent_ = false;
  Show();
}

void DHInterAD::GetData() {
  Log::Info("华为海外 GetData Start");
  // Until the new picture has loaded, Show refuses, so the previous advert is not shown under the
  // new request.
  isStandby = false;
  StopRoutine("GetData");
  StartRoutine(HttpPostAndGet::AdApiPost("/v1/api/advert",
                                         {{"country", Canvas_Start_Honor_overseas::StaticGetCountry()},
                                          {"app_code", Canvas_Start_Honor_overseas::StaticGetAppCode()},
                                          {"mac_ip", Canvas_Start_Honor_overseas::StaticGetMacIp()}},
                                         "华为海外 GetData ",
                                         [this](const std::string& text) {
                                           Log::Info("华为海外 GetData End " + text);
                                           ShowItem(text);
                                         },
                                         this),
               "GetData");
}

void DHInterAD::ShowItem(const std::string& jsonValue) {
  const std::optional<nlohmann::json> tree = ParseJson(jsonValue);
  const JsonView data = tree ? JsonView(*tree)["data"] : JsonView();
  if (!tree || JsonView(*tree)["status"].TextOr("") != "200" || !data.IsObject()) {
    Log::Info("获取数据失败");
    return;
  }
  Canvas_Start_Honor_overseas::StaticAdvert();
  // The orientation was read once in OnFirstFrame; turning the screen later does not change which
  // picture is chosen.
  const std::string url = data[isHorizontal ? "landscape_image" : "portrait_image"].TextOr("");
  baoMing = data["advert_bag"].TextOr("");
  ios_id = data["ios_id"].TextOr("");
  // Stored before the picture starts loading, because the success and click reports sent later
  // read the id from the canvas.
  if (Canvas_Start_Honor_overseas* c = Canvas_Start_Honor_overseas::Instance())
    c->SetAdvertId(data["advert_id"].TextOr(""));
  // Ends an earlier download so that its picture cannot arrive late and replace this one.
  StopRoutine("Picture");
  StartRoutine(LoadPicture(url), "Picture");
}

Routine DHInterAD::LoadPicture(std::string url) {
  Log::Info("Dunhollow插页:" + url);
  if (url.empty()) co_return;
  if (!StudioLinks::IsPictureAddress(url)) {
    Log::Warning("Dunhollow插页: picture address refused");
    co_return;
  }
  // No larger than the picture shows on this screen.
  auto request = ImageRequest::Start(url, this, DownloadCachesMgr::ScreenBox(image.Get()));
  co_await request;
  // A failed download leaves the panel not ready: an error page is never shown as the advert.
  if (!request->Succeeded()) {
    Log::Info("Dunhollow插页: picture failed: " + request->Error());
    co_return;
  }
  auto texture = request->GetTexture();
  auto sprite = Sprite::Create(texture, Rect{0, 0, static_cast<float>(texture->Width()),
                                             static_cast<float>(texture->Height())},
                               {0, 0});
  if (!sprite) Log::Error("Dunhollow插页: cannot make a sprite of the picture");
  else if (image) image->SetSprite(sprite);
  isStandby = true;
  Log::Info("Dunhollow插页广告 准备完成");
  if (isAutoShow) Show();
}

void DHInterAD::Show() {
  if (!isStandby) {
    Log::Info("AD Dunhollow插页广告,没有准备好");
    return;
  }
  // Nothing over or under the consent page: the game must not crawl beneath it, and the advert must
  // not take the taps meant for it, nor jump to the front when it closes.
  if (ConsentWaiting()) {
    if (!afterConsent_) Log::Info("AD Dunhollow插页广告: waits for the consent page's answer");
    afterConsent_ = true;
    return;
  }
  afterConsent_ = false;
  Clock::SetTimeScale(kShownTimeScale);
  // Marks that the slowed clock belongs to this panel; RestoreTime acts only while this is set.
  showing_ = true;
  // Opaque and taking touches at once, so nothing behind it is tapped while the card slides in.
  MyUGUI::FadeWithRay(this, 1, 0);
  if (moveItem && outScreenPos && centerPos) {
    // A slide still running from Close would otherwise move the same card against the new one.
    Tweens::Kill(moveItem.Get());
    moveItem->SetPosition(outScreenPos->Position());
    // Half a second of real time (0.001 x 0.5 s of game time), on the real clock so the frame that
    // slowed the game clock does not carry the card most of the way at once.
    Tweens::Move(moveItem.Get(), centerPos->Position(), 0.5f).SetEase(Ease::OutBack).SetRealTime();
  }
  MyADManager::StaticHideBanner();
  Canvas_Start_Honor_overseas::StaticAdvertSuccess();
}

void DHInterAD::Click() {
  // This ios_id came with the advert; DownloadGame tests the canvas's own ios_id. So "2" here
  // opens the game page directly, and any other value leaves the choice to the canvas.
  if (ios_id == "2") Canvas_Start_Honor_overseas::ClickNewGameIcon(baoMing);
  else Canvas_Start_Honor_overseas::DownloadGame(baoMing);
  Canvas_Start_Honor_overseas::StaticADClick();
}

void DHInterAD::Close() {
  // RestoreTime clears showing_ as soon as closing starts, so a second tap during the slide out
  // does nothing.
  if (!showing_) return;
  auto done = [this] {
    MyUGUI::FadeWithRay(this, 0, 0);
    MyADManager::StaticShowBanner();
    finEvent.Invoke();
  };
  if (moveItem && outScreenPos) {
    Tweens::Kill(moveItem.Get());
    Tweens::Move(moveItem.Get(), outScreenPos->Position(), 0.5f).SetEase(Ease::OutExpo).OnComplete(this, done);
    // The slide out runs on the game clock, so the clock must be restored now and not in done: at
    // a scale of 0.001 the half second would last 500 real seconds.
    RestoreTime();
  } else {
    RestoreTime();
    done();
  }
}

void DHInterAD::RestoreTime() {
  // Without this check, disabling a panel that is not shown would reset a time scale set
  // elsewhere, such as a pause.
  if (!showing_) return;
  showing_ = false;
  Clock::SetTimeScale(1);
}

// If the object is disabled or destroyed while the advert is up, Close may never run; these two
// hooks keep the game from staying at the slowed clock.
void DHInterAD::OnDisabled() { RestoreTime(); }
void DHInterAD::OnDestroyed() { RestoreTime(); }

void DHInterAD::Register() {
  TypeRegistry::Get()
      .ComponentType<DHInterAD>("DHInterAD")
      .Field("moveItem", &DHInterAD::moveItem)
      .Field("centerPos", &DHInterAD::centerPos)
      .Field("outScreenPos", &DHInterAD::outScreenPos)
      .Field("clickBtn", &DHInterAD::clickBtn)
      .Field("closeBtn", &DHInterAD::closeBtn)
      .Field("image", &DHInterAD::image)
      .Field("isAutoShow", &DHInterAD::isAutoShow)
      .Field("finEvent", &DHInterAD::finEvent)
      .Method("GetData", &DHInterAD::GetData)
      .Method("Show", &DHInterAD::Show)
      .Method("Standby", &DHInterAD::Standby);
}
