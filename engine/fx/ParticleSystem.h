#pragma once
#include <memory>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Math.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SceneObject;

// A value picked between min and max for each particle; a constant when both are equal.
// Scene data writes a number or [min, max].
struct ParticleRange {
  float min = 0, max = 0;
  ParticleRange() = default;
  ParticleRange(float v) : min(v), max(v) {}  // NOLINT(google-explicit-constructor)
  ParticleRange(float a, float b) : min(a), max(b) {}
  float Pick() const;
  bool operator==(const ParticleRange&) const = default;
};

template <>
struct FieldCodec<ParticleRange> {
  static bool Read(const Json& j, ParticleRange& out, ReadContext& ctx);
  static Json Write(const ParticleRange& v, WriteContext&);
  static void Copy(ParticleRange& dst, const ParticleRange& src, CopyContext&) { dst = src; }
};

// count particles at time, repeated cycles times every interval seconds.
struct ParticleBurst {
  float time = 0;
  ParticleRange count{10};
  int cycles = 1;
  float interval = 0.01f;

  static void Register();
};

enum class ParticleShape { Point, Circle, Cone, Box };
enum class ParticleSpace { Local, World };
// Local: the system's own scale only (parents' scale ignored); Hierarchy: the whole world scale.
enum class ParticleScaling { Local, Hierarchy };

// Sprite particles in the xy plane, simulated on the game clock and drawn as one batch.
// Shapes emit along the system's local +y (the cone within shapeAngle of it, from a line of
// shapeRadius across; the box over shapeBox) or outwards (point and circle).
class ParticleSystem : public Renderer {
 public:
  struct Particle {
    Vec3 position;  // in the simulation space
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;  // degrees
    Color color;
  };

  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  ParticleRange startLifetime{5};
  ParticleRange startSpeed{5};
  ParticleRange startSize{1};
  ParticleRange startRotation{0};
  Color startColor = Color::White();
  float gravityModifier = 0;
  ParticleSpace simulationSpace = ParticleSpace::Local;
  ParticleScaling scalingMode = ParticleScaling::Local;
  int maxParticles = 1000;
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Cone;
  float shapeRadius = 1;
  float shapeAngle = 25;
  Vec2 shapeBox{1, 1};
  // Over each particle's life (0 to 1): a multiplier of its colour, and of its size when the curve has keys.
  Gradient colorOverLifetime;
  AnimationCurve sizeOverLifetime;
  // None: soft round dots.
  std::shared_ptr<Sprite> sprite;

  // From the start, with the systems of its children; one already emitting goes on.
  void Play() { Play(true); }
  void Play(bool withChildren);
  // Stops emitting, its children's systems too; the particles alive finish their lives unless clear.
  void Stop() { Stop(true, false); }
  void Stop(bool withChildren, bool clear);
  void Clear() { Clear(true); }
  void Clear(bool withChildren);
  void Emit(int count);
  // Played and not stopped; a finished system that does not loop plays until its last particle dies.
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  // Not playing and no particle left.
  bool IsStopped() const { return !playing_ && particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Seconds into the current cycle.
  float Time() const { return time_; }
  // Advances by dt seconds (the frame step does it on the game clock).
  void Simulate(float dt);
  // A particle's place and size in world space, as drawn.
  Vec3 WorldPosition(const Particle& p) const;
  float WorldSize(const Particle& p) const;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void Draw(RenderContext& ctx) override;

  static void Register();

 private:
  Mat4 SystemMatrix() const;
  void Spawn(const Mat4& system);
  void Restart();

  std::vector<Particle> particles_;
  std::vector<int> burstsDone_;
  std::vector<DrawVertex> vertices_;
  float time_ = 0;
  float emitDebt_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
};

// The particle systems on an object and below it, its own first; inactive ones only when asked.
std::vector<ParticleSystem*> GetParticleSystems(const SceneObject* object, bool includeInactive = false);

}  // namespace engine
