/*
 * Moves a note along x in two tweens and opens its touch and scoring windows by timers, not by
 * looking at its position. Play starts the first tween and sets three timers from its length; the
 * last one closes the window and starts the way out, whose end destroys the note. A tap changes
 * the sound, the score and the look, but the note still travels this path to its end. The parent
 * MusicGame supplies the teaching state and takes the point.
 */
#include "src/scenes/pethouse/MusicItemCtrl.h"

#include "engine/tween/Tween.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/interaction/guides/Guide.h"
#include "src/scenes/pethouse/MusicGame.h"
#include "src/scenes/pethouse/PetHouseTools.h"

void MusicItemCtrl::Register() {
  TypeRegistry::Get()
      .ComponentType<MusicItemCtrl>("MusicItemCtrl")
      .Field("moveItem", &MusicItemCtrl::moveItem)
      .Field("DisplayPack", &MusicItemCtrl::DisplayPack)
      .Field("startPos", &MusicItemCtrl::startPos)
      .Field("centerPos", &MusicItemCtrl::centerPos)
      .Field("endPos", &MusicItemCtrl::endPos)
      .Field("reactionTime", &MusicItemCtrl::reactionTime)
      .Field("moveSpeed", &MusicItemCtrl::moveSpeed)
      .Field("guideGO", &MusicItemCtrl::guideGO)
      .Field("isActive", &MusicItemCtrl::isActive)
      .Field("isPlaying", &MusicItemCtrl::isPlaying)
      .Field("finEvent", &MusicItemCtrl::finEvent)
      .Method("Play", &MusicItemCtrl::Play)
      .Method("Click", &MusicItemCtrl::Click)
      .Method("MoveOut", &MusicItemCtrl::MoveOut)
      .Method("ShowGuide", &MusicItemCtrl::ShowGuide)
      .Method("Reset", &MusicItemCtrl::Reset)
      .Method("Finish", &MusicItemCtrl::Finish);
}

void MusicItemCtrl::OnCreated() {
  game_.Reset(GetObject()->GetComponentInParent<MusicGame>(true));
  if (auto* down = MethodExtensionForEngine::GetOrAddComponent<PointerDown>(moveItem.Get()))
    down->trigger.AddListener([this] { Click(); }, this);
  if (guideGO) guideGO->SetActive(false);
}

void MusicItemCtrl::TakeTouches(bool on) { MyUGUI::Ray(moveItem.Get(), on); }

void MusicItemCtrl::Play() {
  if (!moveItem || !startPos || !centerPos || !endPos) {
    Log::Warning("MusicItemCtrl: moveItem and the three positions are needed on " + Name());
    return;
  }
  isActive = false;
  isPlaying = true;
  // The note is deaf to touches at first, so a press long before the centre is not counted as a
  // miss.
  TakeTouches(false);
  const float d = MoveIn();
  if (Transform* pack = DisplayPack.Get()) {
    Transform* shown = MethodExtensionForTransform::GetRandomChild(pack);
    for (Transform* look : MethodExtensionForTransform::GetAllChild(pack)) look->GetObject()->SetActive(look == shown);
  }
  const float r = reactionTime;
  // With 10 units to the centre, moveSpeed 2.5 and reactionTime 0.5, d is 4 s: touches from 3 s,
  // scoring from 3.5 s, closed at 4 s. The start must be more than 2 * r seconds away, or this
  // delay is not positive.
  MySuperInvoke::Run(this, d - 2 * r, [this] {
    if (isPlaying) TakeTouches(true);
  });
  MySuperInvoke::Run(this, d - r, [this] {
    OpenWindow();
  });
  MySuperInvoke::Run(this, d, [this] {
    CloseWindow();
  });
}

void MusicItemCtrl::OpenWindow() {
  // A press before the window has already spent the note, so its window stays shut and no teaching
  // starts on it.
  if (!isPlaying) return;
  isActive = true;
  const float r = reactionTime;
  if (game_ && game_->isTeaching) {
    // At 0.5 s of reaction time this comes 0.45 s into the window, with the note 0.125 units short
    // of the centre at speed 2.5.
    MySuperInvoke::Run(this, 0.9f * r, [this] {
      // Asked again because a tap during the wait may have scored and ended the teaching; freezing
      // then would stop time after the lesson.
      if (game_ && game_->isTeaching && game_->score == 0) game_->freeze.Hold();
      if (Guide* guide = Guide::Instance(); guide && guideGO) guide->CreateAt(guideGO->GetTransform());
    });
  } else {
    MySuperInvoke::Run(this, 0.1f * r, [this] {
      ShowGuide();
    });
  }
}

// Tapped notes pass here as well. MoveOut is their way to Finish, and MusicGame waits for them to
// be gone.
void MusicItemCtrl::CloseWindow() {
  isActive = false;
  TakeTouches(false);
  MoveOut();
}

float MusicItemCtrl::MoveIn() {
  Transform* item = moveItem.Get();
  item->SetPosition(startPos->Position());
  // The start must lie to the right of the centre, and the centre to the right of the end, for the
  // times to be positive. Linear easing keeps distance and time in step, which the timers in Play
  // rely on.
  const float d = (startPos->Position().x - centerPos->Position().x) / moveSpeed;
  Tweens::MoveX(item, centerPos->Position().x, d).SetEase(Ease::Linear);
  return d;
}

void MusicItemCtrl::MoveOut() {
  Transform* item = moveItem.Get();
  if (!item || !endPos) return;
  // Measured from where the note really stands, so the speed stays the same as on the way in.
  const float t = (item->Position().x - endPos->Position().x) / moveSpeed;
  Tweens::MoveX(item, endPos->Position().x, t).SetEase(Ease::Linear).OnComplete(this, [this] { Finish(); });
}

void MusicItemCtrl::Click() {
  Log::Info("Click 1 time");
  Transform* item = moveItem.Get();
  if (!item) return;
  if (isActive) {
    MyPlaySound::SmallSuccess();
    ParticleManager::Instance()->Show(item->Position(), "音乐1S");
    if (game_) game_->AddScore();
    PetHouseTools::ShowWord(item, true);
    // While teaching, a press outside the window gets no error sound or word, though the note is
    // spent all the same.
    if (Transform* display = item->Find("Display")) MyUGUI::Spring(display, 0.5f);
  } else if (!game_ || !game_->isTeaching) {
    MyPlaySound::PlayDef(SoundName::Error);
    PetHouseTools::ShowWord(item, false);
  }
  // Touches go off after the first press, so one note cannot score twice by tapping.
  TakeTouches(false);
  MyUGUI::Fade(item, 0.0f, 0.5f);
  isPlaying = false;
}

void MusicItemCtrl::ShowGuide() { PetHouseTools::ShowFor(guideGO.Get(), reactionTime); }

void MusicItemCtrl::Reset() {
  if (moveItem) Tweens::Kill(moveItem.Get());
}

float MusicItemCtrl::GetTotalTime() const {
  if (!startPos || !endPos) return 0;
  return (startPos->Position().x - endPos->Position().x) / moveSpeed;
}

void MusicItemCtrl::Finish() {
  engine::Destroy(GetObject());
  finEvent.Invoke();
}
