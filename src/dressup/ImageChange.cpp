/*
 * Copies discs of an origin picture into a run-time map and decides when enough of it has changed.
 * A trigger contact reaches DisplayOriginColor, which writes map pixels, raises isImageChanged and
 * queues FinishCheck; OnAfterFrame then applies and redraws the map once for all strokes of the
 * frame. FinishCheck counts the check points, publishes the share and, at the standard, fills the
 * picture and calls Finish. The map and check points must be built before strokes can show or
 * count. A second component passes the share on to the progress bar.
 */
#include "src/dressup/ImageChange.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/interaction/triggers/TriggerActivation.h"

namespace {

// Nearest integer, halves to even.
int RoundEven(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

// The image is resolved before Init because the build ends in Draw, which does nothing without
// one. Init is virtual, so a subclass builds its own map here; with firstDefault set, Init1 then
// replaces that map with the unfaded origin.
void ImageChange::OnFirstFrame() {
  if (AutoConnect) Connect();
  if (!displayImg) displayImg.Reset(GetObject()->GetComponent<Image>());
  Init();
  if (firstDefault) Init1();
}

void ImageChange::OnAfterFrame() {
  if (!isImageChanged) return;
  if (map) map->Apply();
  Draw();
  isImageChanged = false;
}

// Looks for the area in the assigned reference, then on this object, then among the parent's
// children. When none is found an existing connection is left as it was.
void ImageChange::Connect() {
  TriggerActivation* area = triggerActivation.Get();
  if (!area) area = GetObject()->GetComponent<TriggerActivation>();
  if (!area)
    if (Transform* parent = GetTransform()->Parent())
      area = parent->GetObject()->GetComponentInChildren<TriggerActivation>(false);
  if (!area) return;
  // Dropping the old listener first keeps a repeated Connect from drawing each contact twice.
  Disconnect();
  connected_.Reset(area);
  triggerListener_ =
      area->OnTrigger.AddListener([this](Vec3 position, SceneObject* go) { DisplayOriginColor(position, go); }, this);
}

void ImageChange::Disconnect() {
  if (TriggerActivation* area = connected_.Get()) area->OnTrigger.RemoveListener(triggerListener_);
  connected_.Reset();
  triggerListener_ = 0;
}

// The text itself is the key, so different messages are each logged once.
void ImageChange::LogOnce(const std::string& what) {
  if (std::find(logged_.begin(), logged_.end(), what) != logged_.end()) return;
  logged_.push_back(what);
  Log::Warning("ImageChange: " + what + " on " + Name());
}

void ImageChange::EnsureMap() {
  if (!map || map->Width() != width || map->Height() != height) map = Texture::Create(width, height);
}

Color ImageChange::OriginPixel(int x, int y) const {
  if (!originTexture) return Color(0, 0, 0, 0);
  return originTexture->GetPixel(x, y);
}

// With keepAlpha false and Hide2Display set, visible pixels start faded; otherwise the map starts
// as a plain copy of the origin. Either way progress goes back to zero.
void ImageChange::Build(bool keepAlpha) {
  checkPoints.clear();
  if (width <= 0 || height <= 0) {
    LogOnce("no picture size");
    return;
  }
  map = Texture::Create(width, height);
  if (!originTexture) LogOnce("no origin picture");
  else if (originTexture->Width() != width || originTexture->Height() != height)
    LogOnce("origin picture of another size than the map");
  std::vector<Color32>& px = map->MutablePixels();
  const bool reveal = Hide2Display && !keepAlpha;
  // Half the threshold keeps an untouched pixel on the hidden side: 0.05 * 0.5 = 0.025, stored as
  // 6 of 255, reads back as about 0.024, below 0.05.
  const float startAlpha = zeroValue * kRevealStartFactor;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      Color c = OriginPixel(x, y);
      // Pixels at or below zeroValue are no check points, so the see-through surroundings of a
      // picture don't weigh on its completion.
      if (c.a > zeroValue) {
        checkPoints.emplace_back(x, y);
        if (reveal) c.a = startAlpha;
      }
      // Rows lie one after another from the bottom: with width 1920, pixel (5, 2) is entry 2 *
      // 1920 + 5 = 3845.
      px[static_cast<size_t>(y) * width + x] = Color32::From(c);
    }
  }
  map->Apply();
  Draw();
  completion = 0;
  isFinish = false;
}

void ImageChange::Init() { Build(false); }
void ImageChange::Init1() { Build(true); }

void ImageChange::SetDefModel() {
  if (firstDefault) Init1();
  else Init();
}

void ImageChange::RebuildCheckPoints() {
  checkPoints.clear();
  if (!originTexture) return;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (OriginPixel(x, y).a > zeroValue) checkPoints.emplace_back(x, y);
}

// Only the source of later strokes changes: the map keeps what is already painted, while the check
// points are taken anew from the new picture. Clearing isFinish lets the picture finish again.
void ImageChange::ChangeImage(Image* imageNew) {
  if (!imageNew || !imageNew->GetSprite() || !imageNew->GetSprite()->GetTexture()) {
    LogOnce("no new picture to change to");
    return;
  }
  originTexture = imageNew->GetSprite()->GetTexture();
  completion = 0;
  isFinish = false;
  RebuildCheckPoints();
}

// One local unit counts as one pixel and the local origin as the middle of the map: at 1920 x
// 1080, local (0, 0) gives (960, 540) and local (-960, -540) gives (0, 0). The result may lie off
// the map.
Point ImageChange::CentrePixel(Vec3 world) const {
  Vec3 local = GetTransform()->InverseTransformPoint(world);
  return Point(RoundEven(local.x + static_cast<float>(width / 2)), RoundEven(local.y + static_cast<float>(height / 2)));
}

void ImageChange::DisplayOriginColor(Vec3 position, SceneObject* go, bool checkFinish) {
  if (!GetObject()->ActiveInHierarchy()) return;
  const Point centre = CentrePixel(position);
  const int R = drawRange;
  ImageChange* other = affectImg.Get();
  int count = 0;
  for (int dx = -R; dx < R; ++dx) {
    for (int dy = -R; dy < R; ++dy) {
      // Skipping -R makes the disc symmetrical, since the loops stop at R - 1: a range of 30
      // covers -29 to 29.
      if (dx <= -R || dy <= -R) continue;
      if (dx * dx + dy * dy > R * R) continue;
      const int x = centre.x + dx, y = centre.y + dy;
      Color c = OriginPixel(x, y);
      // With isAffectSelf off the count stays 0, so this picture queues no check for the stroke.
      if (isAffectSelf) {
        if (!Hide2Display) c.a = kErasedAlpha;
        SetPixel(x, y, c);
        ++count;
      }
      // The other picture gets the same pixel coordinates, not the world point, and drops those
      // outside its own map.
      if (other) other->DisplayColor(Point(x, y), go, false, c);
    }
  }
  lastStrokeCount_ = count;
  // A tiny disc waits longer: range 4 covers 45 pixels and asks for 3 s, range 5 covers 77 and
  // asks for 0.1 s.
  if (checkFinish)
    if (float delay = CheckDelay(count); delay > 0) CallLater("FinishCheck", delay);
  isImageChanged = true;
}

void ImageChange::DisplayColor(Point point, SceneObject*, bool, Color colour) {
  if (!GetObject()->ActiveInHierarchy()) return;
  SetPixel(point.x, point.y, colour);
  isImageChanged = true;
}

// Measures how many check points have changed. Strokes may have queued several calls, so the
// pending ones are cancelled first and one count serves them all.
void ImageChange::FinishCheck() {
  CancelCalls("FinishCheck");
  const double now = Clock::Time();
  const double due = static_cast<double>(lastCheckTime) + kCheckInterval;
  // With the last check at 10.0 and now 10.05, the retry comes in about 0.151 s; the extra
  // millisecond gets it past this inclusive comparison.
  if (now <= due) {
    // Throttled: one check goes on after the interval, so the last stroke is still counted.
    CallLater("FinishCheck", static_cast<float>(due - now) + 0.001f);
    return;
  }
  lastCheckTime = static_cast<float>(now);
  if (!map) return;
  if (checkPoints.empty()) {
    LogOnce("no check points, the picture never finishes");
    completion = 0;
    ValueChangeEvent.Invoke(completion);
    return;
  }
  size_t count = 0;
  for (const Point& p : checkPoints) {
    float a = map->GetPixel(p.x, p.y).a;
    // Changed means visible again when revealing and faded below the threshold when erasing.
    if (Hide2Display ? a > zeroValue : a < zeroValue) ++count;
  }
  completion = static_cast<float>(count) / static_cast<float>(checkPoints.size());
  // A share above the standard is reported as a full 1, so 0.96 against 0.95 reaches the listeners
  // as 1, the value at which the progress display closes.
  if (completion > completionStandard) completion = 1;
  ValueChangeEvent.Invoke(completion);
  if (completion >= completionStandard) {
    DisplayOriginColor();
    Finish();
  }
}

// Fills the map without raising ValueChangeEvent or calling Finish; a caller that wants those does
// them itself. EnsureMap lets it work before the first build.
void ImageChange::DisplayOriginColor() {
  if (width <= 0 || height <= 0) return;
  EnsureMap();
  std::vector<Color32>& px = map->MutablePixels();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Color c = OriginPixel(x, y);
      if (!Hide2Display) c.a = kErasedAlpha;
      px[static_cast<size_t>(y) * width + x] = Color32::From(c);
    }
  }
  map->Apply();
  Draw();
  completion = 1;
}

void ImageChange::Finish() {
  // Later checks of a finished picture get here again; the flag keeps the sound and message to one
  // per build.
  if (isFinish) return;
  isFinish = true;
  MyPlaySound::PlayDef(SoundName::SmallSuccess);
  finishMessage.SendMessage();
}

// Wraps the whole map in a new sprite. Changed pixels have to be applied to the map beforehand, as
// the callers here do.
void ImageChange::Draw() {
  Image* img = displayImg.Get();
  if (!img || !map) return;
  img->SetSprite(Sprite::Create(map, Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), Vec2(0, 0)));
}

// Points off the map are dropped, which lets a stroke run over the edge. The change isn't flagged
// here: the caller sets isImageChanged or applies the map itself.
void ImageChange::SetPixel(int x, int y, Color colour) {
  if (!map || x < 0 || y < 0 || x >= width || y >= height) return;
  map->SetPixel(x, y, colour);
}

Color ImageChange::GetPixel(int x, int y) const {
  if (!map || x < 0 || y < 0 || x >= width || y >= height) return Color(0, 0, 0, 0);
  return map->GetPixel(x, y);
}

// Points off the map read as transparent and so count as empty.
bool ImageChange::IsEmpty(int x, int y) const { return GetPixel(x, y).a <= zeroValue; }

// The block is half-open around the centre: a width of 4 or 5 covers offsets -2 to 1, and a side
// below 2 covers no pixel, which gives true.
bool ImageChange::IsEmpty(int x, int y, int blockWidth, int blockHeight) const {
  for (int i = -(blockWidth / 2); i < blockWidth / 2; ++i)
    for (int j = -(blockHeight / 2); j < blockHeight / 2; ++j)
      if (!IsEmpty(x + i, y + j)) return false;
  return true;
}

bool ImageChange::IsEmpty(int x, int y, float worldWidth, float worldHeight) const {
  return IsEmpty(x, y, ToPixel(worldWidth), ToPixel(worldHeight));
}

int ImageChange::ToPixel(float length) const { return RoundEven(pixelScale * length); }

// Measured from the object's position with no half-size offset, unlike CentrePixel: at pixelScale
// 100, a point 1.5 units to the right has x = 150.
Point ImageChange::WorldToMapPoint(Vec3 world) const {
  Vec3 d = world - GetTransform()->Position();
  return Point(RoundEven(d.x * pixelScale), RoundEven(d.y * pixelScale));
}

// Reverses WorldToMapPoint up to rounding, with the object's own depth; pixelScale must not be 0.
Vec3 ImageChange::MapToWorldPos(Point point) const {
  return GetTransform()->Position() +
         Vec3(static_cast<float>(point.x) / pixelScale, static_cast<float>(point.y) / pixelScale, 0);
}

// The cast on the last entry picks the overload without arguments, which the bare name would leave
// ambiguous.
void ImageChange::Register() {
  TypeRegistry::Get()
      .ComponentType<ImageChange>("ImageChange")
      .Field("width", &ImageChange::width)
      .Field("height", &ImageChange::height)
      .Field("pixelScale", &ImageChange::pixelScale)
      .Field("originTexture", &ImageChange::originTexture)
      .Field("displayImg", &ImageChange::displayImg)
      .Field("isAffectSelf", &ImageChange::isAffectSelf)
      .Field("affectImg", &ImageChange::affectImg)
      .Field("completion", &ImageChange::completion)
      .Field("completionStandard", &ImageChange::completionStandard)
      .Field("triggerActivation", &ImageChange::triggerActivation)
      .Field("Hide2Display", &ImageChange::Hide2Display)
      .Field("ValueChangeEvent", &ImageChange::ValueChangeEvent)
      .Field("isFinish", &ImageChange::isFinish)
      .Field("AutoConnect", &ImageChange::AutoConnect)
      .Field("firstDefault", &ImageChange::firstDefault)
      .Field("finishMessage", &ImageChange::finishMessage)
      .Field("drawRange", &ImageChange::drawRange)
      .Field("lastCheckTime", &ImageChange::lastCheckTime)
      .Field("zeroValue", &ImageChange::zeroValue)
      .Method("Init", &ImageChange::Init)
      .Method("Init1", &ImageChange::Init1)
      .Method("SetDefModel", &ImageChange::SetDefModel)
      .Method("FinishCheck", &ImageChange::FinishCheck)
      .Method("Finish", &ImageChange::Finish)
      .Method("Connect", &ImageChange::Connect)
      .Method("Disconnect", &ImageChange::Disconnect)
      .Method("DisplayOriginColor", static_cast<void (ImageChange::*)()>(&ImageChange::DisplayOriginColor));
}

void ImageChangeCompletion::OnFirstFrame() {
  imageChange.Reset(GetObject()->GetComponent<ImageChange>());
  if (ImageChange* ic = imageChange.Get()) ic->ValueChangeEvent.AddListener([this](float v) { OnValue(v); }, this);
}

// The first value opens the bar at zero, and the first value of 1 or more hides it; both flags
// then stay set.
void ImageChangeCompletion::OnValue(float v) {
  ProgressBar* bar = ProgressBar::Instance();
  ImageChange* ic = imageChange.Get();
  if (!isShowing) {
    isShowing = true;
    if (bar) bar->ShowWithZero();
  }
  // The bar shows progress toward the standard, not toward the whole picture: 0.475 of a needed
  // 0.95 fills half of it.
  if (bar && ic && ic->completionStandard > 0) bar->UpdateValue(ic->completion / ic->completionStandard, 0.2f);
  if (v >= 1 && !isFinish) {
    isFinish = true;
    if (bar) bar->Hide(false);
  }
}

void ImageChangeCompletion::Register() {
  TypeRegistry::Get()
      .ComponentType<ImageChangeCompletion>("ImageChangeCompletion")
      .Field("imageChange", &ImageChangeCompletion::imageChange)
      .Field("isShowing", &ImageChangeCompletion::isShowing)
      .Field("isFinish", &ImageChangeCompletion::isFinish);
}
