/*
 * Publishes four motion components to the type registry, giving each a string name and pairing
 * member names with pointers to the C++ members. One check at the top covers the whole body, so
 * the four types are registered together. The types do not depend on one another here. For two of
 * them the same lists also stand in their own Register methods.
 */
#include "src/core/presentation/anim/MotionTypes.h"

#include "src/core/presentation/anim/SC_shakeCamera.h"
#include "src/core/presentation/anim/ScaleController.h"
#include "src/core/presentation/anim/UIMovePath.h"
#include "src/core/presentation/anim/UIMovePathAutoLoop.h"

void RegisterMotionTypes() {
  TypeRegistry& r = TypeRegistry::Get();
  // The key stands for all four types at once, so a repeated call leaves here before it touches
  // the registry.
  if (!r.FirstTime("game.core.motion")) return;
  // ScaleController::Register holds this same list, so a member added or renamed has to be changed
  // in both places to keep them equal.
  r.ComponentType<ScaleController>("ScaleController")
      .Field("normalScale", &ScaleController::normalScale)
      .Field("zoomScale", &ScaleController::zoomScale)
      .Field("normalPos", &ScaleController::normalPos)
      .Field("zoomPos", &ScaleController::zoomPos)
      .Field("targetRect", &ScaleController::targetRect)
      .Field("durationTime", &ScaleController::durationTime)
      .Field("lastPos", &ScaleController::lastPos)
      .Field("lastScale", &ScaleController::lastScale)
      .Method("ToZoom", &ScaleController::ToZoom)
      .Method("ToNormal", &ScaleController::ToNormal)
      .Method("ToZoomImmediate", &ScaleController::ToZoomImmediate)
      .Method("ToNormalImmediate", &ScaleController::ToNormalImmediate)
      .Method("CurrentValue2Zoom", &ScaleController::CurrentValue2Zoom)
      .Method("CurrentValue2Normal", &ScaleController::CurrentValue2Normal)
      .Method("RollBack1Time", &ScaleController::RollBack1Time);
  // fps, shakeTime, frameTime and shakeDelta are working values: the component resets them on its
  // first frame, so what is stored in them earlier is lost. Lasting settings belong in shakeFps
  // and setShakeTime.
  r.ComponentType<SC_shakeCamera>("SC_shakeCamera")
      .Field("shakeLevel", &SC_shakeCamera::shakeLevel)
      .Field("setShakeTime", &SC_shakeCamera::setShakeTime)
      .Field("shakeFps", &SC_shakeCamera::shakeFps)
      .Field("fps", &SC_shakeCamera::fps)
      .Field("shakeTime", &SC_shakeCamera::shakeTime)
      .Field("frameTime", &SC_shakeCamera::frameTime)
      .Field("shakeDelta", &SC_shakeCamera::shakeDelta)
      .Field("selfCamera", &SC_shakeCamera::selfCamera)
      .Field("isshakeCamera", &SC_shakeCamera::isshakeCamera)
      .Field("changeRect", &SC_shakeCamera::changeRect)
      .Method("shake", &SC_shakeCamera::shake);
  // Move has two overloads under one registered name, one without arguments and one taking an int.
  // The casts pick them, since the bare member address would be ambiguous.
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
  r.ComponentType<UIMovePathAutoLoop>("UIMovePathAutoLoop").Method("Restart", &UIMovePathAutoLoop::Restart);
}
