/*
 * Drives one app tile from record to visible picture. The SetData calls copy a record's texts and
 * hide the tile; ShowImageWithAnim then shows the wait mark and asks the cache for the picture,
 * and PictureIn settles the tile when the answer comes. A request number shared by those two steps
 * drops outdated answers. Click reads the link and ios_id left by the record to choose between a
 * download and the icon action.
 */
#include "src/publishing/RecommendedGameDisplayItem.h"

#include "engine/net/Json.h"
#include "engine/render/Sprite.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/Button.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/publishing/Canvas_Start_Honor.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/DownloadCachesMgr.h"

namespace {
void SetAlpha(Graphic* g, float a) {
  Color c = g->GetColor();
  c.a = a;
  g->SetColor(c);
}
}  // namespace

void RecommendedGameDisplayItem::SetShown(Transform* t, bool on) {
  if (t) t->GetObject()->SetActive(on);
}

void RecommendedGameDisplayItem::SetData(const nlohmann::json* record) {
  if (!record || !record->is_object()) return;
  const JsonView r(*record);
  ChangeData(r["app_name"].TextOr(""), r["app_url"].TextOr(""));
  imageUrl = r["app_image"].TextOr("");
  // Unlike the other texts, a missing code keeps the earlier value instead of clearing it.
  if (auto code = r["app_code"].Text()) app_code = *code;
  ios_id = r["tag_name"].TextOr("");
  Hide();
}

void RecommendedGameDisplayItem::SetData2(const nlohmann::json* record) {
  if (!record || !record->is_object()) return;
  const JsonView r(*record);
  ChangeData(r["app_name"].TextOr(""), r["app_link"].TextOr(""));
  imageUrl = r["app_image"].TextOr("");
  const std::string mode = r["is_recommend"].TextOr("");
  // Both "1" and "2" end as "2", the one value Click treats as a download under either start
  // canvas; "0" or an empty text stays as it is and leads to ClickNewGameIcon.
  ios_id = mode == "1" ? "2" : mode;
  Hide();
}

void RecommendedGameDisplayItem::ChangeData(const std::string& appName, const std::string& newLink) {
  if (txt) txt->SetText(appName);
  link = newLink;
}

void RecommendedGameDisplayItem::ChangeData(const std::shared_ptr<Texture>& texture) {
  if (!texture || !image) return;
  const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  if (auto sprite = Sprite::Create(texture, whole, {0, 0})) image->SetSprite(sprite);
}

void RecommendedGameDisplayItem::ShowWait() { SetShown(waitImage.Get(), true); }

void RecommendedGameDisplayItem::Hide() {
  SetShown(waitImage.Get(), false);
  SetShown(imagePack.Get(), false);
  if (txt) txt->GetObject()->SetActive(false);
  MyUGUI::Ray(GetTransform(), false, 0);
}

void RecommendedGameDisplayItem::ShowImageWithAnim(std::function<void()> action) {
  // The action and the request number are set before loading starts, so even an immediate answer
  // finds them in place. A newer call replaces the action, and the replaced one doesn't run if its
  // picture is still pending.
  pictureReady_ = std::move(action);
  SetShown(waitImage.Get(), true);
  SetShown(imagePack.Get(), false);
  if (txt) txt->GetObject()->SetActive(false);
  // If a tile asks twice, the requests are numbered 1 and 2; the answer to 1 then finds request_
  // at 2 and is dropped, so a slow old picture can't cover the new one.
  const uint64_t mine = ++request_;
  Ref<RecommendedGameDisplayItem> self(this);
  DownloadCachesMgr::Instance()->LoadImage(
      imageUrl,
      [self, mine](std::shared_ptr<Texture> texture) {
        RecommendedGameDisplayItem* t = self.Get();
        // The tile may have been destroyed while the picture was loading.
        if (!t || t->request_ != mine) return;
        t->PictureIn(texture);
      },
      PictureBox());
}

ImageFit RecommendedGameDisplayItem::PictureBox() const { return DownloadCachesMgr::ScreenBox(image.Get()); }

void RecommendedGameDisplayItem::PictureIn(const std::shared_ptr<Texture>& texture) {
  if (!texture) {
    // No picture: the tile stays empty and untouchable.
    SetShown(waitImage.Get(), false);
    MyUGUI::Ray(GetTransform(), false, 0);
  } else {
    ChangeData(texture);
    SetShown(waitImage.Get(), false);
    SetShown(imagePack.Get(), true);
    if (txt) txt->GetObject()->SetActive(true);
    // Brings back the touch that Hide switched off, now that there is something to tap.
    MyUGUI::FadeWithRay(GetTransform(), 1, 0);
    if (yuanJiao) SetAlpha(yuanJiao.Get(), 1);
    if (image) {
      // An earlier fade must end first, or two tweens would drive the same alpha; the new one then
      // starts from fully transparent.
      Tweens::Kill(image.Get());
      SetAlpha(image.Get(), 0);
      Tweens::Fade(image.Get(), 1, 0.7f);
    }
  }
  // Calls a copy, because the action may start another picture on this tile and so replace
  // pictureReady_ while it is still running.
  const std::function<void()> ready = pictureReady_;
  if (ready) ready();
  // The action has run in both cases, but the marks appear just for a tile that has a picture.
  if (!texture) return;
  for (auto& mark : finMarkArray)
    if (mark) mark->SetActive(true);
}

void RecommendedGameDisplayItem::RotateAnim() {
  if (!imagePack) return;
  // Ends a punch still in progress so that repeated calls don't turn the group with two tweens at
  // once.
  Tweens::Kill(imagePack.Get());
  Tweens::PunchRotation(imagePack.Get(), {0, 0, 20}, 1, 4, 5).SetEase(Ease::Linear);
}

void RecommendedGameDisplayItem::Click() {
  // The domestic canvas is asked first; with neither canvas alive a tap does nothing.
  if (Canvas_Start_Honor::Instance()) {
    if (ios_id == "2" || ios_id == "1") Canvas_Start_Honor::DownloadGame(link);
    else Canvas_Start_Honor::ClickNewGameIcon(link);
  } else if (Canvas_Start_Honor_overseas::Instance()) {
    if (ios_id == "2") Canvas_Start_Honor_overseas::DownloadGame(link);
    else Canvas_Start_Honor_overseas::ClickNewGameIcon(link);
  }
}

void RecommendedGameDisplayItem::OnFirstFrame() {
  for (auto& mark : finMarkArray)
    if (mark) mark->SetActive(false);
  if (auto* b = GetObject()->GetComponent<Button>()) b->onClick.AddListener([this] { Click(); }, this);
}

void RecommendedGameDisplayItem::Register() {
  using C = RecommendedGameDisplayItem;
  TypeRegistry::Get()
      .ComponentType<C>("RecommendedGameDisplayItem")
      .Field("image", &C::image)
      .Field("yuanJiao", &C::yuanJiao)
      .Field("txt", &C::txt)
      .Field("link", &C::link)
      .Field("app_code", &C::app_code)
      .Field("imagePack", &C::imagePack)
      .Field("waitImage", &C::waitImage)
      .Field("finMarkArray", &C::finMarkArray)
      .Field("ios_id", &C::ios_id)
      .Field("imageUrl", &C::imageUrl)
      .Method("ShowWait", &C::ShowWait)
      .Method("Hide", &C::Hide)
      .Method("RotateAnim", &C::RotateAnim)
      .Method("Click", &C::Click);
}
