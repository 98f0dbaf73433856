/*
 * Moves the existing children of one parent over to another in a staggered flight fitted to
 * PlayingTime, without making copies. Each piece flies under its old parent and changes parent on
 * landing. The result item is faded in even when either parent is unset.
 */
#include "src/interaction/tools/DaoGuTi2.h"

#include <vector>

#include "engine/tween/Tween.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/tools/ItemFlyInOut.h"
#include "src/interaction/tools/PourHelpers.h"

void DaoGuTi2::OnCreated() {
  if (ItemFlyInOut* flyer = FlyerOf(this, true)) flyer->PlayingTime = PlayingTime;
}

void DaoGuTi2::Play() {
  startMsg.SendMessage();
  if (!soundName.empty()) MyPlaySound::Play(soundName);
  Transform* from = moveItemParent.Get();
  Transform* to = moveTargetParent.Get();
  if (from && to) {
    std::vector<Transform*> pieces;
    // Listed up front, so the count and order stay fixed while landed pieces leave this parent.
    for (int i = 0; i < from->ChildCount(); ++i) pieces.push_back(from->GetChild(i));
    // Half a second is kept for the flight itself. With PlayingTime 2.5 and 4 pieces the step is
    // 0.5 s, so the last piece leaves at 1.5 s and lands at 2.0 s. An empty parent gives 0 instead
    // of a division by zero.
    float step = pieces.empty() ? 0 : (PlayingTime - 0.5f) / static_cast<float>(pieces.size());
    Ref<Transform> target(to);
    for (size_t k = 0; k < pieces.size(); ++k) {
      Transform* piece = pieces[k];
      // The goal is read once, at Play, so pieces don't follow a target that moves during the
      // flight.
      Tweens::Move(piece, to->Position() + pourkit::Scatter(flyOffset), 0.5f)
          .SetDelay(step * static_cast<float>(k))
          .OnComplete(piece, [piece, target] {
            // If the target is gone by the time a piece lands, the piece stays under its old
            // parent.
            if (target) piece->SetParent(target.Get(), true);
          });
    }
  }
  if (Transform* t = showItem.Get()) {
    MyUGUI::Fade(t, 1.0f, PlayingTime - 0.5f);
    pourkit::ShowResult(showItem, PlayingTime - 0.5f);
  }
}

void DaoGuTi2::Register() {
  TypeRegistry::Get()
      .ComponentType<DaoGuTi2>("DaoGuTi2")
      .Field("moveItemParent", &DaoGuTi2::moveItemParent)
      .Field("moveTargetParent", &DaoGuTi2::moveTargetParent)
      .Field("flyOffset", &DaoGuTi2::flyOffset)
      .Field("PlayingTime", &DaoGuTi2::PlayingTime)
      .Field("soundName", &DaoGuTi2::soundName)
      .Field("showItem", &DaoGuTi2::showItem)
      .Field("startMsg", &DaoGuTi2::startMsg)
      .Method("Play", &DaoGuTi2::Play);
}
