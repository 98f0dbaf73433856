#include "engine/render/Rendering.h"

#include <algorithm>
#include <limits>
#include <typeinfo>
#include <unordered_map>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TransformMoves.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/QuadCorners.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "engine/object/Scene.h"
#include "engine/scene/Scenes.h"

namespace engine {

struct Rendering::State {
  std::unique_ptr<RenderDevice> device;
  bool deviceTried = false;
  bool drawEveryFrame = false;
  bool drawEveryFrameSet = false;
  std::vector<DrawSource*> sources;
  BarBoxes barBoxes;
  std::vector<std::pair<Rect, Color>> bars;
  std::vector<DrawItem> items;
  std::vector<size_t> order;
  struct SortKey {
    int64_t layerOrder;  // sorting layer, then order
    uint64_t sequence;
    size_t index;
  };
  std::vector<SortKey> keys, scratch;
  std::vector<int64_t> layerOrders;  // of the items in order, for the counting sort
  std::vector<uint32_t> counts;
  std::vector<size_t> sortedOrder;
  // A plain sprite renderer's quad, taken once a frame in collection order (near memory order), so the
  // sorted draw reads one small record instead of the renderer, its object and its transform.
  struct Quad {
    QuadCorners corners;
    Rect uv;
    const Texture* texture;
    Color color;
  };
  std::vector<Quad> quads;  // its first quadCount are this frame's; it only grows
  size_t quadCount = 0;
  std::vector<int32_t> quadOf;  // per item: its quad, or -1 when it draws itself
  const Sprite* lastSprite = nullptr;  // the last sprite's uv rectangle, for runs of one sprite
  Rect lastUv;
  // Whether a component type draws, found once per type: a type check costs far more than a lookup.
  enum Kind : uint8_t { kNone, kRenderer, kSprite };
  std::unordered_map<const std::type_info*, Kind> kinds;
  const std::type_info* lastTypes[2] = {nullptr, nullptr};  // the last two types seen, most recent first
  Kind lastAnswers[2] = {kNone, kNone};
  std::vector<Camera*> cameras;
  Painter painter;
  FrameStats stats;
};

namespace {

Rendering::DeviceFactory& Factory() {
  static Rendering::DeviceFactory f;
  return f;
}

Rendering::State& S() { return Runtime::Current().Service<Rendering::State>(); }

Rendering::State::Kind KindOfSlow(Rendering::State& s, Component* c, const std::type_info* type) {
  Rendering::State::Kind draws;
  if (type == s.lastTypes[1]) {
    draws = s.lastAnswers[1];
    std::swap(s.lastTypes[0], s.lastTypes[1]);
    std::swap(s.lastAnswers[0], s.lastAnswers[1]);
  } else {
    auto it = s.kinds.find(type);
    if (it == s.kinds.end()) {
      // Only the sprite renderer itself: a type derived from it may draw otherwise.
      auto kind = *type == typeid(SpriteRenderer)    ? Rendering::State::kSprite
                  : dynamic_cast<Renderer*>(c) != nullptr ? Rendering::State::kRenderer
                                                         : Rendering::State::kNone;
      it = s.kinds.emplace(type, kind).first;
    }
    draws = it->second;
    s.lastTypes[1] = s.lastTypes[0];
    s.lastAnswers[1] = s.lastAnswers[0];
    s.lastTypes[0] = type;
    s.lastAnswers[0] = draws;
  }
  return draws;
}

inline Rendering::State::Kind KindOf(Rendering::State& s, Component* c) {
  const std::type_info* type = &typeid(*c);
  return type == s.lastTypes[0] ? s.lastAnswers[0] : KindOfSlow(s, c, type);
}

// A plain sprite renderer's quad as SpriteRenderer::Draw and Painter::DrawSprite take it at draw time;
// false for what draws itself (no sprite or texture, or a placeholder, which draws a label too).
bool TakeQuad(Rendering::State& s, const SpriteRenderer& r, Rendering::State::Quad& q) {
  const Sprite* sprite = r.GetSprite().get();
  if (!sprite || !sprite->GetTexture() || sprite->IsPlaceholder()) return false;
  RectCorners(sprite->PivotRect(), r.GetObject()->GetTransform()->LocalToWorld(), q.corners);
  if (sprite != s.lastSprite) {
    s.lastSprite = sprite;
    s.lastUv = sprite->UvRect();
  }
  Rect uv = s.lastUv;
  if (r.flipX) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
  if (r.flipY) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
  q.uv = uv;
  q.texture = sprite->GetTexture().get();
  q.color = r.GetColor();
  return true;
}

// Adds the quad of an item whose renderer is a plain sprite renderer, or marks it as drawing itself.
void AddQuad(Rendering::State& s, const Renderer* r) {
  if (s.quadCount == s.quads.size()) s.quads.resize(std::max<size_t>(64, 2 * s.quads.size()));
  if (TakeQuad(s, *static_cast<const SpriteRenderer*>(r), s.quads[s.quadCount]))
    s.quadOf.push_back(static_cast<int32_t>(s.quadCount++));
  else
    s.quadOf.push_back(-1);
}

// Depth first in scene order, the renderers of active objects: children after their parents. The
// quads of plain sprites are taken on the way, while their objects are at hand.
void CollectRenderers(Rendering::State& s, SceneObject* o, std::vector<DrawItem>& out, uint64_t& seq) {
  if (o->IsDestroyed() || !o->ActiveInHierarchy()) return;
  const Transform* transform = o->GetTransform();
  for (auto& c : o->Components()) {
    if (c.get() == transform) continue;  // never draws: not worth a read
    if (c->IsDestroyed() || !c->Enabled()) continue;
    if (Rendering::State::Kind kind = KindOf(s, c.get())) {
      auto* r = static_cast<Renderer*>(c.get());
      if (kind == Rendering::State::kSprite)
        AddQuad(s, r);
      else
        s.quadOf.push_back(-1);
      DrawItem& it = out.emplace_back();
      it.world = true;
      it.objectLayer = o->Layer();
      it.sortingLayer = r->sortingLayer;
      it.sortingOrder = r->sortingOrder;
      it.sequence = seq++;
      it.payload = r;
    }
  }
  for (auto& ch : o->Children()) CollectRenderers(s, ch.get(), out, seq);
}

// The quads again, after something moved a transform since they were taken.
void RetakeQuads(Rendering::State& s, size_t worldItems) {
  s.quadCount = 0;
  s.quadOf.clear();
  s.lastSprite = nullptr;
  for (size_t i = 0; i < worldItems; ++i) {
    auto* r = static_cast<Renderer*>(s.items[i].payload);
    if (KindOf(s, r) == Rendering::State::kSprite)
      AddQuad(s, r);
    else
      s.quadOf.push_back(-1);
  }
}

void DrawItems(Rendering::State& s, const std::vector<size_t>& order) {
  // Sorted order visits the items out of memory order: what they read is fetched ahead.
  constexpr size_t kItemsAhead = 16, kAhead = 8;
  auto fetch = [](const void* p) {
    __builtin_prefetch(p);
    __builtin_prefetch(static_cast<const char*>(p) + 64);
  };
  for (size_t k = 0; k < order.size(); ++k) {
    if (k + kItemsAhead < order.size()) __builtin_prefetch(&s.quadOf[order[k + kItemsAhead]]);
    if (k + kAhead < order.size()) {
      size_t i = order[k + kAhead];
      if (s.quadOf[i] >= 0) {
        fetch(&s.quads[static_cast<size_t>(s.quadOf[i])]);
      } else {
        const DrawItem& ahead = s.items[i];
        fetch(ahead.payload);
        for (const void* p : ahead.reads)
          if (p) fetch(p);
      }
    }
    size_t i = order[k];
    if (int32_t q = s.quadOf[i]; q >= 0) {
      const Rendering::State::Quad& d = s.quads[static_cast<size_t>(q)];
      s.painter.DrawQuad(d.texture, d.corners, d.uv, d.color);
      continue;
    }
    DrawItem& it = s.items[i];
    if (it.source)
      it.source->DrawItemNow(it, s.painter);
    else if (auto* r = static_cast<Renderer*>(it.payload))
      r->Draw(s.painter);
  }
}

int64_t LayerOrder(const DrawItem& it) {
  return (static_cast<int64_t>(it.sortingLayer) << 32) +
         (static_cast<int64_t>(it.sortingOrder) - std::numeric_limits<int32_t>::min());
}

// By sorting layer, order and sequence; equal keys keep the order they were collected in. The keys
// are sorted by value, side by side, rather than through the items.
void SortOrder(Rendering::State& s) {
  // The order comes in collection order (ascending items). Most frames hold items collected in
  // sequence order whose layers and orders span a few values: then one look tells whether they are
  // sorted already, and else a counting sort on the small key keeps ties in collection order.
  const size_t n = s.order.size();
  if (n < 2) return;
  constexpr uint64_t kCountingSpan = 4096;
  s.layerOrders.resize(n);
  int64_t lo = std::numeric_limits<int64_t>::max(), hi = std::numeric_limits<int64_t>::min();
  int64_t prevKey = std::numeric_limits<int64_t>::min();
  uint64_t prevSeq = 0;
  bool inSequence = true, sorted = true;
  for (size_t k = 0; k < n; ++k) {
    const DrawItem& it = s.items[s.order[k]];
    int64_t key = LayerOrder(it);
    s.layerOrders[k] = key;
    lo = std::min(lo, key);
    hi = std::max(hi, key);
    if (k > 0) {
      inSequence = inSequence && it.sequence >= prevSeq;
      sorted = sorted && (key > prevKey || (key == prevKey && it.sequence >= prevSeq));
    }
    prevKey = key;
    prevSeq = it.sequence;
  }
  if (sorted) return;
  if (inSequence && static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo) < kCountingSpan) {
    size_t span = static_cast<size_t>(static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo)) + 1;
    s.counts.assign(span + 1, 0);
    for (size_t k = 0; k < n; ++k) ++s.counts[static_cast<size_t>(s.layerOrders[k] - lo) + 1];
    for (size_t d = 0; d < span; ++d) s.counts[d + 1] += s.counts[d];
    s.sortedOrder.resize(n);
    for (size_t k = 0; k < n; ++k) s.sortedOrder[s.counts[static_cast<size_t>(s.layerOrders[k] - lo)]++] = s.order[k];
    s.order.swap(s.sortedOrder);
    return;
  }
  s.keys.clear();
  for (size_t i : s.order) {
    const DrawItem& it = s.items[i];
    int64_t layerOrder = (static_cast<int64_t>(it.sortingLayer) << 32) +
                         (static_cast<int64_t>(it.sortingOrder) - std::numeric_limits<int32_t>::min());
    s.keys.push_back({layerOrder, it.sequence, i});
  }
  auto before = [](const Rendering::State::SortKey& a, const Rendering::State::SortKey& b) {
    if (a.layerOrder != b.layerOrder) return a.layerOrder < b.layerOrder;
    if (a.sequence != b.sequence) return a.sequence < b.sequence;
    return a.index < b.index;
  };
  if (std::is_sorted(s.keys.begin(), s.keys.end(), before)) return;
  auto bySequence = [](const Rendering::State::SortKey& a, const Rendering::State::SortKey& b) {
    return a.sequence != b.sequence ? a.sequence < b.sequence : a.index < b.index;
  };
  if (std::is_sorted(s.keys.begin(), s.keys.end(), bySequence)) {
    // Collected in sequence order (the usual case): a stable radix sort on layer and order alone,
    // one pass per byte in which the keys differ.
    s.scratch.resize(s.keys.size());
    uint64_t first = static_cast<uint64_t>(s.keys[0].layerOrder), differ = 0;
    for (const auto& k : s.keys) differ |= static_cast<uint64_t>(k.layerOrder) ^ first;
    for (int shift = 0; shift < 64; shift += 8) {
      if ((differ >> shift & 0xff) == 0) continue;
      size_t count[257] = {};
      for (const auto& k : s.keys) {
        uint64_t digit = (static_cast<uint64_t>(k.layerOrder) >> shift & 0xff) ^ (shift == 56 ? 0x80 : 0);
        ++count[digit + 1];
      }
      for (int d = 0; d < 256; ++d) count[d + 1] += count[d];
      for (const auto& k : s.keys) {
        uint64_t digit = (static_cast<uint64_t>(k.layerOrder) >> shift & 0xff) ^ (shift == 56 ? 0x80 : 0);
        s.scratch[count[digit]++] = k;
      }
      s.keys.swap(s.scratch);
    }
  } else {
    std::sort(s.keys.begin(), s.keys.end(), before);
  }
  for (size_t k = 0; k < s.keys.size(); ++k) s.order[k] = s.keys[k].index;
}

// The image file behind an asset path, decoded; found tells whether there is one (a file that does not
// decode is logged), cannotLook why it could not be looked for.
std::shared_ptr<Texture> ReadImageAsset(const std::string& path, const std::string& base, bool& found,
                                        std::string& cannotLook) {
  found = false;
  for (const char* ext : {".png", ".jpg", ".jpeg", ".PNG", ".JPG"}) {
    std::string file = base + ext;
    if (!PathExists(file, &cannotLook)) {
      if (cannotLook.empty()) continue;
      return nullptr;
    }
    found = true;
    auto tex = std::make_shared<Texture>(0, 0);
    std::string error;
    if (LoadImageFile(file, *tex, error)) return tex;
    Log::Error("Assets: image \"" + path + "\" does not decode: " + error);
    return nullptr;
  }
  return nullptr;
}

std::string LastPart(const std::string& path) {
  auto p = path.find_last_of('/');
  return p == std::string::npos ? path : path.substr(p + 1);
}

}  // namespace

void Rendering::SetDeviceFactory(DeviceFactory factory) { Factory() = std::move(factory); }

void Rendering::SetDevice(std::unique_ptr<RenderDevice> device) {
  State& s = S();
  s.device = std::move(device);
  s.deviceTried = true;
}

RenderDevice* Rendering::Device() {
  State& s = S();
  if (!s.device && !s.deviceTried) {
    s.deviceTried = true;
    if (Factory()) s.device = Factory()(Screen::Width(), Screen::Height());
  }
  return s.device.get();
}

void Rendering::SetDrawEveryFrame(bool on) {
  State& s = S();
  s.drawEveryFrame = on;
  s.drawEveryFrameSet = true;
}

bool Rendering::DrawEveryFrame() {
  State& s = S();
  return s.drawEveryFrameSet ? s.drawEveryFrame : !Runtime::Current().GetOptions().headless;
}

void Rendering::AddDrawSource(DrawSource* source) {
  auto& v = S().sources;
  if (std::find(v.begin(), v.end(), source) == v.end()) v.push_back(source);
}

void Rendering::SetBarBoxes(BarBoxes boxes) { S().barBoxes = std::move(boxes); }

namespace {
// The boxes on the bars now; none when the screen fills the window.
const std::vector<std::pair<Rect, Color>>& Bars(Rendering::State& s) {
  s.bars.clear();
  if (s.barBoxes && (Screen::WindowWidth() != Screen::Width() || Screen::WindowHeight() != Screen::Height()))
    s.barBoxes(s.bars);
  return s.bars;
}
}  // namespace

void Rendering::RemoveDrawSource(DrawSource* source) {
  if (!Runtime::HasCurrent()) return;
  auto& v = S().sources;
  v.erase(std::remove(v.begin(), v.end(), source), v.end());
}

const FrameStats& Rendering::Stats() { return S().stats; }

bool Rendering::DrawFrame() {
  RenderDevice* device = Device();
  if (!device) return false;
  State& s = S();
  int w = Screen::Width(), h = Screen::Height();
  s.items.clear();
  s.quadCount = 0;
  s.quadOf.clear();
  s.lastSprite = nullptr;
  uint64_t seq = 0;
  for (Scene* scene : {Scenes::ActiveScene(), Scenes::PersistentScene()}) {
    if (!scene) continue;
    const auto& roots = scene->Roots();
    // Each root is three reads deep to its renderer (object, component list, component), and the
    // object spans a few lines: each read is fetched far enough ahead that its turn does not wait.
    size_t n = roots.size();
    auto fetchLines = [](const void* p, int lines) {
      for (int l = 0; l < lines; ++l) __builtin_prefetch(static_cast<const char*>(p) + 64 * l);
    };
    for (size_t i = 0; i < n; ++i) {
      if (i + 8 < n) fetchLines(roots[i + 8].get(), 4);
      if (i + 4 < n) {
        const SceneObject* ahead = roots[i + 4].get();
        __builtin_prefetch(ahead->Components().data());
        // The world matrix, for the quad of a sprite.
        __builtin_prefetch(reinterpret_cast<const char*>(ahead->GetTransform()) + 64);
        __builtin_prefetch(reinterpret_cast<const char*>(ahead->GetTransform()) + 128);
      }
      if (i + 2 < n && roots[i + 2]->Components().size() > 1) fetchLines(roots[i + 2]->Components()[1].get(), 2);
      CollectRenderers(s, roots[i].get(), s.items, seq);
    }
  }
  size_t worldItems = s.items.size();
  uint64_t moves = TransformMoveCount();
  for (DrawSource* src : s.sources) {
    size_t first = s.items.size();
    src->CollectDrawItems(s.items);
    for (size_t i = first; i < s.items.size(); ++i) {
      s.items[i].source = src;
      s.items[i].sequence += 1ull << 40;  // after the world renderers of equal order
    }
  }
  // The canvases lay themselves out as they are collected, which may move objects under them.
  if (TransformMoveCount() != moves) RetakeQuads(s, worldItems);
  s.quadOf.resize(s.items.size(), -1);
  device->BeginFrame(w, h);
  s.painter.Begin(device, w, h);
  Camera::AllCameras(s.cameras);
  if (s.cameras.empty()) device->Clear(Color::Black(), nullptr);
  for (Camera* cam : s.cameras) {
    Rect pr = cam->PixelRect();
    PixelRect area{static_cast<int>(std::lround(pr.x)), h - static_cast<int>(std::lround(pr.y + pr.height)),
                   static_cast<int>(std::lround(pr.width)), static_cast<int>(std::lround(pr.height))};
    if (cam->clearFlags == CameraClearFlags::SolidColor) device->Clear(cam->backgroundColor, &area);
    // Written into room for every item, so the loop has no growth checks.
    s.order.resize(s.items.size());
    size_t seen = 0;
    for (size_t i = 0; i < s.items.size(); ++i) {
      const DrawItem& it = s.items[i];
      s.order[seen] = i;
      seen += it.world ? ((cam->cullingMask >> (it.objectLayer & 31)) & 1u) : (it.camera == cam);
    }
    s.order.resize(seen);
    SortOrder(s);
    s.painter.SetCamera(*cam);
    DrawItems(s, s.order);
  }
  s.order.clear();
  for (size_t i = 0; i < s.items.size(); ++i)
    if (!s.items[i].world && !s.items[i].camera) s.order.push_back(i);
  SortOrder(s);
  s.painter.SetOverlay();
  DrawItems(s, s.order);
  s.painter.End();
  for (const auto& [area, color] : Bars(s)) device->FillWindow(area, color);
  device->EndFrame();
  s.stats.drawCalls = s.painter.DrawCalls();
  s.stats.triangles = s.painter.Triangles();
  s.stats.items = static_cast<int>(s.items.size());
  ++s.stats.framesDrawn;
  return true;
}

bool Rendering::ReadScreen(Texture& out) {
  RenderDevice* device = Device();
  if (!device) {
    Log::Error("Rendering: no drawing device; the screen cannot be read");
    return false;
  }
  // Drawn afresh: a window's presented frame cannot be read back, and the state may have changed since.
  if (!DrawFrame()) return false;
  return device->ReadPixels(out);
}

bool Rendering::ReadWindow(Texture& out) {
  const int ww = Screen::WindowWidth(), wh = Screen::WindowHeight();
  if (ww == Screen::Width() && wh == Screen::Height()) return ReadScreen(out);
  Texture screen(0, 0);
  if (!ReadScreen(screen)) return false;
  const Rect area = Screen::AreaInWindow();
  const int x0 = static_cast<int>(area.x), y0 = static_cast<int>(area.y);
  out.Resize(ww, wh);
  out.Fill(Color32{0, 0, 0, 255});
  auto& px = out.MutablePixels();
  const auto& from = screen.Pixels();
  const int w = std::min(screen.Width(), ww - x0), h = std::min(screen.Height(), wh - y0);
  for (int y = 0; y < h; ++y)
    std::copy_n(from.begin() + static_cast<ptrdiff_t>(y) * screen.Width(), w,
                px.begin() + static_cast<ptrdiff_t>(y + y0) * ww + x0);
  for (const auto& [box, color] : Bars(S())) {
    const Color32 c = Color32::From({color.r * color.a, color.g * color.a, color.b * color.a, 1});
    const int bx0 = std::max(0, static_cast<int>(box.x)), by0 = std::max(0, static_cast<int>(box.y));
    const int bx1 = std::min(ww, static_cast<int>(box.x + box.width)), by1 = std::min(wh, static_cast<int>(box.y + box.height));
    for (int y = by0; y < by1; ++y)
      for (int x = bx0; x < bx1; ++x) {
        // Off the band only: the screen drew its own part.
        if (x >= x0 && x < x0 + w && y >= y0 && y < y0 + h) continue;
        px[static_cast<size_t>(y) * static_cast<size_t>(ww) + static_cast<size_t>(x)] = c;
      }
  }
  out.Apply();
  return true;
}

void RegisterRenderTypes() {
  TypeRegistry& r = TypeRegistry::Get();
  if (!r.FirstTime("engine.render")) return;
  r.ComponentType<Renderer>("Renderer")
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("sortingLayer", &Renderer::sortingLayer);
  Camera::Register();
  SpriteRenderer::Register();
  LineRenderer::Register();

  Assets::RegisterLoader<Texture>([](const std::string& path, const std::string& base) -> std::shared_ptr<Asset> {
    bool found = false;
    std::string cannotLook;
    return ReadImageAsset(path, base, found, cannotLook);
  });
  // A sprite with no image file is a labelled placeholder, so the scene still plays; a picture that does
  // not ship is an error all the same.
  Assets::RegisterLoader<Sprite>([](const std::string& path, const std::string& base) -> std::shared_ptr<Asset> {
    bool found = false;
    std::string cannotLook;
    auto tex = ReadImageAsset(path, base, found, cannotLook);
    if (!tex) {
      if (!cannotLook.empty())
        Log::Error("Assets: the image of sprite \"" + path + "\" cannot be looked for (" + cannotLook +
                     "); a placeholder stands in");
      else if (!found) Log::Error("Assets: no image for sprite \"" + path + "\"; a placeholder stands in");
      return Sprite::CreatePlaceholder(LastPart(path));
    }
    tex->SetPath(path);
    auto sprite = Sprite::FromTexture(tex);
    sprite->SetName(LastPart(path));
    return sprite;
  });
}

void InstallRenderModule() {
  RegisterRenderTypes();
  Runtime::AddModuleInstaller("engine.render", [](Runtime& e) {
    e.AddHook(FrameStep::Draw, [] {
      if (!Rendering::DrawEveryFrame()) return;
      if (!Rendering::DrawFrame()) return;
      Rendering::Device()->Present();
    });
  });
}

}  // namespace engine
