#pragma once

// A game's teaching slows the world's clock while the child is shown the way. The game holds it at
// its scale and lets go when the teaching ends or the child scores, and from its OnDestroyed, so the
// next scene never starts frozen. (Not from a destructor: the clock may be gone by then.)
class TeachFreeze {
 public:
  explicit TeachFreeze(float scale) : scale_(scale) {}
  TeachFreeze(const TeachFreeze&) = delete;
  TeachFreeze& operator=(const TeachFreeze&) = delete;

  // The clock slowed to the scale.
  void Hold();
  // Time running again, when this holds it.
  void Release();
  // Time running again whoever slowed it: the child has acted.
  void Wake();
  bool Held() const { return held_; }

 private:
  float scale_;
  bool held_ = false;
};
