/*
 * Records button presses and track changes as a timed list and performs that list again. Play
 * clears the list and starts the clock, the two click handlers sound their item and append it, and
 * Replay resets a cursor that OnFrame moves through the list as entries fall due. Both modes share
 * the progress bar, the 30 s limit and the pulsing effects. PlayEnd closes either one, puts the
 * buttons back and returns to the earlier music.
 */
#include "src/scenes/pethouse/LianGeFangGameManager2.h"

#include "engine/audio/Audio.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/LimitExec.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/screens/BlackViewTransition.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/scenes/pethouse/PetHouseTools.h"
#include "src/scenes/pethouse/XiangFaKuangCtrl.h"

namespace {

// Enabled: opaque and taking touches; disabled: half seen and deaf.
void SetUsable(SceneObject* o, bool on) {
  if (!IsAlive(o)) return;
  auto* g = o->GetOrAddComponent<CanvasGroup>();
  g->SetAlpha(on ? 1.0f : 0.5f);
  g->blocksRaycasts = on;
}

SceneObject* ObjectOf(Button* b) { return b ? b->GetObject() : nullptr; }

}  // namespace

void LianGeFangGameManager2::Register() {
  using M = LianGeFangGameManager2;
  TypeRegistry::Get()
      .ComponentType<M>("LianGeFangGameManager2")
      .Field("pet", &M::pet)
      .Field("liZiArray", &M::liZiArray)
      .Field("yinXiangArray", &M::yinXiangArray)
      .Field("btnPack", &M::btnPack)
      .Field("playBtn", &M::playBtn)
      .Field("replayBtn", &M::replayBtn)
      .Field("btnPack2", &M::btnPack2)
      .Field("btnArray", &M::btnArray)
      .Field("soundNameArray", &M::soundNameArray)
      .Field("bgChangeBtn", &M::bgChangeBtn)
      .Field("bgSoundArray", &M::bgSoundArray)
      .Field("bgSoundOld", &M::bgSoundOld)
      .Field("nextBtn", &M::nextBtn)
      .Field("effect", &M::effect)
      .Field("bgIndex", &M::bgIndex)
      .Field("finEvent", &M::finEvent)
      .Method("Play", &M::Play)
      .Method("Replay", &M::Replay)
      .Method("BtnClick", &M::BtnClick)
      .Method("BGChangeBtnClick", &M::BGChangeBtnClick)
      .Method("PlaySound", &M::PlaySound)
      .Method("PlayBG", &M::PlayBG)
      .Method("PlayEnd", &M::PlayEnd)
      .Method("YinXiangSpring", &M::YinXiangSpring)
      .Method("JumpAnimStart", &M::JumpAnimStart)
      .Method("JumpAnimEnd", &M::JumpAnimEnd)
      .Method("Finish", &M::Finish);
}

void LianGeFangGameManager2::OnCreated() {
  XiangFaKuangCtrl::Instance()->ChangeShowNames({"照相", "厨房"});
  if (playBtn) playBtn->onClick.AddListener([this] { Play(); }, this);
  if (replayBtn) replayBtn->onClick.AddListener([this] { Replay(); }, this);
  if (bgChangeBtn) bgChangeBtn->onClick.AddListener([this] { BGChangeBtnClick(); }, this);
  if (nextBtn) nextBtn->onClick.AddListener([this] { Finish(); }, this);
  // The index is captured by value and ties button i to soundNameArray[i]; a gap in btnArray is
  // skipped without shifting the buttons after it.
  for (size_t i = 0; i < btnArray.size(); ++i)
    if (Button* b = btnArray[i].Get()) b->onClick.AddListener([this, i] { BtnClick(static_cast<int>(i)); }, this);
  SetUsable(btnPack2.Get(), false);
  SetUsable(ObjectOf(replayBtn.Get()), false);
  if (effect) effect->SetActive(false);
}

// A press during a take ends it early; otherwise the old list is dropped and a new take begins.
void LianGeFangGameManager2::Play() {
  if (isPlaying) {
    PlayEnd();
    return;
  }
  isPlaying = true;
  gameStartTime = Clock::Time();
  saveList.clear();
  PetHouseTools::BarShowWithZero();
  PetHouseTools::BarMove(1, kTakeSeconds);
  SetUsable(btnPack2.Get(), true);
  SetUsable(ObjectOf(replayBtn.Get()), false);
  PlayBG(bgIndex);
  // Stored at time 0 so the replay opens on the track the take began with, even when bgIndex has
  // moved on since.
  saveList.push_back({bgIndex, -1, 0});
  if (effect) effect->SetActive(true);
}

void LianGeFangGameManager2::BtnClick(int btnIndex) {
  PlaySound(btnIndex);
  // Button 2 pressed at clock 103.5 in a take begun at 100 is stored as {-1, 2, 3.5}. Entries are
  // appended as they happen, which gives the time order the replay cursor relies on.
  saveList.push_back({-1, btnIndex, static_cast<float>(Clock::Time() - gameStartTime)});
}

void LianGeFangGameManager2::BGChangeBtnClick() {
  if (bgSoundArray.empty()) {
    Log::Error("LianGeFangGameManager2: bgSoundArray is empty; no track to change to");
    return;
  }
  // Wraps after the last track: with three, index 2 goes to 0. The empty check above also keeps
  // this from dividing by zero.
  bgIndex = (bgIndex + 1) % static_cast<int>(bgSoundArray.size());
  saveList.push_back({bgIndex, -1, static_cast<float>(Clock::Time() - gameStartTime)});
  PlayBG(bgIndex);
}

void LianGeFangGameManager2::PlaySound(int soundIndex) {
  if (soundIndex < 0 || soundIndex >= static_cast<int>(soundNameArray.size())) {
    Log::Error("LianGeFangGameManager2: soundNameArray has no entry " + std::to_string(soundIndex));
    return;
  }
  MyPlaySound::Play(soundNameArray[static_cast<size_t>(soundIndex)]);
}

void LianGeFangGameManager2::PlayBG(int soundIndex) {
  if (soundIndex < 0 || soundIndex >= static_cast<int>(bgSoundArray.size()) || !bgSoundArray[soundIndex]) {
    Log::Error("LianGeFangGameManager2: bgSoundArray has no track " + std::to_string(soundIndex));
    return;
  }
  Audio::PlayMusic(bgSoundArray[static_cast<size_t>(soundIndex)]);
}

void LianGeFangGameManager2::Replay() {
  if (isReplaying) {
    isReplaying = false;
    PetHouseTools::BarHide(0);
    PlayEnd();
    return;
  }
  isReplaying = true;
  replaySchedule = 0;
  replayStartTime = Clock::Time();
  PetHouseTools::BarShowWithZero();
  PetHouseTools::BarMove(1, kTakeSeconds);
  if (effect) effect->SetActive(true);
  // Play clears saveList, so its button is shut off while the replay walks that list; PlayEnd
  // turns it on again.
  SetUsable(ObjectOf(playBtn.Get()), false);
}

void LianGeFangGameManager2::OnFrame() {
  if (isPlaying) {
    if (Clock::Time() - gameStartTime > kTakeSeconds) PlayEnd();
    Pulse();
  }
  if (isReplaying) {
    const double t = Clock::Time() - replayStartTime;
    // A loop, since several entries can fall due between frames: with entries at 1.20 and 1.22 and
    // frames at 1.19 and 1.24, both sound in the second frame. The strict comparison holds the
    // time-0 entry until the clock has moved past the start.
    while (replaySchedule < static_cast<int>(saveList.size()) &&
           saveList[static_cast<size_t>(replaySchedule)].startTime < t) {
      const MusicItem& item = saveList[static_cast<size_t>(replaySchedule)];
      if (item.soundIndex >= 0) PlaySound(item.soundIndex);
      if (item.BGIndex >= 0) PlayBG(item.BGIndex);
      ++replaySchedule;
    }
    if (t > kTakeSeconds) {
      isReplaying = false;
      PetHouseTools::BarHide(0);
      PlayEnd();
    }
    Pulse();
  }
}

void LianGeFangGameManager2::Pulse() {
  // Separate limiter keys give the two effects their own periods, 0.5 s and 1 s, though both are
  // asked once per frame.
  if (LimitExec::Instance()->IsUsable("YinXiangSpring", 0.5f, this)) YinXiangSpring();
  if (LimitExec::Instance()->IsUsable("JumpAnimStart", 1, this)) JumpAnimStart();
}

// Common end for a take, a replay and Finish, so it clears both flags and resets the buttons
// whichever was running.
void LianGeFangGameManager2::PlayEnd() {
  isPlaying = false;
  isReplaying = false;
  if (effect) effect->SetActive(false);
  PetHouseTools::BarHide(0);
  SetUsable(btnPack2.Get(), false);
  SetUsable(ObjectOf(replayBtn.Get()), true);
  SetUsable(ObjectOf(playBtn.Get()), true);
  if (bgSoundOld) Audio::PlayMusic(bgSoundOld);
  MySuperInvoke::Run(this, 1, [this] {
    JumpAnimEnd();
  });
  for (const auto& fx : liZiArray)
    if (fx) fx->GetObject()->SetActive(false);
}

void LianGeFangGameManager2::YinXiangSpring() {
  for (const auto& s : yinXiangArray)
    if (SceneObject* o = s.Get()) MyUGUI::Spring(o->GetTransform(), 0.2f);
  for (const auto& fx : liZiArray)
    if (ParticleSystem* p = fx.Get()) {
      // PlayEnd switches these objects off, so they have to be made active again before playing.
      p->GetObject()->SetActive(true);
      p->Play();
    }
}

void LianGeFangGameManager2::JumpAnimStart() {
  if (!pet) return;
  // Measured from the pet's local origin, not from where it stands, so hops stay within about 50
  // sideways and 20 up or down instead of drifting away.
  const Vec3 to(static_cast<float>(Random::Range(-50, 50)), Random::Range(-20.0f, 20.0f), 0);
  Tweens::LocalJump(pet.Get(), to, 15, 1, 1);
}

void LianGeFangGameManager2::JumpAnimEnd() {
  if (pet) Tweens::LocalJump(pet.Get(), Vec3(), 15, 1, 1);
}

void LianGeFangGameManager2::Finish() {
  if (!LimitExec::Instance()->IsUsable("Finish", 10, this)) return;
  PlayEnd();
  if (nextBtn) nextBtn->GetObject()->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = false;
  BlackViewTransition::GetActiveBlackView()->Play(
      this,
      [self = this] {
        if (self->btnPack) self->btnPack->SetActive(false);
        if (self->btnPack2) self->btnPack2->SetActive(false);
        if (self->nextBtn) self->nextBtn->GetObject()->SetActive(false);
      },
      nullptr);
  // The scene's thought frame once the black has cleared, whatever becomes of the manager.
  MySuperInvoke::Run(1.0f, [] { XiangFaKuangCtrl::Instance()->Play(); });
}
