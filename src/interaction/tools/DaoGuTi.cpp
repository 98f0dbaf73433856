/*
 * Pours copies of randomly chosen templates from an outlet to a spot and fades a result item in
 * meanwhile. OnCreated gathers the templates and gives the total time to the flyer, if there is
 * one. Play then creates the pieces in one go and leaves their spacing to tween delays.
 */
#include "src/interaction/tools/DaoGuTi.h"

#include "engine/time/Random.h"
#include "engine/tween/Tween.h"
#include "src/core/GameObjectTools.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/tools/ItemFlyInOut.h"
#include "src/interaction/tools/PourHelpers.h"

void DaoGuTi::OnCreated() {
  if (Transform* holder = prefsbParent.Get()) {
    holder->GetObject()->SetActive(false);
    prefabs.clear();
    for (int i = 0; i < holder->ChildCount(); ++i) prefabs.emplace_back(holder->GetChild(i));
  }
  // Worked out once here, so later changes to delay or prefabCount don't reach the flyer. The
  // defaults give 0.1 * 10 + 0.5 = 1.5 s.
  if (ItemFlyInOut* flyer = FlyerOf(this, false)) flyer->PlayingTime = TotalTime();
}

void DaoGuTi::Play() {
  startMsg.SendMessage();
  startEvent.Invoke();
  if (!soundName.empty()) MyPlaySound::Play(soundName);
  std::vector<Transform*> templates;
  // Templates that are gone are dropped, so the random pick is made among live ones.
  for (auto& p : prefabs)
    if (Transform* t = p.Get()) templates.push_back(t);
  Transform* out = export_.Get();
  Transform* to = movePos.Get();
  // A missing part stops the pieces alone; the result item below is still shown.
  if (templates.empty() || !out || !to) {
    Log::Error("DaoGuTi: " + Name() + " has no piece templates, no outlet or no spot; it pours no pieces");
  } else {
    for (int i = 0; i < prefabCount; ++i) {
      Transform* tpl = templates[static_cast<size_t>(Random::Range(0, static_cast<int>(templates.size())))];
      SceneObject* piece = GameObjectTools::CreateEntity(tpl->GetObject(), out);
      if (!piece) continue;
      piece->SetActive(true);
      // Piece i leaves after delay * i. With the defaults the last one, i = 9, leaves at 0.9 s and
      // lands at 1.4 s, within the 1.5 s total.
      Tweens::Move(piece->GetTransform(), to->Position() + pourkit::Scatter(flyOffset), 0.5f)
          .SetDelay(delay * static_cast<float>(i))
          .OnComplete(piece, [piece] {
            MyUGUI::Fade(piece->GetTransform(), 0.0f, 0.2f).OnComplete(piece, [piece] { Destroy(piece); });
          });
    }
  }
  if (Transform* t = showItem.Get()) {
    // With the defaults the fade takes 1.5 - 0.5 = 1.0 s, so the item is fully visible before the
    // total time is up.
    MyUGUI::Fade(t, 1.0f, TotalTime() - 0.5f);
    pourkit::ShowResult(showItem, TotalTime() - 0.5f);
  }
}

// The prefabs list is not registered; OnCreated rebuilds it from the holder's children.
void DaoGuTi::Register() {
  TypeRegistry::Get()
      .ComponentType<DaoGuTi>("DaoGuTi")
      .Field("export", &DaoGuTi::export_)
      .Field("movePos", &DaoGuTi::movePos)
      .Field("prefsbParent", &DaoGuTi::prefsbParent)
      .Field("flyOffset", &DaoGuTi::flyOffset)
      .Field("delay", &DaoGuTi::delay)
      .Field("prefabCount", &DaoGuTi::prefabCount)
      .Field("soundName", &DaoGuTi::soundName)
      .Field("showItem", &DaoGuTi::showItem)
      .Field("startMsg", &DaoGuTi::startMsg)
      .Field("startEvent", &DaoGuTi::startEvent)
      .Method("Play", &DaoGuTi::Play);
}
