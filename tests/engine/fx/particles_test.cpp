/*
 * Runs particle systems frame by frame through a Harness and checks what they emit, how the
 * particles move and end, and what is drawn. A system comes either from a template copied into the
 * scene or from a bare component whose fields the test sets. Game time moves on only in Frame,
 * Frames and Seconds, so counts and positions are read between those calls. Draw fills a
 * FakeContext, which keeps its batches for later checks.
 */
#include <gtest/gtest.h>

#include "FakeContext.h"
#include "engine/fx/FxModule.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/host/Harness.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Assets.h"
#include "engine/time/Clock.h"

using namespace engine;
using namespace fx_testing;

namespace {

// Evaluated as the Harness argument, so the fx module is installed before the Harness is
// constructed.
HarnessOptions Install() {
  InstallFxModule();
  return {};
}

class ParticlesTest : public ::testing::Test {
 protected:
  Harness h{Install()};

  SceneObject* Spawn(const char* path) {
    SceneObject* t = Assets::LoadTemplate(path);
    EXPECT_TRUE(t) << path;
    return t ? CreateCopy(t) : nullptr;
  }
  // A quiet system: one particle a burst, no randomness.
  ParticleSystem* Simple(const char* name, Transform* parent = nullptr) {
    SceneObject* o = SceneObject::Create(name, parent);
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    ps->startSpeed = 1;
    ps->startLifetime = 1;
    ps->shape = ParticleShape::Box;
    ps->shapeBox = {0, 0};
    // Time, count, cycles and interval between cycles: one particle at time 0, once.
    ps->bursts = {{0, ParticleRange(1), 1, 0}};
    ps->looping = false;
    ps->duration = 1;
    return ps;
  }
  // at() throws when nothing was drawn, so the test fails instead of reading past the end.
  static float Alpha(const FakeContext& ctx) { return ctx.batches.at(0).vertices.at(0).color.a; }
};

}  // namespace

TEST_F(ParticlesTest, AStarBurstTemplatePlaysMovesFadesAndEnds) {
  SceneObject* fx = Spawn("Particle/StarBurst");
  ASSERT_TRUE(fx);
  auto* ps = fx->GetComponent<ParticleSystem>();
  ASSERT_TRUE(ps);
  EXPECT_TRUE(ps->IsPlaying());  // on awake
  EXPECT_EQ(ps->ParticleCount(), 0);
  h.Frame();
  ASSERT_EQ(ps->ParticleCount(), 24);  // the burst at time 0

  FakeContext first;
  ps->Draw(first);
  ASSERT_EQ(first.batches.size(), 1u);
  EXPECT_EQ(first.batches[0].vertices.size(), 24u * 6);
  ASSERT_TRUE(ps->sprite);
  EXPECT_EQ(first.batches[0].texture, ps->sprite->GetTexture().get());

  float nearest = 1e9f;
  h.Seconds(0.4);
  for (auto& p : ps->Particles()) nearest = std::min(nearest, Vec2::Distance(ps->WorldPosition(p).xy(), {0, 0}));
  EXPECT_GT(nearest, 0.5f);  // every star flew out
  FakeContext later;
  ps->Draw(later);
  EXPECT_FLOAT_EQ(Alpha(first), 1);
  h.Seconds(0.35);
  FakeContext fading;
  ps->Draw(fading);
  float low = 1;
  // The lowest alpha in the batch is taken, so one fading particle is enough.
  for (auto& v : fading.batches[0].vertices) low = std::min(low, v.color.a);
  EXPECT_LT(low, 0.9f);  // past 60 % of their lives they fade

  h.Seconds(1);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_TRUE(ps->IsStopped());
  FakeContext none;
  ps->Draw(none);
  EXPECT_TRUE(none.batches.empty());
}

TEST_F(ParticlesTest, StopLetsParticlesLiveOutAndClearEmptiesAtOnce) {
  SceneObject* fx = Spawn("Particle/Sparkles");
  auto* ps = fx->GetComponent<ParticleSystem>();
  h.Seconds(1);
  int alive = ps->ParticleCount();
  EXPECT_GT(alive, 5);
  // Stop without arguments ends emission only: until the last particle dies the system is neither
  // playing nor stopped.
  ps->Stop();
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_FALSE(ps->IsStopped());
  h.Frame();
  EXPECT_LE(ps->ParticleCount(), alive);
  h.Seconds(1.5);
  EXPECT_EQ(ps->ParticleCount(), 0);  // no new ones came
  EXPECT_TRUE(ps->IsStopped());

  ps->Play();
  h.Seconds(1);
  EXPECT_GT(ps->ParticleCount(), 5);
  ps->Clear();
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_TRUE(ps->IsPlaying());  // clearing does not stop
}

TEST_F(ParticlesTest, PlayReachesChildSystemsAndGatheringFindsThem) {
  SceneObject* fx = Spawn("Particle/SuccessBurst");
  auto systems = GetParticleSystems(fx);
  ASSERT_EQ(systems.size(), 2u);
  h.Seconds(0.5);
  EXPECT_EQ(systems[0]->ParticleCount(), 60);  // both bursts
  EXPECT_EQ(systems[1]->ParticleCount(), 16);
  // With both flags set, the stop reaches the child and leaves it stopped at once, without waiting
  // for its particles to die.
  systems[0]->Stop(true, true);
  EXPECT_TRUE(systems[1]->IsStopped());
  systems[0]->Play();
  EXPECT_TRUE(systems[1]->IsPlaying());

  fx->GetTransform()->GetChild(0)->GetObject()->SetActive(false);
  EXPECT_EQ(GetParticleSystems(fx).size(), 1u);
  EXPECT_EQ(GetParticleSystems(fx, true).size(), 2u);
  EXPECT_EQ(systems[1]->ParticleCount(), 0);  // deactivating clears
}

TEST_F(ParticlesTest, EmissionFollowsRateBurstsAndLoops) {
  auto* ps = Simple("Rate");
  ps->bursts.clear();
  ps->rateOverTime = 30;
  ps->startLifetime = 10;
  ps->looping = true;
  ps->Play();
  // 30 a second for one second gives 30, as a life of 10 s lets none die; the tolerance of 1
  // allows for frame rounding.
  h.Seconds(1);
  EXPECT_NEAR(ps->ParticleCount(), 30, 1);

  auto* looped = Simple("Looped");
  looped->looping = true;
  looped->duration = 0.5f;
  looped->startLifetime = 10;
  looped->bursts = {{0.1f, ParticleRange(3), 2, 0.1f}};
  // Bursts fall at 0.1, 0.2, 0.6 and 0.7 s, so 4 x 3 = 12. The third cycle starts at 1.0 s, but
  // its first burst is due at 1.1 s, after the reading.
  h.Seconds(1.05);  // two cycles, two bursts of three in each
  EXPECT_EQ(looped->ParticleCount(), 12);

  // Four more bursts fall due in the next second and no particle dies, so without the cap the
  // count would reach 24.
  looped->maxParticles = 12;
  h.Seconds(1);
  EXPECT_EQ(looped->ParticleCount(), 12);
}

// What a scene file may ask of a system beyond any real effect: it plays within its allowance,
// neither reserving room for it all at once nor counting a rate past any number.
TEST_F(ParticlesTest, AHugeAllowanceOrRateFillsOnlyWhatItEmits) {
  auto* roomy = Simple("Roomy");
  roomy->maxParticles = 2000000000;
  roomy->Play();
  h.Frame();
  EXPECT_EQ(roomy->ParticleCount(), 1);

  auto* flood = Simple("Flood");
  flood->bursts.clear();
  flood->maxParticles = 50;
  // About 1.7e36 particles a frame, more than any integer type holds, so the number must be
  // limited before it is converted to one.
  flood->rateOverTime = 1e38f;
  flood->looping = true;
  flood->Play();
  h.Frames(3);
  EXPECT_EQ(flood->ParticleCount(), 50);

  // Countless cycles at no interval, each of countless particles: one frame fills the system and ends.
  auto* storm = Simple("Storm");
  storm->maxParticles = 40;
  // Some 2e18 particles fall due at time 0, so emission has to end when the 40 places are full,
  // not when the cycles run out.
  storm->bursts = {{0, ParticleRange(1e9f), 2147483647, 0}};
  storm->Play();
  h.Frame();
  EXPECT_EQ(storm->ParticleCount(), 40);
}

TEST_F(ParticlesTest, SimulationSpaceScalingModeGravityAndTheGameClock) {
  SceneObject* parent = SceneObject::Create("Parent");
  auto* local = Simple("Local", parent->GetTransform());
  auto* world = Simple("World", parent->GetTransform());
  world->simulationSpace = ParticleSpace::World;
  h.Frame();
  ASSERT_EQ(local->ParticleCount(), 1);
  ASSERT_EQ(world->ParticleCount(), 1);
  parent->GetTransform()->SetPosition({5, 0, 0});
  h.Frame();
  EXPECT_NEAR(local->WorldPosition(local->Particles()[0]).x, 5, 1e-4);  // carried along
  EXPECT_NEAR(world->WorldPosition(world->Particles()[0]).x, 0, 1e-4);  // left behind
  // One step of 1/60 s after two frames: a particle does not move in the frame that emits it.
  EXPECT_NEAR(world->Particles()[0].position.y, 1.0f / 60, 1e-4);       // up at speed 1

  parent->GetTransform()->SetLocalScale({2, 2, 1});
  EXPECT_FLOAT_EQ(local->WorldSize(local->Particles()[0]), 1);  // parents' scale ignored
  local->scalingMode = ParticleScaling::Hierarchy;
  EXPECT_FLOAT_EQ(local->WorldSize(local->Particles()[0]), 2);

  // Gravity is read while the particle lives, so a change made after its birth still takes 9.81/60
  // off its upward speed in the next frame.
  world->gravityModifier = 1;
  float vy = world->Particles()[0].velocity.y;
  h.Frame();
  EXPECT_NEAR(world->Particles()[0].velocity.y, vy - 9.81f / 60, 1e-4);

  Vec3 before = world->Particles()[0].position;
  // At time scale 0 frames still run but particles neither move nor age, so the one read below is
  // still there.
  Clock::SetTimeScale(0);
  h.Frames(10);
  EXPECT_EQ(world->Particles()[0].position, before);
}
