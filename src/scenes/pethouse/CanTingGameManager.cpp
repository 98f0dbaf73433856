/*
 * Runs one serving as a chain of callbacks across three components. Part1Start draws a food and
 * shows its pictures; a dropped package enters through AnimPlay, which asks Check for the verdict
 * and pours in either case. A right verdict leads to CheckOK, the mouth's fin1TimeEvent leads to
 * Finish1Time, and the fifth star fires the finEvent that starts the next serving or ends the
 * game. The foods are tied together by object name alone, so thought picture, package and bowl
 * food must carry the same one. The delays matter too, since some steps count on an earlier one
 * being over.
 */
#include "src/scenes/pethouse/CanTingGameManager.h"

#include "engine/base/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PlayerSaveDataEx.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/ImageChange.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/guides/Guide.h"
#include "src/interaction/tools/EatFoodMouthCtrl.h"
#include "src/scenes/pethouse/CanTingPetCtrl.h"
#include "src/scenes/pethouse/PetHouseTools.h"
#include "src/scenes/pethouse/ShaoZiFoodInAnim.h"
#include "src/scenes/pethouse/ShaoZiFoodOutAnim.h"
#include "src/scenes/pethouse/ShaoZiManager.h"
#include "src/scenes/pethouse/XiangFaKuangCtrl.h"

namespace {

// Looks the puppet up at each call, so a verdict reaches whichever one is current. With none, the
// serving goes on and only the mood is lost.
CanTingPetCtrl* Pet() {
  CanTingPetCtrl* pet = CanTingPetCtrl::Instance.Get();
  if (!pet) Log::Warning("CanTingGameManager: no pet puppet shown; its mood is skipped");
  return pet;
}

// Switches taps through a CanvasGroup, adding one when the object has none; the object stays
// active and visible.
void Touches(SceneObject* o, bool on) {
  if (IsAlive(o)) o->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = on;
}

}  // namespace

void CanTingGameManager::Register() {
  using M = CanTingGameManager;
  TypeRegistry::Get()
      .ComponentType<M>("CanTingGameManager")
      .Field("index", &M::index)
      .Field("foodName", &M::foodName)
      .Field("isDog", &M::isDog)
      .Field("dogPack", &M::dogPack)
      .Field("catPack", &M::catPack)
      .Field("xiangFaKuangArray1", &M::xiangFaKuangArray1)
      .Field("xiangFaKuangArray2", &M::xiangFaKuangArray2)
      .Field("shaoZhongShiWu1", &M::shaoZhongShiWu1)
      .Field("shaoZhongShiWu2", &M::shaoZhongShiWu2)
      .Field("dragItems", &M::dragItems)
      .Field("uiView1", &M::uiView1)
      .Field("shiWuXiangFaView", &M::shiWuXiangFaView)
      .Field("daoGouLiangAnim", &M::daoGouLiangAnim)
      .Field("shiWuContent", &M::shiWuContent)
      .Field("shaoZiDragItem", &M::shaoZiDragItem)
      .Field("shaoZiFoodInAnims", &M::shaoZiFoodInAnims)
      .Field("shaoZiFoodOutAnim", &M::shaoZiFoodOutAnim)
      .Field("shaoZiManager", &M::shaoZiManager)
      .Field("mouthCtrl", &M::mouthCtrl)
      .Field("shiWuDragItem", &M::shiWuDragItem)
      .Field("canTingJianXingXingGame", &M::canTingJianXingXingGame)
      .Field("score", &M::score)
      .Field("finEvent", &M::finEvent)
      .Method("Play", &M::Play)
      .Method("Part1Start", &M::Part1Start)
      .Method("ResetAllDragItem", &M::ResetAllDragItem)
      .Method("Check", &M::Check)
      .Method("Finish1Time", &M::Finish1Time)
      .Method("Finish", &M::Finish);
}

// Runs once, so the pet kind and the listeners hold for all servings. Pet indexes 0 and 1 count as
// dogs, 2 and up as cats.
void CanTingGameManager::OnCreated() {
  XiangFaKuangCtrl::Instance()->ChangeShowNames({"练歌", "花园"});
  isDog = PlayerSaveDataEx::GetPetIndex() < 2;
  if (DragItem* food = shiWuDragItem.Get())
    food->disableEvent.AddListener([this] {
      if (shiWuContent) MyUGUI::PunchRotation(shiWuContent.Get());
      MyPlaySound::PlayDef(SoundName::Error);
    }, this);
  if (EatFoodMouthCtrl* mouth = mouthCtrl.Get()) {
    // The listener keeps the puppet that is current at this point, so CanTingPetCtrl::Instance has
    // to be set before this runs; with an empty one the meal goes on without the eating mood.
    Ref<CanTingPetCtrl> pet = CanTingPetCtrl::Instance;
    mouth->eatStartEvent.AddListener([pet] {
      if (pet) pet->Eat();
    }, this);
    mouth->fin1TimeEvent.AddListener([this] { Finish1Time(); }, this);
  }
}

// Starts each serving, the first through Play and the later ones from the star game's finEvent. A
// failed Part1Init stops it before anything is armed or shown.
void CanTingGameManager::Part1Start() {
  if (!Part1Init()) return;
  ResetAllDragItem();
  if (DragItem* food = shiWuDragItem.Get()) {
    food->PlayNext();
    // The bowl is empty until a package is poured: the food to carry shows only with the right one.
    MyUGUI::FadeImmediate(food->GetObject(), 0);
  }
  if (shiWuXiangFaView) shiWuXiangFaView->Show();
  // The package panel follows the thought bubble by 0.8 s.
  MySuperInvoke::Run(this, 0.8f, [this] {
    if (uiView1) uiView1->Show();
  });
}

// Draws the food and dresses the scene for it. Everything that can fail is checked before a
// picture is switched, so a refused serving leaves the scene as it was, though index has already
// changed.
bool CanTingGameManager::Part1Init() {
  index = Random::Range(0, kFoods);
  const auto& wanted = isDog ? xiangFaKuangArray1 : xiangFaKuangArray2;
  const char* wantedName = isDog ? "xiangFaKuangArray1" : "xiangFaKuangArray2";
  const struct {
    const std::vector<Ref<SceneObject>>* list;
    const char* name;
  } lists[] = {{&xiangFaKuangArray1, "xiangFaKuangArray1"},
               {&xiangFaKuangArray2, "xiangFaKuangArray2"},
               {&shaoZhongShiWu1, "shaoZhongShiWu1"},
               {&shaoZhongShiWu2, "shaoZhongShiWu2"}};
  // Checks all four lists, not just the current pet's two, because InitArray goes through all of
  // them and index is used without a further bounds check. A list of 4 entries ends the serving
  // here.
  for (const auto& l : lists)
    if (l.list->size() < static_cast<size_t>(kFoods)) {
      Log::Error(std::string("CanTingGameManager: ") + l.name + " holds " + std::to_string(l.list->size()) +
                 " of its 5 foods; the serving is skipped");
      return false;
    }
  SceneObject* thought = wanted[index].Get();
  if (!thought) {
    Log::Error(std::string("CanTingGameManager: ") + wantedName + " entry " + std::to_string(index) +
               " is gone; the serving is skipped");
    return false;
  }
  // The wanted food is known by the name of its thought picture; Check compares package names with
  // this string.
  foodName = thought->Name();
  for (const auto& o : dogPack)
    if (o) o->SetActive(isDog);
  for (const auto& o : catPack)
    if (o) o->SetActive(!isDog);
  for (const auto& l : lists) InitArray(*l.list);
  return true;
}

// Leaves just the drawn entry active: with index 2, entry 2 is shown and entries 0, 1, 3 and 4 are
// hidden. Empty entries are skipped but keep their place, so positions must match across the
// lists.
void CanTingGameManager::InitArray(const std::vector<Ref<SceneObject>>& list) {
  for (size_t i = 0; i < list.size(); ++i)
    if (SceneObject* o = list[i].Get()) o->SetActive(static_cast<int>(i) == index);
}

// Points the packages at the bowl and arms them again. Used at the start of a serving and after
// each pour, so that a wrong guess can be followed by another.
void CanTingGameManager::ResetAllDragItem() {
  Transform* bowl = daoGouLiangAnim ? daoGouLiangAnim->GetTransform() : nullptr;
  for (const auto& ref : dragItems)
    if (DragItem* item = ref.Get()) {
      item->ChangeTarget(bowl);
      item->Play();
    }
}

// Judges a package by name as soon as it lands, before its food is poured. A wrong one changes
// only the pet's mood and plays a sound; the panel stays open for the next try.
void CanTingGameManager::Check(const std::string& itemName) {
  if (itemName == foodName) {
    if (CanTingPetCtrl* pet = Pet()) pet->Happy();
    if (uiView1) uiView1->Hide();
    // The wait outlasts the pour: AnimPlay takes 0.2 s to reach the slot and Pour another 0.5 s
    // until AnimFin, about 0.7 s in all, so the package is back home before the bowl's food is
    // unlocked at 0.8 s.
    MySuperInvoke::Run(this, 0.8f, [this] {
      if (daoGouLiangAnim) daoGouLiangAnim->CheckOK();
      if (shiWuXiangFaView) shiWuXiangFaView->Hide();
      MyPlaySound::Play("7宠物开心");
    });
    return;
  }
  if (CanTingPetCtrl* pet = Pet()) pet->Unhappy();
  MyPlaySound::PlayDef(SoundName::Error);
}

// Reached from the mouth's fin1TimeEvent. The bowl is cleared at once, while the serving is
// counted and the stars start 2 s later, after the bowl's 0.5 s fades.
void CanTingGameManager::Finish1Time() {
  if (daoGouLiangAnim) daoGouLiangAnim->Finish1Time();
  MySuperInvoke::Run(this, 2, [this] {
    ++score;
    CanTingJianXingXingGame* stars = canTingJianXingXingGame.Get();
    if (!stars) {
      Log::Error("CanTingGameManager: no star game; the room stops here");
      return;
    }
    // The same star game serves every meal, so the listener of the meal before must go first;
    // otherwise the second meal would start two servings at once. This also drops listeners added
    // from elsewhere.
    stars->finEvent.RemoveAllListeners();
    stars->finEvent.AddListener([mm = this] {
      // score was raised before the stars started, so values 1 to 4 lead to another serving and 5
      // ends the game.
      if (mm->score < kServings)
        mm->Part1Start();
      else
        mm->Finish();
    }, this);
    stars->Play();
  });
}

void CanTingGameManager::Finish() {
  finEvent.Invoke();
  XiangFaKuangCtrl::Instance()->Play();
}

// ---------------------------------------------------------------- the bowl

void DaoGouLiangAnim::Register() {
  using D = DaoGouLiangAnim;
  // shiWuArray, target and currentShiWuItem are not registered, as OnCreated, AnimPlay and Pour
  // fill them at run time.
  TypeRegistry::Get()
      .ComponentType<D, DragItemAnimLauncher>("DaoGouLiangAnim")
      .Field("shiWuPack", &D::shiWuPack)
      .Field("slot", &D::slot)
      .Field("mouthCtrl", &D::mouthCtrl)
      .Field("dragItem", &D::dragItem)
      .Field("guidePos", &D::guidePos)
      .Field("finEvent", &D::finEvent)
      .Method("AnimFin", &D::AnimFin)
      .Method("CheckOK", &D::CheckOK)
      .Method("Finish1Time", &D::Finish1Time)
      .Method("Play", &D::Play)
      .Method("Finish", &D::Finish);
}

// Collects the foods from the children of shiWuPack; Pour later finds them by name, so their order
// does not matter.
void DaoGouLiangAnim::OnCreated() {
  shiWuArray.clear();
  if (SceneObject* pack = shiWuPack ? shiWuPack->GetObject() : nullptr)
    for (const auto& c : pack->Children()) shiWuArray.emplace_back(c.get());
}

// Takes in a dropped package: marks it as pouring, glides it to the slot, has it judged and then
// pours it. The package counts as pouring until AnimFin clears target.
void DaoGouLiangAnim::AnimPlay(SceneObject* targetGO) {
  if (!IsAlive(targetGO)) return;
  // One package pours at a time: another carried in meanwhile goes back to the row.
  if (SceneObject* pouring = target.Get(); pouring && pouring != targetGO) {
    if (auto* item = targetGO->GetComponent<DragItem>()) item->BackHome();
    return;
  }
  if (Guide* guide = Guide::Instance()) guide->End();
  target.Reset(targetGO);
  // Must be read before the package gets a new parent below, since keeping its place in the world
  // can change its local scale.
  targetScale_ = targetGO->GetTransform()->LocalScale();
  Touches(targetGO, false);
  targetGO->GetOrAddComponent<Canvas>()->overrideSorting = true;
  if (Transform* s = slot.Get()) {
    // Keeps the place where it was dropped, so that the move to the slot's origin shows as a
    // glide. Its 0.2 s match the delay before Pour.
    targetGO->GetTransform()->SetParent(s, true);
    Tweens::LocalMove(targetGO->GetTransform(), Vec3(), 0.2f);
  }
  if (CanTingGameManager::Exists()) CanTingGameManager::Instance()->Check(targetGO->Name());
  MySuperInvoke::Run(this, 0.2f, [this] {
    Pour();
  });
}

// Swaps the bowl's content for the food named like the package, whether or not it was the wanted
// one. If no child has that name, the bowl ends up empty and currentShiWuItem stays as it was.
void DaoGouLiangAnim::Pour() {
  SceneObject* package = target.Get();
  if (!package) return;
  MyUGUI::FadeImmediate(package, 0);
  MyPlaySound::Play("6食物入碗");
  for (const auto& ref : shiWuArray) {
    SceneObject* food = ref.Get();
    if (!food) continue;
    if (food->Name() == package->Name()) {
      food->SetActive(true);
      // Activated first and then set to clear, so that the food fades in from nothing over 0.5 s,
      // the same time AnimFin waits.
      MyUGUI::FadeImmediate(food, 0);
      MyUGUI::Fade(food, 1.0f, 0.5f);
      auto* picture = food->GetComponent<ImageChange>();
      if (EatFoodMouthCtrl* mouth = mouthCtrl.Get()) mouth->ChangeFoodImage(picture);
      if (picture) picture->Init();
      currentShiWuItem.Reset(food);
    } else {
      MyUGUI::Fade(food, 0.0f, 0.5f);
      food->SetActive(false);
    }
  }
  MySuperInvoke::Run(this, 0.5f, [this] {
    AnimFin();
  });
}

// Ends the pour by making the package visible and tappable again, sending it home and arming the
// row.
void DaoGouLiangAnim::AnimFin() {
  SceneObject* package = target.Get();
  if (!package) return;
  // Cleared before the check for a DragItem, so that the early return below cannot leave the bowl
  // refusing further packages.
  target.Reset();
  MyUGUI::FadeImmediate(package, 1);
  Touches(package, true);
  auto* item = package->GetComponent<DragItem>();
  if (!item) return;
  // The scale is put back after the return home, because changing the parent could alter it again.
  item->BackHomeImmediate();
  package->GetTransform()->SetLocalScale(targetScale_);
  // Without a manager only this package is armed again, by the call below.
  if (CanTingGameManager::Exists()) CanTingGameManager::Instance()->ResetAllDragItem();
  item->Play();
}

// Called 0.8 s after a right verdict: arms the food item, lets it take taps again after the last
// meal's Finish1Time and fades it in, with a looping guide towards guidePos.
void DaoGouLiangAnim::CheckOK() {
  DragItem* food = dragItem.Get();
  if (!food) return;
  food->Play();
  Touches(food->GetObject(), true);
  MyUGUI::Fade(food->GetObject(), 1.0f, 0.2f);
  if (Guide* guide = Guide::Instance()) guide->CreateAtLoop(food->GetTransform(), guidePos.Get(), "DragItemGuide");
}

void DaoGouLiangAnim::Finish1Time() {
  if (Guide* guide = Guide::Instance()) guide->Cancel("DragItemGuide");
  if (SceneObject* food = currentShiWuItem.Get()) {
    // Opacity goes back to 1 in the same step that hides the food, so nothing flashes up and the
    // object is not left clear for its next use.
    MyUGUI::Fade(food, 0.0f, 0.5f).OnComplete(food, [food] {
      MyUGUI::FadeImmediate(food, 1);
      food->SetActive(false);
    });
  }
  // Eaten: it goes with the bowl's food, not back into the bowl.
  if (DragItem* food = dragItem.Get()) {
    Touches(food->GetObject(), false);
    MyUGUI::Fade(food->GetObject(), 0.0f, 0.5f);
  }
}

// ---------------------------------------------------------------- the stars

void CanTingJianXingXingGame::Register() {
  using S = CanTingJianXingXingGame;
  TypeRegistry::Get()
      .ComponentType<S>("CanTingJianXingXingGame")
      .Field("xingXingItemArray", &S::xingXingItemArray)
      .Field("startSlots", &S::startSlots)
      .Field("endPos", &S::endPos)
      .Field("flyPos", &S::flyPos)
      .Field("startScore", &S::startScore)
      .Field("score", &S::score)
      .Field("finEvent", &S::finEvent)
      .Method("Play", &S::Play)
      .Method("Init", &S::Init)
      .Method("ItemClick", &S::ItemClick)
      .Method("AddScore", &S::AddScore)
      .Method("Finish", &S::Finish);
}

// Undoes what the last round did to each star: place, scale, visibility and taps. It runs on
// creation and again from each Play.
void CanTingJianXingXingGame::Init() {
  for (size_t i = 0; i < xingXingItemArray.size(); ++i) {
    SceneObject* star = xingXingItemArray[i].Get();
    if (!star) continue;
    if (i < startSlots.size() && startSlots[i])
      star->GetTransform()->SetPosition(startSlots[i]->Position());
    else
      Log::Error("CanTingJianXingXingGame: startSlots has no entry " + std::to_string(i) + "; the star stays put");
    star->GetTransform()->SetLocalScale(Vec3(1, 1, 1));
    star->SetActive(true);
    auto* press = star->GetOrAddComponent<PointerDown>();
    // Init runs repeatedly on the same stars; without this one tap would call ItemClick once per
    // earlier Init and count several times.
    press->trigger.RemoveAllListeners();
    MyUGUI::Ray(star->GetTransform(), true);
    Ref<SceneObject> ref(star);
    press->trigger.AddListener([this, ref] {
      if (ref) ItemClick(ref.Get());
    }, this);
  }
}

void CanTingJianXingXingGame::Play() {
  Init();
  // Remembers the total at the start of the round, so that AddScore can tell this round's stars
  // from earlier ones.
  startScore = score;
  for (const auto& ref : xingXingItemArray) {
    SceneObject* star = ref.Get();
    if (!star) continue;
    // Only the height changes, so the stars keep the sideways spread of their slots while they
    // drop.
    if (endPos) {
      Tweens::MoveY(star->GetTransform(), endPos->Position().y, 1).OnComplete(star, [star] {
        if (auto* canvas = star->GetComponent<Canvas>()) canvas->overrideSorting = false;
      });
    }
    if (auto* fx = star->GetComponentInChildren<ParticleSystem>(true)) {
      fx->GetObject()->SetActive(true);
      fx->Play();
    }
  }
  MyPlaySound::Play("daojuchuxian");
  // True for the first round only: the bar starts from zero there and keeps its fill in later
  // rounds.
  if (startScore == 0) PetHouseTools::BarShowWithZero();
}

void CanTingJianXingXingGame::ItemClick(SceneObject* star) {
  if (!IsAlive(star)) return;
  // Taken: a second tap during its flight goes to the star it passes over, and this one counts once.
  MyUGUI::TakeNoTaps(star->GetTransform());
  MyPlaySound::Play("daojuchuxian");
  MyUGUI::ToTop2(star->GetTransform());
  if (!flyPos) {
    Log::Error("CanTingJianXingXingGame: no flyPos; the star is counted where it is");
    AddScore();
    return;
  }
  // The flight belongs to the star, which may outlast this component, so the callback checks a Ref
  // before it counts.
  Ref<CanTingJianXingXingGame> self(this);
  Tweens::Move(star->GetTransform(), flyPos->Position(), 1).OnComplete(star, [self, star] {
    Tweens::Scale(star->GetTransform(), 0.0f, 0.2f).OnComplete(star, [star] { star->SetActive(false); });
    if (!self) return;
    // Counted on arrival, 1 s after the tap, so the bar moves when the star reaches it; the star
    // shrinks away meanwhile.
    self->AddScore();
    ParticleManager::SmallSuccess(star);
    MyPlaySound::SmallSuccess();
  });
}

// score runs on over all servings: the 7th star moves the bar to 7 / 25 = 0.28.
void CanTingJianXingXingGame::AddScore() {
  ++score;
  PetHouseTools::BarMove(static_cast<float>(score) / kStarsTotal, 0.2f);
  // Goes on at the fifth star of the round: with startScore 5, totals 6 to 9 return here and 10
  // passes. A round therefore needs five usable stars to end.
  if (score - startScore <= 4) return;
  Ref<CanTingJianXingXingGame> self(this);
  // Leaves time for the bar's 0.2 s move, so its value is final when read. After the first round
  // it stands at 0.2 and stays; at 25 stars it reaches 1 and is hidden.
  MySuperInvoke::Run(0.8f, [self] {
    ProgressBar* bar = ProgressBar::Instance();
    if (bar && bar->slider && bar->slider->Value() >= 1) bar->Hide(false);
    if (self) self->finEvent.Invoke();
  });
}
