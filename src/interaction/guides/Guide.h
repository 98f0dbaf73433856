#pragma once
#include <functional>
#include <string>

#include "src/core/EngineUse.h"

// The scene's hint layer: a hand that taps or slides, a ring, two arrows and a particle ring,
// shown at world positions once or repeated under a key. The hand runs in real time.
class Guide : public Component {
 public:
  Ref<Transform> hand;
  Ref<Transform> finger;
  Ref<Transform> circle;
  Ref<Transform> ClickPosition;
  Ref<Transform> arrow;
  Ref<Transform> arrowLeft;
  Ref<Transform> particleCircle;

  // The live guide registered last; none when the scene has none (or it is gone). Callers test it.
  static Guide* Instance() { return instance.Get(); }

  // Tap hint.
  void CreateAt(Vec3 startPos);
  void CreateAt(Transform* start);
  // Drag hint, once.
  void CreateAt(Vec3 startPos, Vec3 endPos);
  void CreateAt(Transform* start, Transform* end);
  // Repeated drag hints (every 2 s of real time) and tap hints (every 2 s of game time) under key.
  void CreateAtLoop(Vec3 startPos, Vec3 endPos, const std::string& key);
  void CreateAtLoop(Transform* start, Transform* end, const std::string& key);
  void CreateAtLoop(Vec3 startPos, const std::string& key);
  void CreateAtLoop(Transform* start, const std::string& key);
  void Cancel(const std::string& key);
  void CreateArrowAt(Vec3 startPos);
  void CreateArrowAt(Transform* start);
  void CreateTimeArrowAt(Vec3 startPos) { CreateArrowAt(startPos); }
  void CreateLeftArrowAt(Vec3 startPos);
  void CreateParticleAt(Vec3 startPos);
  void End();
  float tweenTimeScale() const;

  bool IsPointGuide() const { return isPointGuide; }
  bool IsLineGuide() const { return isLineGuide; }

  void OnCreated() override;
  void OnFrame() override;

  static void Register();

 private:
  void Swing(bool toStart);
  // Repeats show under key while this guide lives, skipping the turns when a finger is at work.
  void Loop(float intervalTime, const std::string& key, std::function<void(Guide&)> show);
  void MoveClickPosition(Vec3 pos);
  static void Show(Transform* t, Vec3 pos);
  static void Hide(Transform* t);

  static inline Ref<Guide> instance;
  bool isPointGuide = false;
  bool isLineGuide = false;
  Vec3 startRotate{0, 0, 30};
  Vec3 endRotate{0, 0, -30};
  float clickTime = 0.1f;
};
