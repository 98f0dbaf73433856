#pragma once

// Effect names that play code passes to ParticleManager::Show.
class ParticleName {
 public:
  static constexpr const char* SmallSuccess = "SmallSuccess";
  static constexpr const char* Success = "Success";
};
