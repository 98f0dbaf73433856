/*
 * Sets its object's alpha straight to 1 when the notch rule holds and to 0 otherwise; a refit
 * repeats the same step.
 */
#include "src/core/presentation/adapt/BangScreenView2.h"

#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/adapt/ScreenNotch.h"

void BangScreenView2::OnFirstFrame() { MyUGUI::FadeImmediate(GetTransform(), IsBangScreen() ? 1.0f : 0.0f); }

bool BangScreenView2::IsBangScreen() const { return IsNotchedScreen(); }

void BangScreenView2::Register() { TypeRegistry::Get().ComponentType<BangScreenView2>("BangScreenView2"); }
