/*
 * Draws triangle lists through an SDL renderer, which belongs either to a window or to a surface
 * in memory, and reads the result back. BeginFrame comes first: it fits the target to the frame
 * and sweeps the texture cache. DrawGeometry then fetches its texture from that cache through
 * Upload and sorts the vertices into plain rectangle copies and general triangles, keeping their
 * order. In a letterboxed window the viewport is the band, and FillWindow steps outside it for the
 * bars.
 */
#include "engine/render/sdl/SdlRenderDevice.h"

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/TtfRasterizer.h"

namespace engine {

// DrawGeometry passes DeviceVertex arrays to SDL through a cast, so the size and the field offsets
// must agree; a change that breaks this stops the build here.
static_assert(sizeof(DeviceVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DeviceVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DeviceVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

// Fully transparent pixels take the colour of their visible neighbours, so filtering at the edge of a
// shape blends towards the shape's colour instead of the black that transparent pixels usually hold.
void BleedIntoTransparent(std::vector<uint32_t>& px, int w, int h) {
  // Reads the bytes in memory order, which for RGBA32 is red, green, blue, alpha on machines of
  // either byte order.
  auto rgba = [](uint32_t v) {
    const auto* b = reinterpret_cast<const uint8_t*>(&v);
    return std::array<int, 4>{b[0], b[1], b[2], b[3]};
  };
  bool any = false;
  for (uint32_t v : px)
    if (rgba(v)[3] == 0) {
      any = true;
      break;
    }
  // A picture without fully transparent pixels needs neither the copy nor the scan of neighbours.
  if (!any) return;
  // Neighbours are read from this untouched copy. Reading px itself would let filled pixels feed
  // the next ones, and the result would depend on the order of the scan.
  std::vector<uint32_t> src = px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
      if (rgba(src[i])[3] != 0) continue;
      int r = 0, g = 0, b = 0, n = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          auto c = rgba(src[static_cast<size_t>(ny) * static_cast<size_t>(w) + static_cast<size_t>(nx)]);
          if (c[3] == 0) continue;
          r += c[0], g += c[1], b += c[2], ++n;
        }
      if (n == 0) continue;
      // The plain average of the visible neighbours: reds of 200 and 100 give 150. Alpha stays 0,
      // so the pixel is still invisible when it is not filtered.
      uint8_t out[4] = {static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n), static_cast<uint8_t>(b / n), 0};
      std::memcpy(&px[i], out, 4);
    }
}
// Copies w x h pixels of four bytes, turning the rows upside down (textures keep the bottom row first,
// SDL the top row).
void CopyFlipped(const void* src, void* dst, int w, int h) {
  // The two buffers must not be the same: with four rows, row 0 is overwritten first and would be
  // read again for row 3.
  size_t row = static_cast<size_t>(w) * 4;
  for (int y = 0; y < h; ++y)
    std::memcpy(static_cast<uint8_t*>(dst) + static_cast<size_t>(y) * row,
                static_cast<const uint8_t*>(src) + static_cast<size_t>(h - 1 - y) * row, row);
}

}  // namespace

SdlRenderDevice::~SdlRenderDevice() {
  // The order matters: textures belong to the renderer, and the offscreen renderer draws into the
  // surface. The window is not destroyed here.
  DropTextures();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateOffscreen(int width, int height) {
  std::unique_ptr<SdlRenderDevice> d(new SdlRenderDevice());
  if (!d->MakeOffscreen(std::max(1, width), std::max(1, height))) return nullptr;
  return d;
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateForWindow(SDL_Window* window) {
  std::unique_ptr<SdlRenderDevice> d(new SdlRenderDevice());
  d->window_ = window;
  d->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  // A second try without asking for vsync, for systems where no renderer offers it.
  if (!d->renderer_) d->renderer_ = SDL_CreateRenderer(window, -1, 0);
  if (!d->renderer_) {
    Log::Error(std::string("SDL: no renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(d->renderer_, SDL_BLENDMODE_BLEND);
  SDL_GetRendererOutputSize(d->renderer_, &d->width_, &d->height_);
  return d;
}

bool SdlRenderDevice::MakeOffscreen(int width, int height) {
  // Textures cannot outlive the renderer that made them. Emptying the cache makes Upload create
  // them again for the new one.
  DropTextures();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  // If a step below fails, this null is what makes BeginFrame, Clear and the drawing methods
  // return early instead of using a destroyed renderer.
  renderer_ = nullptr;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) {
    Log::Error(std::string("SDL: no offscreen surface: ") + SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    Log::Error(std::string("SDL: no software renderer: ") + SDL_GetError());
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  width_ = width;
  height_ = height;
  return true;
}

void SdlRenderDevice::Letterbox(int width, int height) {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_RenderSetViewport(renderer_, nullptr);
  // An empty band stands for a frame that fills the window; FillWindow tests for it and returns.
  band_ = {};
  if (width <= 0 || height <= 0 || (width >= ow && height >= oh)) {
    width_ = ow;
    height_ = oh;
    return;
  }
  // A frame smaller than the window shows where Screen::AreaInWindow puts it, black around it.
  width_ = std::min(width, ow);
  height_ = std::min(height, oh);
  const Rect place = Screen::AreaInWindow();
  // The clamp keeps the band inside the output even if the place worked out by Screen does not
  // match the size passed in.
  const int below = std::clamp(static_cast<int>(place.y), 0, oh - height_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Screen counts rows from the bottom, SDL from the top. With an output 1334 high, a band of 562
  // and 500 rows below it, the band starts at row 272.
  band_ = {(ow - width_) / 2, oh - height_ - below, width_, height_};
  const SDL_Rect area{band_.x, band_.y, band_.width, band_.height};
  SDL_RenderSetViewport(renderer_, &area);
}

// Lifts the viewport for one fill in window coordinates and then puts the band back. Does nothing
// offscreen or when there are no bars. The clip is left cleared, so a caller that needs one sets
// it again afterwards.
void SdlRenderDevice::FillWindow(const Rect& area, Color color) {
  if (!window_ || !renderer_ || band_.width == 0) return;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, b(color.r), b(color.g), b(color.b), b(color.a));
  // Turns a box measured from the window's foot into one measured from the top: in an output 1334
  // high, y = 50 and height 100 give a top row of 1184.
  const SDL_Rect r{static_cast<int>(area.x), oh - static_cast<int>(area.y + area.height), static_cast<int>(area.width),
                   static_cast<int>(area.height)};
  SDL_RenderFillRect(renderer_, &r);
  const SDL_Rect band{band_.x, band_.y, band_.width, band_.height};
  SDL_RenderSetViewport(renderer_, &band);
}

// Has to run while the renderer still exists, because destroying an SDL renderer frees its
// textures too and the cached pointers would dangle.
void SdlRenderDevice::DropTextures() {
  for (auto& [id, c] : textures_)
    if (c.texture) SDL_DestroyTexture(c.texture);
  textures_.clear();
}

void SdlRenderDevice::BeginFrame(int width, int height) {
  // An offscreen target is rebuilt whenever the frame's size changes, which also empties the
  // texture cache. A window keeps its own size, and the frame is fitted into it below.
  if (!window_ && (width != width_ || height != height_)) MakeOffscreen(std::max(1, width), std::max(1, height));
  if (!renderer_) return;
  if (window_) Letterbox(width, height);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Copies of textures that are gone leave the cache at the first frame after they went: a headless game
  // draws only for a screenshot, and a count of drawn frames would keep them for good.
  if (const uint64_t gone = Texture::GoneCount(); gone != goneAtSweep_) {
    // Stores the count read before the sweep, so a texture that goes while the sweep runs moves
    // the count past it and is caught at the next frame.
    goneAtSweep_ = gone;
    for (auto it = textures_.begin(); it != textures_.end();) {
      if (it->second.alive.expired()) {
        SDL_DestroyTexture(it->second.texture);
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        it = textures_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

void SdlRenderDevice::Clear(Color color, const PixelRect* area) {
  if (!renderer_) return;
  auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  SDL_RenderSetClipRect(renderer_, nullptr);
  // With blending off the colour replaces what is there, alpha included; a half-transparent clear
  // colour would otherwise mix with the old picture.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, b(color.r), b(color.g), b(color.b), b(color.a));
  if (area) {
    SDL_Rect r{area->x, area->y, area->width, area->height};
    SDL_RenderFillRect(renderer_, &r);
  } else {
    // A fill without a rectangle keeps to the viewport, unlike SDL_RenderClear, so the letterbox
    // bars keep their colour.
    SDL_RenderFillRect(renderer_, nullptr);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderDevice::SetClip(const PixelRect* clip) {
  if (!renderer_) return;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // A negative size becomes an empty clip instead of reaching SDL.
  SDL_Rect r{clip->x, clip->y, std::max(0, clip->width), std::max(0, clip->height)};
  SDL_RenderSetClipRect(renderer_, &r);
}

// Returns the SDL copy of a texture, or null when it has no pixels or SDL cannot create one. An
// unchanged copy is returned as it is, one with a new revision is rewritten in place, and one with
// a new size is destroyed and created again.
SDL_Texture* SdlRenderDevice::Upload(const Texture* texture) {
  if (texture->Width() <= 0 || texture->Height() <= 0) return nullptr;
  Cached& c = textures_[texture->InstanceId()];
  if (c.texture && c.revision == texture->Revision() && c.width == texture->Width() && c.height == texture->Height())
    return c.texture;
  if (c.texture && (c.width != texture->Width() || c.height != texture->Height())) {
    SDL_DestroyTexture(c.texture);
    c.texture = nullptr;
  }
  if (!c.texture) {
    c.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->Width(),
                                  texture->Height());
    if (!c.texture) return nullptr;
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
    c.width = texture->Width();
    c.height = texture->Height();
    // A weak pointer, so the cache does not keep the texture alive and BeginFrame can tell when it
    // is gone.
    c.alive = texture->weak_from_this();
  }
  int w = texture->Width(), h = texture->Height();
  flip_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  CopyFlipped(texture->Pixels().data(), flip_.data(), w, h);
  // Works on the flipped scratch copy, so the texture's own pixels keep their values.
  BleedIntoTransparent(flip_, w, h);
  SDL_UpdateTexture(c.texture, nullptr, flip_.data(), w * 4);
  c.revision = texture->Revision();
  return c.texture;
}

namespace {

bool SameVertex(const DeviceVertex& a, const DeviceVertex& b) {
  return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Multiplying a normalised coordinate back by the texture's size can miss the whole number
// slightly: 2.998 still counts as 3, while 2.9 does not.
bool NearWhole(float v) { return std::fabs(v - std::round(v)) < 0.01f; }

// Two triangles (bottom-left, top-left, top-right; bottom-left, top-right, bottom-right) that make an
// upright rectangle of one colour, showing a whole-pixel part of the texture: a plain copy draws it.
bool UprightQuad(const DeviceVertex* q, int tw, int th, SDL_FRect& dst, SDL_Rect& src, SDL_RendererFlip& flip) {
  const DeviceVertex &bl = q[0], &tl = q[1], &tr = q[2], &br = q[5];
  if (!SameVertex(q[3], bl) || !SameVertex(q[4], tr)) return false;
  if (bl.x != tl.x || tl.y != tr.y || tr.x != br.x || br.y != bl.y) return false;
  if (bl.u != tl.u || tl.v != tr.v || tr.u != br.u || br.v != bl.v) return false;
  for (const DeviceVertex* v : {&tl, &tr, &br})
    if (v->r != bl.r || v->g != bl.g || v->b != bl.b || v->a != bl.a) return false;
  if (bl.x == tr.x || bl.y == tr.y) return false;
  dst = {std::min(bl.x, tr.x), std::min(bl.y, tr.y), std::fabs(tr.x - bl.x), std::fabs(tr.y - bl.y)};
  int f = SDL_FLIP_NONE;
  // A flip is needed only where picture and screen run in opposite directions. If x runs from 100
  // to 50 while u runs from 1 to 0, the two reversals cancel and the copy is not flipped.
  if ((tr.u < bl.u) != (tr.x < bl.x)) f |= SDL_FLIP_HORIZONTAL;
  if ((tl.v < bl.v) != (tl.y < bl.y)) f |= SDL_FLIP_VERTICAL;
  flip = static_cast<SDL_RendererFlip>(f);
  // Without a texture there is no source rectangle to work out: src stays unset and the caller
  // must not read it.
  if (tw == 0) return true;
  float u0 = std::min(bl.u, tr.u) * tw, u1 = std::max(bl.u, tr.u) * tw;
  float v0 = std::min(bl.v, tl.v) * th, v1 = std::max(bl.v, tl.v) * th;
  if (!NearWhole(u0) || !NearWhole(u1) || !NearWhole(v0) || !NearWhole(v1)) return false;
  src = {static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)), static_cast<int>(std::lround(u1 - u0)),
         static_cast<int>(std::lround(v1 - v0))};
  // A source that reaches past the texture, such as u running up to 2 for a repeated picture,
  // cannot be a plain copy and is left to the triangles.
  return src.w > 0 && src.h > 0 && src.x >= 0 && src.y >= 0 && src.x + src.w <= tw && src.y + src.h <= th;
}

// Two triangles of one colour that make an upright rectangle on screen whose picture is turned a
// quarter (its u runs up or down the screen). SDL's software renderer copies such a pair as an
// upright picture, flipped across its diagonal: these go as four triangles about the centre instead,
// which no rectangle test takes and which show the same picture.
bool QuarterTurnedQuad(const DeviceVertex* q) {
  const DeviceVertex &bl = q[0], &tl = q[1], &tr = q[2], &br = q[5];
  if (!SameVertex(q[3], bl) || !SameVertex(q[4], tr)) return false;
  // The edge from bottom-left to top-left lies level on screen here, where UprightQuad wants it to
  // stand upright.
  if (bl.y != tl.y || tl.x != tr.x || tr.y != br.y || br.x != bl.x) return false;
  if (bl.x == tl.x || bl.y == br.y) return false;
  for (const DeviceVertex* v : {&tl, &tr, &br})
    if (v->r != bl.r || v->g != bl.g || v->b != bl.b || v->a != bl.a) return false;
  return true;
}

}  // namespace

void SdlRenderDevice::DrawGeometry(const Texture* texture, const DeviceVertex* vertices, size_t count) {
  if (!renderer_ || count < 3) return;
  SDL_Texture* t = texture ? Upload(texture) : nullptr;
  if (texture && !t) return;
  int tw = texture ? texture->Width() : 0, th = texture ? texture->Height() : 0;
  // Upright rectangles (most sprites, images and glyphs) go through the renderer's copy, which the
  // software renderer does far faster than general triangles; the rest go as triangles, in order.
  size_t runStart = 0;
  auto flushRun = [&](size_t end) {
    if (end > runStart)
      SDL_RenderGeometry(renderer_, t, reinterpret_cast<const SDL_Vertex*>(vertices + runStart),
                         static_cast<int>(end - runStart), nullptr, 0);
  };
  size_t i = 0;
  // Quads are recognised only at multiples of six. Anything else stays in the run, and the flush
  // after the loop sends it together with the leftover vertices.
  for (; i + 6 <= count; i += 6) {
    SDL_FRect dst;
    SDL_Rect src;
    SDL_RendererFlip flip;
    if (QuarterTurnedQuad(vertices + i)) {
      flushRun(i);
      runStart = i + 6;
      const DeviceVertex* q = vertices + i;
      const DeviceVertex corner[4] = {q[0], q[1], q[2], q[5]};
      DeviceVertex mid = q[0];
      // The centre is halfway along the diagonal: corners (0, 0) and (10, 20) give (5, 10), and
      // the texture coordinates are halved the same way, so the picture does not shift.
      mid.x = (q[0].x + q[2].x) * 0.5f;
      mid.y = (q[0].y + q[2].y) * 0.5f;
      mid.u = (q[0].u + q[2].u) * 0.5f;
      mid.v = (q[0].v + q[2].v) * 0.5f;
      DeviceVertex fan[12];
      for (int k = 0; k < 4; ++k) {
        fan[k * 3] = mid;
        fan[k * 3 + 1] = corner[k];
        // The remainder closes the fan: the last triangle joins the fourth corner to the first.
        fan[k * 3 + 2] = corner[(k + 1) % 4];
      }
      SDL_RenderGeometry(renderer_, t, reinterpret_cast<const SDL_Vertex*>(fan), 12, nullptr, 0);
      continue;
    }
    if (!UprightQuad(vertices + i, tw, th, dst, src, flip)) continue;
    flushRun(i);
    runStart = i + 6;
    const DeviceVertex& c = vertices[i];
    if (t) {
      // The modulation multiplies the picture by the quad's colour and stays with the cached
      // texture, so it is set back to 255 after the copy.
      SDL_SetTextureColorMod(t, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(t, c.a);
      SDL_RenderCopyExF(renderer_, t, &src, &dst, 0, nullptr, flip);
      SDL_SetTextureColorMod(t, 255, 255, 255);
      SDL_SetTextureAlphaMod(t, 255);
    } else {
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer_, &dst);
    }
  }
  flushRun(count);
}

void SdlRenderDevice::EndFrame() {
  // SDL queues drawing commands; flushing carries them out, so an offscreen surface holds the
  // finished frame.
  if (renderer_) SDL_RenderFlush(renderer_);
}

void SdlRenderDevice::Present() {
  if (renderer_ && window_) SDL_RenderPresent(renderer_);
}

bool SdlRenderDevice::ReadPixels(Texture& out) {
  if (!renderer_ || width_ <= 0 || height_ <= 0) return false;
  flip_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, flip_.data(), width_ * 4) != 0) {
    Log::Error(std::string("SDL: reading the frame failed: ") + SDL_GetError());
    return false;
  }
  // Touched only once the read has succeeded, so after a failure out still holds its old picture.
  out.Resize(width_, height_);
  CopyFlipped(flip_.data(), out.MutablePixels().data(), width_, height_);
  // Resize moved the revision before the pixels were copied in; this marks the finished ones.
  out.Apply();
  return true;
}

void InstallSdlRendering() {
  static bool done = false;
  // Later calls do nothing, so they do not replace a rasterizer or device factory set in the
  // meantime.
  if (done) return;
  done = true;
  InstallRenderModule();
  if (auto r = TtfRasterizer::Create()) Fonts::SetRasterizer(std::move(r));
  Rendering::SetDeviceFactory([](int w, int h) -> std::unique_ptr<RenderDevice> {
    return SdlRenderDevice::CreateOffscreen(w, h);
  });
}

}  // namespace engine
