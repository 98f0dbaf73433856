/*
 * Walks moveTran along posArray: Move resets the counters and MoveNext runs one leg, its
 * completion calling MoveNext again until the passes are used up and End reports. timeArray pairs
 * a time with each waypoint, the time at i being that of the leg that arrives there. OnCreated
 * settles the traveller, the route and the times, so it must run before a walk.
 */
#include "src/core/presentation/anim/UIMovePath.h"

#include <numeric>
#include <string>

#include "src/core/MySuperInvoke.h"

float UIMovePath::TotalTime() const { return std::accumulate(timeArray.begin(), timeArray.end(), 0.0f); }

void UIMovePath::OnCreated() {
  if (!moveTran) moveTran.Reset(GetTransform());
  defaultLookAt = GetTransform()->LocalEulerAngles();
  isDefaultLookAtRight = isLookAtRight;
  // Appended before the times are rebuilt, so that the closing leg gets its share. Without
  // UniformSpeed, timeArray needs an entry of its own for this extra leg.
  if (isEndWithStartPos && !posArray.empty()) posArray.push_back(posArray.front());
  if (UniformSpeed && !posArray.empty()) RebuildTimes(nullptr);
}

void UIMovePath::OnFirstFrame() {
  if (!autoStart) return;
  MySuperInvoke::Run(this, autoStartDelayTime, [this] {
    Move();
  });
}

void UIMovePath::RebuildTimes(const Vec3* from) {
  const size_t n = posArray.size();
  // Read before timeArray is replaced. The new times add up to the same total, so rebuilding at
  // each Move does not change how long a pass takes.
  const float total = TotalTime();
  std::vector<float> d(n, 0.0f);
  for (size_t i = 0; i < n; ++i) {
    Transform* here = posArray[i].Get();
    Transform* before = i > 0 ? posArray[i - 1].Get() : nullptr;
    // A missing waypoint leaves its own distance and that of the one after it at 0.
    if (!here) continue;
    if (i > 0 && before) d[i] = Vec3::Distance(before->Position(), here->Position());
    if (i == 0 && from) d[i] = Vec3::Distance(*from, here->Position());
  }
  const float length = std::accumulate(d.begin(), d.end(), 0.0f);
  // Guards the division below, which needs both a length and a time.
  if (length <= 0 || total <= 0) {
    Log::Warning("UIMovePath: route of " + Name() + " has no length or no time; leg times kept");
    return;
  }
  std::vector<float> times(n, 0.0f);
  // Distances 0, 100 and 300 with a total of 4 s give 400 / 4 = 100 units per second and times 0,
  // 1 and 3.
  for (size_t i = 0; i < n; ++i) times[i] = d[i] / (length / total);
  timeArray = std::move(times);
}

void UIMovePath::Move() {
  // A new walk replaces a running one, so two chains never race over index.
  legTween_.Kill();
  index = 0;
  roundIndex = 0;
  // The way to the first waypoint now counts as a leg. In the example above, a traveller 100 units
  // off makes the times 0.8, 0.8 and 2.4, still 4 s in all.
  if (isMoveToStartPos && UniformSpeed && !posArray.empty()) {
    Transform* traveller = moveTran.Get();
    if (traveller) {
      Vec3 from = traveller->Position();
      RebuildTimes(&from);
    }
  }
  MoveNext();
}

void UIMovePath::Move(int rounds) {
  // Stored in the field, so a later Move without an argument keeps this number.
  loopRound = rounds;
  Move();
}

void UIMovePath::LoopMoveTest() { Move(-1); }

Vec3 UIMovePath::GetFirstPos() const {
  if (posArray.empty() || !posArray.front()) return {};
  return posArray.front()->Position();
}

void UIMovePath::End() {
  Transform* traveller = moveTran.Get();
  if (changeLookAt && isEndWithDefaultLookAt && traveller) {
    Tweens::LocalRotate(traveller, defaultLookAt, 0.2f, RotateMode::Fast);
    // Matches the flag to the restored angle, so the next walk decides rightly whether to turn.
    isLookAtRight = isDefaultLookAtRight;
  }
  // Sent last, because a receiver may call Move at once, as UIMovePathAutoLoop does.
  finMsg.SendMessage();
  finEvent.Invoke();
}

void UIMovePath::MoveNext() {
  Transform* traveller = moveTran.Get();
  if (!traveller) return;
  if (posArray.empty()) {
    Log::Warning("UIMovePath: " + Name() + " has no waypoints");
    return;
  }
  if (index >= static_cast<int>(posArray.size())) {
    // With loopRound 2, roundIndex goes 0, 1, 2 and the third pass is the last; with 0 the first
    // pass is. A negative value skips both the test and the count.
    if (loopRound >= 0 && roundIndex >= loopRound) {
      End();
      return;
    }
    if (loopRound >= 0) ++roundIndex;
    index = 0;
  }
  Transform* target = posArray[static_cast<size_t>(index)].Get();
  if (index >= static_cast<int>(timeArray.size())) {
    Log::Error("UIMovePath: no time for leg " + std::to_string(index) + " of " + Name());
    return;
  }
  const float t = timeArray[static_cast<size_t>(index)];
  // Advanced before the tween starts, so a completion finds the next leg even if it comes at once.
  // The message below therefore subtracts 1.
  ++index;
  if (!target) {
    Log::Error("UIMovePath: waypoint " + std::to_string(index - 1) + " of " + Name() + " is missing");
    return;
  }
  auto next = [this] { MoveNext(); };
  // As a child of the waypoint the traveller heads for local zero and so follows a waypoint that
  // moves; the other branch reads the target's position once, at the start of the leg.
  if (changeTranParent) {
    traveller->SetParent(target, true);
    legTween_ = Tweens::LocalMove(traveller, Vec3(), t).SetEase(Ease::Linear).OnComplete(this, next);
  } else {
    legTween_ = Tweens::Move(traveller, target->Position(), t).SetEase(Ease::Linear).OnComplete(this, next);
  }
  // Taking the parent's angle wins over changeLookAt, since both would turn the same traveller.
  if (changeLocalAngleWithParent) {
    if (Transform* parent = traveller->Parent())
      Tweens::Rotate(traveller, parent->EulerAngles(), t, RotateMode::Fast);
    return;
  }
  if (!changeLookAt) return;
  const bool lookRight = target->Position().x >= traveller->Position().x;
  if (lookRight == isLookAtRight) return;
  // Completes a turn still under way, so the angle read below is a finished one. Cut off at 90 of
  // 180 degrees, it would lead to 270 instead of 360.
  rotateTweener.Kill(true);
  isLookAtRight = lookRight;
  Vec3 e = traveller->LocalEulerAngles();
  rotateTweener = Tweens::LocalRotate(traveller, Vec3(e.x, e.y + 180, e.z), 0.2f, RotateMode::Fast);
}

// Both forms of Move share one name, and the casts choose which overload each entry takes.
void UIMovePath::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<UIMovePath>("UIMovePath")
      .Field("autoStart", &UIMovePath::autoStart)
      .Field("autoStartDelayTime", &UIMovePath::autoStartDelayTime)
      .Field("moveTran", &UIMovePath::moveTran)
      .Field("posParent", &UIMovePath::posParent)
      .Field("posArray", &UIMovePath::posArray)
      .Field("timeArray", &UIMovePath::timeArray)
      .Field("changeTranParent", &UIMovePath::changeTranParent)
      .Field("UniformSpeed", &UIMovePath::UniformSpeed)
      .Field("isMoveToStartPos", &UIMovePath::isMoveToStartPos)
      .Field("isEndWithStartPos", &UIMovePath::isEndWithStartPos)
      .Field("loopRound", &UIMovePath::loopRound)
      .Field("finMsg", &UIMovePath::finMsg)
      .Field("finEvent", &UIMovePath::finEvent)
      .Field("changeLocalAngleWithParent", &UIMovePath::changeLocalAngleWithParent)
      .Field("changeLookAt", &UIMovePath::changeLookAt)
      .Field("isLookAtRight", &UIMovePath::isLookAtRight)
      .Field("isEndWithDefaultLookAt", &UIMovePath::isEndWithDefaultLookAt)
      .Field("defaultLookAt", &UIMovePath::defaultLookAt)
      .Field("isDefaultLookAtRight", &UIMovePath::isDefaultLookAtRight)
      .Field("index", &UIMovePath::index)
      .Field("roundIndex", &UIMovePath::roundIndex)
      .Method("Move", static_cast<void (UIMovePath::*)()>(&UIMovePath::Move))
      .Method("Move", static_cast<void (UIMovePath::*)(int)>(&UIMovePath::Move))
      .Method("LoopMoveTest", &UIMovePath::LoopMoveTest)
      .Method("MoveNext", &UIMovePath::MoveNext);
}
