/*
 * Simulates particles on the CPU and draws them as one triangle batch. Each tick Simulate ages and
 * moves the living, then, while the system emits, turns the rate and the due bursts into Spawn
 * calls, with maxParticles capping the total. Restart resets the cycle clock, the emission debt
 * and the burst counts together, but leaves living particles alone. Particles are stored in the
 * simulation space, so local ones pass through SystemMatrix when drawn and world ones are used as
 * they are.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

// A white dot fading out towards its rim: what particles without a sprite look like.
const Texture* SoftDot() {
  // Built on first use and then shared by every system without a usable sprite.
  static std::shared_ptr<Texture> dot = [] {
    constexpr int n = 32;
    auto t = Texture::Create(n, n);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Pixel centres map to -1..1 on both axes: x = 0 gives -0.96875 and x = 31 gives 0.96875.
        float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        float a = Mathf::Clamp01(1 - std::sqrt(dx * dx + dy * dy));
        // The gain keeps the dot opaque out to radius 0.375, where a is 0.625, and fades it to
        // zero at radius 1.
        t->SetPixel(x, y, Color(1, 1, 1, std::min(1.0f, a * 1.6f)));
      }
    t->Apply();
    return t;
  }();
  return dot.get();
}

// World gravity expressed in the system's local axes (the inverse of the matrix's planar part).
Vec3 LocalGravity(const Mat4& m, float g) {
  float a = m.m[0][0], b = m.m[0][1], c = m.m[1][0], d = m.m[1][1];
  float det = a * d - b * c;
  // A system flattened to zero scale has no inverse, so its particles feel no gravity.
  if (std::abs(det) < 1e-12f) return {};
  // Solves for the local vector that the matrix turns into (0, -g). With a plain scale of 2 the
  // result is -g/2 on y, which the matrix doubles back to -g.
  return {(-b * -g) / det, (a * -g) / det, 0};
}

// How many of a burst's cycles have come by time upTo (its first at burst.time).
int DueCycles(const ParticleBurst& burst, int cycles, float upTo) {
  // Without a positive interval the cycles do not spread out in time, so all count as due.
  if (!(burst.interval > 0)) return cycles;
  // With time 1, interval 0.5 and upTo 2.2 this is floor(2.4) + 1 = 3, for the cycles at 1, 1.5
  // and 2. It stays a double until compared with cycles, so a huge quotient is never cast to int.
  const double due = std::floor((static_cast<double>(upTo) - burst.time) / burst.interval) + 1;
  return due >= cycles ? cycles : std::max(0, static_cast<int>(due));
}

}  // namespace

// A constant range draws no random number.
float ParticleRange::Pick() const { return min == max ? min : Random::Range(min, max); }

bool FieldCodec<ParticleRange>::Read(const Json& j, ParticleRange& out, ReadContext& ctx) {
  if (j.is_number()) {
    out = ParticleRange(j.get<float>());
    return true;
  }
  if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
    out = ParticleRange(j[0].get<float>(), j[1].get<float>());
    return true;
  }
  return ctx.Fail(std::string("expected a number or [min, max], got ") + JsonKindName(j));
}

Json FieldCodec<ParticleRange>::Write(const ParticleRange& v, WriteContext&) {
  // Equal bounds collapse to a single number, which Read turns back into the same range.
  if (v.min == v.max) return Json(v.min);
  return Json::array({v.min, v.max});
}

Mat4 ParticleSystem::SystemMatrix() const {
  const Transform* t = GetTransform();
  if (scalingMode == ParticleScaling::Hierarchy) return t->LocalToWorld();
  // Position and rotation still come from the world; only the parents' scale is left out.
  return Mat4::TRS(t->Position(), t->Rotation(), t->LocalScale());
}

void ParticleSystem::Restart() {
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  emitDebt_ = 0;
  burstsDone_.assign(bursts.size(), 0);
  // Room for the usual burst; a larger allowance grows as particles come.
  particles_.reserve(static_cast<size_t>(std::clamp(maxParticles, 0, 256)));
}

void ParticleSystem::Play(bool withChildren) {
  if (!withChildren) {
    // A system that has finished emitting restarts even if old particles are still alive; they
    // live on beside the new ones.
    if (!emitting_) Restart();
    return;
  }
  // Passing false ends the recursion, since the list already holds the whole subtree. Inactive
  // systems are left out here, whereas Stop and Clear include them.
  for (ParticleSystem* ps : GetParticleSystems(GetObject(), false)) ps->Play(false);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  std::vector<ParticleSystem*> systems{this};
  if (withChildren) systems = GetParticleSystems(GetObject(), true);
  for (ParticleSystem* ps : systems) {
    ps->emitting_ = false;
    // Playing ends at once, but OnFrame keeps simulating the particles left, so IsStopped turns
    // true only when the last is gone.
    ps->playing_ = false;
    if (clear) ps->particles_.clear();
  }
}

void ParticleSystem::Clear(bool withChildren) {
  std::vector<ParticleSystem*> systems{this};
  if (withChildren) systems = GetParticleSystems(GetObject(), true);
  for (ParticleSystem* ps : systems) ps->particles_.clear();
}

// Works on a stopped system too, because Simulate moves particles whether or not the system emits.
void ParticleSystem::Emit(int count) {
  Mat4 system = SystemMatrix();
  for (int i = 0; i < count; ++i) Spawn(system);
}

void ParticleSystem::Spawn(const Mat4& system) {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Vec2 pos, dir{0, 1};
  switch (shape) {
    case ParticleShape::Point: {
      float a = Random::Range(0.0f, 360.0f) * kDeg2Rad;
      dir = {std::cos(a), std::sin(a)};
      break;
    }
    case ParticleShape::Circle: {
      Vec2 v = Random::InsideUnitCircle();
      pos = v * shapeRadius;
      float a = Random::Range(0.0f, 360.0f) * kDeg2Rad;
      // Particles fly away from the centre; a point too close to it has no usable direction, so
      // the random angle stands in.
      dir = v.SqrLength() > 1e-8f ? v.Normalized() : Vec2{std::cos(a), std::sin(a)};
      break;
    }
    case ParticleShape::Cone: {
      pos = {Random::Range(-shapeRadius, shapeRadius), 0};
      float a = Random::Range(-shapeAngle, shapeAngle) * kDeg2Rad;
      // The angle is measured from +y: 0 gives (0, 1) and 90 degrees gives (-1, 0).
      dir = {-std::sin(a), std::cos(a)};
      break;
    }
    case ParticleShape::Box:
      pos = {Random::Range(-0.5f, 0.5f) * shapeBox.x, Random::Range(-0.5f, 0.5f) * shapeBox.y};
      break;
  }
  Particle p;
  Vec3 velocity = Vec3(dir * startSpeed.Pick());
  p.position = Vec3(pos);
  p.velocity = velocity;
  // World particles take the system's transform once, at birth, and no longer follow it
  // afterwards.
  if (simulationSpace == ParticleSpace::World) {
    p.position = system.MultiplyPoint(p.position);
    p.velocity = system.MultiplyVector(p.velocity);
  }
  // The floor keeps the age / lifetime divisions in WorldSize and Draw away from zero.
  p.lifetime = std::max(0.01f, startLifetime.Pick());
  p.size = startSize.Pick();
  p.rotation = startRotation.Pick();
  p.color = startColor;
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  Mat4 system = SystemMatrix();
  float g = kGravity * gravityModifier;
  Vec3 gravity = simulationSpace == ParticleSpace::World ? Vec3{0, -g, 0} : LocalGravity(system, g);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and i stays put, so the moved one is handled next. Removal
      // is cheap but does not keep the particles in order.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
  // Emission follows the movement loop, so new particles are first drawn where they spawned, at
  // age zero.
  if (emitting_) {
    float length = std::max(0.01f, duration);
    time_ += dt;
    emitDebt_ += rateOverTime * dt;
    // The fraction carries over: at rate 10 and dt 0.016 the debt grows by 0.16, so the seventh
    // tick reaches 1.12, spawns one and keeps 0.12.
    const float whole = std::floor(emitDebt_);
    emitDebt_ -= whole;
    // Never more than there is room for, whatever rate the scene asks.
    const int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
    // Compared as floats so that a huge rate is never cast to int. Whole particles that find no
    // room are dropped, not owed.
    const int n = whole < static_cast<float>(room) ? static_cast<int>(whole) : room;
    for (int k = 0; k < n; ++k) Spawn(system);
    // The second pass serves a cycle that wraps within this tick. With duration 5 and time_ at
    // 5.01, the first pass fires bursts up to 5, then time_ becomes 0.01 and the second fires a
    // burst set at 0.
    for (int pass = 0; pass < 2; ++pass) {
      // bursts is public and may change size during play; the counts must match it before being
      // indexed.
      if (burstsDone_.size() != bursts.size()) burstsDone_.resize(bursts.size(), 0);
      for (size_t b = 0; b < bursts.size(); ++b) {
        const ParticleBurst& burst = bursts[b];
        const int cycles = std::max(1, burst.cycles);
        const float upTo = std::min(time_, length);
        while (burstsDone_[b] < cycles && burst.time + static_cast<float>(burstsDone_[b]) * burst.interval <= upTo) {
          const int left = maxParticles - static_cast<int>(particles_.size());
          if (left <= 0) {
            // A full system passes over the cycles due now rather than trying each of them in turn.
            burstsDone_[b] = std::max(burstsDone_[b], DueCycles(burst, cycles, upTo));
            break;
          }
          const float picked = burst.count.Pick();
          // Limited to the free room before rounding, so lround gets a small value; a negative
          // pick gives none.
          const long count = picked > 0 ? std::lround(std::min(picked, static_cast<float>(left))) : 0;
          for (long k = 0; k < count; ++k) Spawn(system);
          ++burstsDone_[b];
        }
      }
      if (time_ < length) break;
      if (!looping) {
        emitting_ = false;
        time_ = length;
        break;
      }
      // A step longer than a whole cycle still lands at the right phase: 12 with length 5 becomes
      // 2. Bursts of cycles skipped entirely do not fire.
      time_ = std::fmod(time_ - length, length);
      std::fill(burstsDone_.begin(), burstsDone_.end(), 0);
    }
  }
  // A system that ran out by itself counts as playing until its last particle dies.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  if (simulationSpace == ParticleSpace::World) return p.position;
  return SystemMatrix().MultiplyPoint(p.position);
}

float ParticleSystem::WorldSize(const Particle& p) const {
  float t = p.age / p.lifetime;
  float s = sizeOverLifetime.keys.empty() ? 1.0f : sizeOverLifetime.Evaluate(t);
  // The system's current scale applies in both simulation spaces, so rescaling it also resizes
  // living world particles.
  return p.size * s * SystemMatrix().PlanarScale();
}

void ParticleSystem::OnEnabled() {
  // Children are left out, as each starts through its own OnEnabled.
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisabled() { Stop(false, true); }

void ParticleSystem::OnFrame() { Simulate(Clock::DeltaTime()); }

void ParticleSystem::Draw(RenderContext& ctx) {
  if (particles_.empty()) return;
  const Texture* texture = SoftDot();
  Rect uv{0, 0, 1, 1};
  if (sprite && !sprite->IsPlaceholder() && sprite->GetTexture()) {
    const Texture* t = sprite->GetTexture().get();
    Rect r = sprite->TextureRect();
    texture = t;
    // Turns the sprite's pixel rectangle into texture fractions: x = 64 in a texture 256 wide
    // gives 0.25.
    uv = {r.x / t->Width(), r.y / t->Height(), r.width / t->Width(), r.height / t->Height()};
  }
  Mat4 system = SystemMatrix();
  float scale = system.PlanarScale();
  bool local = simulationSpace == ParticleSpace::Local;
  bool sized = !sizeOverLifetime.keys.empty();
  bool tinted = !colorOverLifetime.colorKeys.empty() || !colorOverLifetime.alphaKeys.empty();
  // Six vertices make the two triangles of each quad; the buffer is a member so its capacity is
  // reused between frames.
  vertices_.resize(particles_.size() * 6);
  // Both corner tables run in the same order, so index k pairs a corner with its texture
  // coordinate.
  const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}};
  const Vec2 unit[4] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
  size_t v = 0;
  for (const Particle& p : particles_) {
    float t = p.age / p.lifetime;
    float size = p.size * scale * (sized ? sizeOverLifetime.Evaluate(t) : 1.0f);
    Color color = tinted ? p.color * colorOverLifetime.Evaluate(t) : p.color;
    Vec3 c = local ? system.MultiplyPoint(p.position) : p.position;
    // Size is folded into the sine and cosine, so the corner formula rotates and scales at once.
    // The system's own rotation moves the centre but does not turn the quad.
    float a = p.rotation * kDeg2Rad, cs = std::cos(a) * size, sn = std::sin(a) * size;
    DrawVertex quad[4];
    for (int k = 0; k < 4; ++k)
      quad[k] = {{c.x + unit[k].x * cs - unit[k].y * sn, c.y + unit[k].x * sn + unit[k].y * cs, c.z}, uvs[k], color};
    vertices_[v++] = quad[0];
    vertices_[v++] = quad[1];
    vertices_[v++] = quad[2];
    vertices_[v++] = quad[0];
    vertices_[v++] = quad[2];
    vertices_[v++] = quad[3];
  }
  ctx.DrawTriangles(texture, vertices_.data(), vertices_.size());
}

std::vector<ParticleSystem*> GetParticleSystems(const SceneObject* object, bool includeInactive) {
  if (!object) return {};
  return object->GetComponentsInChildren<ParticleSystem>(includeInactive);
}

void ParticleSystem::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  using PS = ParticleSystem;
  // These numbers must follow the order of the enumerators in the header.
  r.EnumType<ParticleShape>("ParticleShape", {{"Point", 0}, {"Circle", 1}, {"Cone", 2}, {"Box", 3}});
  r.EnumType<ParticleSpace>("ParticleSpace", {{"Local", 0}, {"World", 1}});
  r.EnumType<ParticleScaling>("ParticleScaling", {{"Local", 0}, {"Hierarchy", 1}});
  r.ComponentType<PS, Renderer>("ParticleSystem")
      .Field("duration", &PS::duration)
      .Field("looping", &PS::looping)
      .Field("playOnAwake", &PS::playOnAwake)
      .Field("startLifetime", &PS::startLifetime)
      .Field("startSpeed", &PS::startSpeed)
      .Field("startSize", &PS::startSize)
      .Field("startRotation", &PS::startRotation)
      .Field("startColor", &PS::startColor)
      .Field("gravityModifier", &PS::gravityModifier)
      .Field("simulationSpace", &PS::simulationSpace)
      .Field("scalingMode", &PS::scalingMode)
      .Field("maxParticles", &PS::maxParticles)
      .Field("rateOverTime", &PS::rateOverTime)
      .Field("bursts", &PS::bursts)
      .Field("shape", &PS::shape)
      .Field("shapeRadius", &PS::shapeRadius)
      .Field("shapeAngle", &PS::shapeAngle)
      .Field("shapeBox", &PS::shapeBox)
      .Field("colorOverLifetime", &PS::colorOverLifetime)
      .Field("sizeOverLifetime", &PS::sizeOverLifetime)
      .Field("sprite", &PS::sprite)
      .Method("Play", static_cast<void (PS::*)()>(&PS::Play))
      .Method("Stop", static_cast<void (PS::*)()>(&PS::Stop))
      .Method("Clear", static_cast<void (PS::*)()>(&PS::Clear));
}

void ParticleBurst::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.RecordType<ParticleBurst>("ParticleBurst")
      .Field("time", &ParticleBurst::time)
      .Field("count", &ParticleBurst::count)
      .Field("cycles", &ParticleBurst::cycles)
      .Field("interval", &ParticleBurst::interval);
}

}  // namespace engine
