/*
 * Ties a screwdriver picture to the stages of a screw step run by the LuoSiPiece base. The picture
 * starts hidden, appears when the arrow starts, stays up on arrival while the target fades out,
 * and goes at the ending.
 */
#include "src/scenes/stepgames/Lv2ShuGuiLuoSiAnim.h"

#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/anim/UIFrameAnim.h"
#include "src/interaction/turning/RotatingTouchControl.h"

void Lv2ShuGuiLuoSiAnim::OnFirstFrame() {
  LuoSiPiece::OnFirstFrame();
  MyUGUI::FadeImmediate(luoSiDao.Get(), 0.0f);
}

void Lv2ShuGuiLuoSiAnim::ArrowStarted() {
  MyUGUI::FadeImmediate(luoSiDao.Get(), 1.0f);
  if (luoSiDaoAnim) luoSiDaoAnim->Play();
}

void Lv2ShuGuiLuoSiAnim::Arrived() {
  // The pad is raised first and the screwdriver second, so the screwdriver ends in front where
  // they share a parent.
  if (RotatingTouchControl* pad = rotatingTouchControl.Get()) MyUGUI::ToTop(pad->GetTransform());
  if (luoSiDaoAnim) MyUGUI::ToTop(luoSiDaoAnim->GetTransform());
  MyUGUI::FadeImmediate(target.Get(), 0.0f);
  MyUGUI::FadeImmediate(luoSiDao.Get(), 1.0f);
}

void Lv2ShuGuiLuoSiAnim::Turned() {
  UIFrameAnim* anim = luoSiDaoAnim.Get();
  if (!anim) return;
  anim->Play();
  // Frames run for 0.5 s per turn, then stop.
  MySuperInvoke::Run(anim, 0.5f, [anim] { anim->Stop(); });
}

void Lv2ShuGuiLuoSiAnim::Ending() {
  if (luoSiDaoAnim) luoSiDaoAnim->Stop();
  MyUGUI::FadeImmediate(luoSiDao.Get(), 0.0f);
}

void Lv2ShuGuiLuoSiAnim::Register() {
  using C = Lv2ShuGuiLuoSiAnim;
  PieceFields<C, DragItemAnimLauncher>("Lv2ShuGuiLuoSiAnim")
      .Field("slot", &C::slot)
      .Field("luoSiDao", &C::luoSiDao)
      .Field("luoSiDaoAnim", &C::luoSiDaoAnim);
}
