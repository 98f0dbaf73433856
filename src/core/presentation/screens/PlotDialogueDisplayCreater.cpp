/*
 * Runs a dialogue scene built from backgrounds, characters, a list of texts and one next button.
 * Play shows the backgrounds and characters and then calls ShowNextText, which later taps on the
 * button call as well. It hides the current text and lets ShowItem bring up the next; when none is
 * left, ShowItem calls Stop, which hides the parts and schedules Finish. The shared index names
 * the next text to show, so the one on screen is index - 1. EditorInit fills the part lists from
 * the names of the children.
 */
#include "src/core/presentation/screens/PlotDialogueDisplayCreater.h"

#include <algorithm>
#include <optional>

#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

namespace {
const std::vector<std::string> kCharacterKeys = {"C", "Char"};
const std::vector<std::string> kTextKeys = {"T", "Txt", "Text"};
const std::vector<std::string> kBackgroundKeys = {"BG"};

CanvasGroup* RootGroup(Component* c) { return c->GetObject()->GetOrAddComponent<CanvasGroup>(); }

std::string Lower(std::string s) {
  // tolower is undefined for negative values, so the characters pass through unsigned char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return s;
}
}  // namespace

// Adds a display to a part that lacks one, so the result is null just for a missing or destroyed
// part.
ViewItemDisplay* PlotDialogueDisplayCreater::DisplayOf(Transform* part) {
  return IsAlive(part) ? part->GetObject()->GetOrAddComponent<ViewItemDisplay>() : nullptr;
}

ViewItemDisplay* PlotDialogueDisplayCreater::NextBtnDisplay() {
  return nextBtn ? DisplayOf(nextBtn->GetTransform()) : nullptr;
}

// The root covers the full screen, so it lets touches through until Play turns them on.
void PlotDialogueDisplayCreater::OnCreated() { RootGroup(this)->blocksRaycasts = false; }

// After the parts' own displays have set themselves up.
void PlotDialogueDisplayCreater::OnFirstFrame() { Setup(); }

// Reached from both OnFirstFrame and Play, whichever comes first. The flag keeps a second listener
// off the button, which would make one tap count twice, and keeps a later first frame from hiding
// backgrounds that Play has shown.
void PlotDialogueDisplayCreater::Setup() {
  if (setUp_) return;
  setUp_ = true;
  for (auto& bg : bgs)
    if (ViewItemDisplay* d = DisplayOf(bg.Get())) {
      if (bgDisplay)
        d->ShowImmediately();
      else
        d->HideImmediately();
    }
  if (nextBtn)
    nextBtn->onClick.AddListener([this] { ShowNextText(); }, this);
  else
    Log::Error("PlotDialogueDisplayCreater: no nextBtn on " + Name() + "; taps cannot move it on");
}

void PlotDialogueDisplayCreater::Play() {
  Setup();
  CanvasGroup* g = RootGroup(this);
  g->SetAlpha(1);
  g->blocksRaycasts = true;
  index = 0;
  // With bgDisplay set, Setup has already shown the backgrounds.
  if (!bgDisplay)
    for (auto& bg : bgs)
      if (ViewItemDisplay* d = DisplayOf(bg.Get())) d->Show();
  for (auto& c : characters)
    if (ViewItemDisplay* d = DisplayOf(c.Get())) d->Show();
  // Gives the characters 1 s to appear before the first text; with no characters it comes without
  // that wait.
  const float wait = characters.empty() ? 0.0f : 1.0f;
  if (texts.empty()) {
    // With no texts the button is shown straight away, and a tap on it leads through ShowItem to
    // Stop, which ends the scene.
    if (ViewItemDisplay* d = NextBtnDisplay(); d && !d->isShowing()) d->Show();
    return;
  }
  MyPlaySound::Play("daojuchuxian");
  CallLater("ShowNextText", wait);
}

void PlotDialogueDisplayCreater::ShowNextText() {
  const double now = Clock::Time();
  // The first call, made by Play through a timer, passes the same check as a tap.
  if (now < lastClickTime + 1) return;
  MyPlaySound::Play("dianji");
  lastClickTime = now;
  if (HideItem(index - 1)) {
    // Moves the block 1 s ahead to cover the wait for the next text. A tap at 10 hides the current
    // text, the next one appears at 11, and taps before 12 are dropped. With nothing to hide, the
    // block ends at 11.
    lastClickTime = now + 1;
    CallLater("ShowItem", 1);
  } else {
    ShowItem();
  }
  if (ViewItemDisplay* d = NextBtnDisplay(); d && !d->isShowing()) d->Show();
}

void PlotDialogueDisplayCreater::ShowItem() {
  // Past the last text the dialogue ends, so the tap after the final text closes the scene.
  if (index < 0 || index >= static_cast<int>(texts.size())) {
    Stop();
    return;
  }
  if (ViewItemDisplay* d = DisplayOf(texts[static_cast<size_t>(index)].Get())) d->Show();
  MyPlaySound::Play("chuxian");
  // Advanced after the text is shown, so that HideItem(index - 1) finds it on the next tap.
  ++index;
}

// True when a text was showing and has begun to hide, which tells ShowNextText to wait. Before the
// first text the index is -1 and the answer is false.
bool PlotDialogueDisplayCreater::HideItem(int itemIndex) {
  if (itemIndex < 0 || itemIndex >= static_cast<int>(texts.size())) return false;
  ViewItemDisplay* d = DisplayOf(texts[static_cast<size_t>(itemIndex)].Get());
  if (!d || !d->isShowing()) return false;
  d->Hide();
  return true;
}

void PlotDialogueDisplayCreater::Stop() {
  if (ViewItemDisplay* d = NextBtnDisplay()) d->Hide();
  // t adds up the time the parts need to leave. With texts, characters that leave and backgrounds,
  // HideChar runs at 0.5 s and Finish at 2 s; with peopleStay, Finish runs at 1 s; with no parts
  // at all the delay is 0.
  float t = 0;
  if (!texts.empty()) {
    for (auto& text : texts)
      if (ViewItemDisplay* d = DisplayOf(text.Get()); d && d->isShowing()) d->Hide();
    t = 0.5f;
  }
  if (!peopleStay && !characters.empty()) {
    CallLater("HideChar", t);
    t += 1;
  }
  if (!bgs.empty()) {
    // The backgrounds begin to hide now, not after the characters; their 0.5 s just delays Finish.
    for (auto& bg : bgs)
      if (ViewItemDisplay* d = DisplayOf(bg.Get())) d->Hide();
    t += 0.5f;
  }
  CallLater("Finish", t);
}

void PlotDialogueDisplayCreater::HideChar() {
  for (auto& c : characters)
    if (ViewItemDisplay* d = DisplayOf(c.Get())) d->Hide();
  if (!characters.empty()) MyPlaySound::Play("daojuchuxian");
}

void PlotDialogueDisplayCreater::Finish() {
  // Touches go through again before the listeners are told, so whatever they open is not covered
  // by this root.
  RootGroup(this)->blocksRaycasts = false;
  finMsg.SendMessage();
  finEvent.Invoke();
}

bool PlotDialogueDisplayCreater::StartWith(const std::string& name, const std::vector<std::string>& keys) {
  // Matches the key as written or all in lower case: "BG1" and "bg1" fit the key "BG", but "Bg1"
  // does not. One-letter keys take in every name with that first letter, so a child named "Title"
  // counts as a text.
  for (const std::string& key : keys)
    if (name.starts_with(key) || name.starts_with(Lower(key))) return true;
  return false;
}

void PlotDialogueDisplayCreater::EditorInit() {
  Transform* root = GetTransform();
  RootGroup(this);
  MyUGUI::ToFullScreen(root);
  if (!nextBtn) {
    UIRect* r = MethodExtensionForTransform::AddChildRect(root, "nextBtn");
    MyUGUI::ToFullScreen(r);
    r->GetObject()->AddComponent<Image>()->SetColor({1, 1, 1, 0});
    nextBtn = r->GetObject()->AddComponent<Button>();
  }
  // Last among the children, the full-screen button lies over the other parts and receives the
  // taps. This comes before the loop because it changes the child order.
  nextBtn->GetTransform()->SetAsLastSibling();
  // Cleared first so that a second run does not list the parts twice. Texts are later shown in
  // child order, so reordering the children reorders the dialogue.
  characters.clear();
  texts.clear();
  bgs.clear();
  for (int i = 0; i < root->ChildCount(); ++i) {
    Transform* child = root->GetChild(i);
    const std::string& name = child->Name();
    if (StartWith(name, kCharacterKeys))
      characters.emplace_back(child);
    else if (StartWith(name, kTextKeys))
      texts.emplace_back(child);
    else if (StartWith(name, kBackgroundKeys))
      bgs.emplace_back(child);
  }
  auto quiet = [](Transform* part, std::optional<DisplayAnimType> kind) {
    ViewItemDisplay* d = DisplayOf(part);
    d->SoundDelayTime = -1;
    if (kind) d->displayAnimType = *kind;
  };
  for (auto& c : characters) quiet(c.Get(), DisplayAnimType::Move);
  // Texts keep the animation type they already have; the other parts get a fixed one.
  for (auto& t : texts) quiet(t.Get(), std::nullopt);
  for (auto& bg : bgs) quiet(bg.Get(), DisplayAnimType::Fade);
  quiet(nextBtn->GetTransform(), DisplayAnimType::FadeFast);
}

void PlotDialogueDisplayCreater::Register() {
  using P = PlotDialogueDisplayCreater;
  TypeRegistry::Get()
      .ComponentType<P>("PlotDialogueDisplayCreater")
      .Field("peopleStay", &P::peopleStay)
      .Field("bgDisplay", &P::bgDisplay)
      .Field("finMsg", &P::finMsg)
      .Field("finEvent", &P::finEvent)
      .Field("characters", &P::characters)
      .Field("texts", &P::texts)
      .Field("bgs", &P::bgs)
      .Field("nextBtn", &P::nextBtn)
      .Field("index", &P::index)
      .Field("lastClickTime", &P::lastClickTime)
      .Method("Play", &P::Play)
      .Method("ShowNextText", &P::ShowNextText)
      .Method("ShowItem", &P::ShowItem)
      .Method("HideItem", &P::HideItem)
      .Method("Stop", &P::Stop)
      .Method("HideChar", &P::HideChar)
      .Method("Finish", &P::Finish)
      .Method("ShowBG", &P::ShowBG)
      .Method("EditorInit", &P::EditorInit);
}
