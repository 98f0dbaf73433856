/*
 * Switches the photo room between its parts by showing and hiding three buttons and by starting or
 * stopping the show, the dressing and the photo panel. The buttons carry the flow: nextBtn leads
 * to part 2, and from there backBtn returns to part 1 and nextBtn2 goes on to part 3. Part 3 hides
 * all three, so they offer no way back from the bubble.
 */
#include "src/scenes/pethouse/PaiZhaoGameManager.h"

#include "src/core/LimitExec.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/anim/ScaleController.h"
#include "src/dressup/DisplayWithSS.h"
#include "src/dressup/DressUpSystemCreate2.h"
#include "src/dressup/ScreenShotManager.h"
#include "src/scenes/MySceneLoader.h"
#include "src/scenes/pethouse/Lv5BiaoYanCtrl.h"
#include "src/scenes/pethouse/XiangFaKuangCtrl.h"

namespace {

void On(Button* b, bool on) {
  if (b) b->GetObject()->SetActive(on);
}

// The panel's show runs its groups one after another for a few seconds; leaving the stage closes
// it at once, so that none of its buttons lingers over the dressing or the bubble.
void ClosePanel(ScreenShotManager* panel) {
  if (!panel) return;
  panel->Hide();
  if (auto* view = panel->GetObject()->GetComponent<ViewDisplay>()) view->HideImmediately();
}

}  // namespace

void PaiZhaoGameManager::Register() {
  using P = PaiZhaoGameManager;
  TypeRegistry::Get()
      .ComponentType<P>("PaiZhaoGameManager")
      .Field("dressUpSystem", &P::dressUpSystem)
      .Field("nextBtn", &P::nextBtn)
      .Field("screenShotManager", &P::screenShotManager)
      .Field("backBtn", &P::backBtn)
      .Field("nextBtn2", &P::nextBtn2)
      .Field("biaoYanCtrl", &P::biaoYanCtrl)
      .Field("scaleController", &P::scaleController)
      .Field("finEvent", &P::finEvent)
      .Method("Play", &P::Play)
      .Method("Part1Start", &P::Part1Start)
      .Method("Part2Start", &P::Part2Start)
      .Method("Part3Start", &P::Part3Start)
      .Method("ToScene", &P::ToScene)
      .Method("Finish", &P::Finish);
}

void PaiZhaoGameManager::OnCreated() {
  XiangFaKuangCtrl::Instance()->ChangeShowNames({"换装", "厨房", "卧室"});
  if (nextBtn) nextBtn->onClick.AddListener([this] { Part2Start(); }, this);
  if (backBtn) backBtn->onClick.AddListener([this] { Part1Start(); }, this);
  if (nextBtn2) nextBtn2->onClick.AddListener([this] { Part3Start(); }, this);
  // The same buttons as in part 1, so the room is usable before Play is called.
  On(nextBtn.Get(), true);
  On(backBtn.Get(), false);
  On(nextBtn2.Get(), false);
}

void PaiZhaoGameManager::Part1Start() {
  if (scaleController) scaleController->ToNormal();
  if (biaoYanCtrl) biaoYanCtrl->Stop();
  On(backBtn.Get(), false);
  On(nextBtn2.Get(), false);
  if (dressUpSystem) dressUpSystem->Play();
  ClosePanel(screenShotManager.Get());
  // Coming back from the stage, nextBtn is still hidden from Part2Start. The half second keeps it
  // away while the panel closes and the dressing returns.
  MySuperInvoke::Run(this, 0.5f, [this] {
    On(nextBtn.Get(), true);
  });
}

void PaiZhaoGameManager::Part2Start() {
  if (dressUpSystem && dressUpSystem->scaleController1) dressUpSystem->scaleController1->ToNormal();
  if (biaoYanCtrl) biaoYanCtrl->Play();
  On(nextBtn.Get(), false);
  On(backBtn.Get(), true);
  On(nextBtn2.Get(), true);
  // The dressing choices are put away before the panel is shown, so the two do not overlap.
  if (dressUpSystem) dressUpSystem->HideClassAll();
  if (screenShotManager) screenShotManager->Show();
}

void PaiZhaoGameManager::Part3Start() {
  if (biaoYanCtrl) biaoYanCtrl->Stop();
  On(nextBtn.Get(), false);
  On(backBtn.Get(), false);
  On(nextBtn2.Get(), false);
  if (dressUpSystem) {
    dressUpSystem->HideClassAll();
    // The dressing is over: what the photo panel put away stays away when the panel closes, rather
    // than coming back under the bubble.
    for (auto* follower : dressUpSystem->GetObject()->GetComponentsInChildren<DisplayWithSS>(true))
      follower->IsActive = false;
  }
  // Has to follow the loop above: followers still active at this moment would react to the closing
  // panel.
  ClosePanel(screenShotManager.Get());
  XiangFaKuangCtrl::Instance()->Play();
}

void PaiZhaoGameManager::ToScene(const std::string& sceneName) {
  // Repeated presses within 10 s load one scene. The key does not contain the scene name, so a
  // press for a different room in that time is dropped too.
  if (LimitExec::Instance()->IsUsable("ToScene", 10, this)) MySceneLoader::LoadScene(sceneName);
}
