#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/DesktopPlugin.h"
#include "engine/host/desktop/LayoutCheck.h"
#include "engine/object/Find.h"
#include "engine/render/Screen.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "src/core/MyAppLanguage.h"
#include "src/core/MyLocalizationGOItem.h"
#include "src/core/MyLocalizationTextItem.h"
#include "src/core/presentation/effects/WordFlowEffectManager.h"
#include "tests/play/PlaySupport.h"
#include "tests/play/SceneManifest.h"
#include "tests/play/WordsSupport.h"

// The language as a parent meets it: the first start speaks the system's language (the overseas
// editions their own), the language panel on Start switches every word the child sees by taps, on
// Start and in every scene after it, the loader's words during the restart included; frames of each
// stop are saved as language-*.png.
namespace {

using namespace play;

// The scenes a child goes through after Start are the stops of tools/scenegen/scenes.json
// (play::LanguageRoute): a scene joins once its words are in both languages. The praise words are
// checked in this one, the room that makes them.
constexpr const char* kPraiseRoom = "练歌";

// What a parent opens on Start, and how it closes: a tap, or the back key where no tap opens it.
struct View {
  const char* name;
  const char* open;
  const char* close;
};
const View kStartViews[] = {
    {"the language panel", "ShellButtons/MyLanguageSelectPack/LanguageBtn",
     "ShellButtons/MyLanguageSelectPack/LanguageView/Close"},
    {"the service panel", "Canvas/Detail/group_1_Fade/ServiceBtn", "PrivacyCanvas/CustomerServiceCtrl/content/Close"},
    {"the exit dialog", "", "Canvas_Start_Honor/ExitWithRecommendedGame/Panel/Back"},
};

// Texts that keep their words in every language, by path.
const char* const kOwnWords[] = {
    "ShellButtons/MyLanguageSelectPack/LanguageView/Chinese/Label",  // each language's own name
    "ShellButtons/MyLanguageSelectPack/LanguageView/English/Label",
};

const char* Name(MyAppLanguageType l) { return l == MyAppLanguageType::Chinese ? "Chinese" : "English"; }
const char* Short(MyAppLanguageType l) { return l == MyAppLanguageType::Chinese ? "zh" : "en"; }

// The system's locale for the span of one first start; the machine's own is put back afterwards.
class SystemLocale {
 public:
  explicit SystemLocale(const char* locale) {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* v = std::getenv(var);
      saved_.push_back({var, v ? std::optional<std::string>(v) : std::nullopt});
    }
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", locale, 1);
  }
  ~SystemLocale() {
    for (auto& [var, value] : saved_)
      if (value) ::setenv(var, value->c_str(), 1);
      else ::unsetenv(var);
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

bool IsOrUnder(SceneObject* o, SceneObject* of) {
  for (; o; o = o->Parent())
    if (o == of) return true;
  return false;
}

// Every word a child sees now is in the language: each localized text shows its value (and size),
// each localized pair shows its side, and no other text on the screen holds the other language.
// Answers how many localized texts were seen.
int ExpectWords(MyAppLanguageType language, const std::string& where) {
  SCOPED_TRACE(where + " in " + Name(language));
  const bool chinese = language == MyAppLanguageType::Chinese;
  int seen = 0;
  for (MyLocalizationTextItem* item : FindComponents<MyLocalizationTextItem>(true)) {
    if (!item->GetObject()->ActiveInHierarchy() || !item->Enabled()) continue;
    auto* text = item->GetObject()->GetComponent<Text>();
    if (!text) {
      ADD_FAILURE() << ObjectPath(item->GetObject()) << " has no text";
      continue;
    }
    EXPECT_EQ(text->GetText(), chinese ? item->chineseValue : item->englishValue) << ObjectPath(item->GetObject());
    const int size = chinese ? item->chineseFontSize : item->englishFontSize;
    if (size > 0) {
      EXPECT_EQ(text->fontSize, size) << ObjectPath(item->GetObject());
    }
    ++seen;
  }
  std::vector<SceneObject*> sides;
  for (MyLocalizationGOItem* pair : FindComponents<MyLocalizationGOItem>(true)) {
    if (!pair->GetObject()->ActiveInHierarchy() || !pair->Enabled()) continue;
    SceneObject* shown = chinese ? pair->chineseGO.Get() : pair->englishGO.Get();
    SceneObject* hidden = chinese ? pair->englishGO.Get() : pair->chineseGO.Get();
    if (!shown || !hidden) {
      ADD_FAILURE() << ObjectPath(pair->GetObject()) << " lacks one language's object";
      continue;
    }
    EXPECT_TRUE(shown->ActiveSelf()) << ObjectPath(shown);
    EXPECT_FALSE(hidden->ActiveSelf()) << ObjectPath(hidden);
    sides.push_back(shown);
  }
  for (Text* text : FindComponents<Text>()) {
    SceneObject* o = text->GetObject();
    const std::string path = ObjectPath(o);
    if (std::find(std::begin(kOwnWords), std::end(kOwnWords), path) != std::end(kOwnWords)) continue;
    const std::string& s = text->GetText();
    const bool other = chinese ? HasEnglish(s) : HasChinese(s);
    const bool onSide = std::any_of(sides.begin(), sides.end(), [&](SceneObject* side) { return IsOrUnder(o, side); });
    EXPECT_FALSE(other) << path << " shows \"" << s << "\"" << (onSide ? " on its language's side" : "");
  }
  return seen;
}

// No text of the screen runs past its box or the screen or over another.
void ExpectTextsFit(const std::string& where) {
  SCOPED_TRACE(where);
  for (const LayoutFinding& f : CheckLayout())
    EXPECT_TRUE(f.kind != LayoutKind::kTextPastBox && f.kind != LayoutKind::kTextPastScreen &&
                f.kind != LayoutKind::kTextOverText)
        << FormatFinding(f);
}

class Language : public ::testing::Test {
 protected:
  // A first start of the edition on a system in the locale, up to its consent.
  void FirstStart(const char* locale, const std::string& edition) {
    SystemLocale system(locale);
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadSceneText("Start", StartSceneOf(edition)));
    h.Seconds(1);
  }
  bool ToScene(const std::string& name) {
    return FramesUntil(h, [&] { return Scenes::ActiveSceneName() == name && !Loading(); }, 30);
  }
  // The parent's taps: the language button, then the language's own button.
  void Choose(MyAppLanguageType language) {
    SCOPED_TRACE(std::string("choosing ") + Name(language));
    ASSERT_TRUE(h.Tap("ShellButtons/MyLanguageSelectPack/LanguageBtn"));
    h.Frames(2);
    ASSERT_TRUE(h.Tap(std::string("ShellButtons/MyLanguageSelectPack/LanguageView/") + Name(language)));
    // The restart runs through the loader, whose words follow at once.
    ASSERT_TRUE(FramesUntil(
        h, [] { return Loader() && Loader()->LoadingScreen && Loader()->LoadingScreen->ActiveInHierarchy(); }, 3));
    h.Frames(2);
    EXPECT_GT(ExpectWords(language, "the restart"), 0);
    ASSERT_TRUE(ToScene("Start"));
    h.Seconds(1.5);
    EXPECT_EQ(KeyValueStore::GetInt("MyAppLanguage", -1), static_cast<int>(language));
  }
  void Shot(const std::string& scene, MyAppLanguageType language) {
    h.SaveFrame("language-" + scene + "-" + Short(language) + "-" + std::to_string(Screen::Width()) + "x" +
                std::to_string(Screen::Height()) + ".png");
  }
  PlayHarness h;
};

}  // namespace

// The first start speaks the system's language; the overseas editions keep English when nothing is
// stored and then follow the country the plug-in reports.
TEST_F(Language, TheFirstStartSpeaksTheSystemsLanguageOrTheEditions) {
  struct Case {
    const char* locale;
    const char* edition;
    const char* country;  // the plug-in's answer
    MyAppLanguageType expected;
  };
  for (Case c : {Case{"zh_CN.UTF-8", "Honor", "US", MyAppLanguageType::Chinese},
                 Case{"zh_TW.UTF-8", "Oppo", "US", MyAppLanguageType::Chinese},
                 Case{"en_US.UTF-8", "Honor", "CN", MyAppLanguageType::English},
                 Case{"fr_FR.UTF-8", "Vivo", "US", MyAppLanguageType::English},
                 Case{"zh_CN.UTF-8", "Google", "CN", MyAppLanguageType::English},
                 Case{"zh_CN.UTF-8", "HonorHaiWai", "US", MyAppLanguageType::English},
                 Case{"en_US.UTF-8", "HonorHaiWai", "CN", MyAppLanguageType::Chinese}}) {
    SCOPED_TRACE(std::string(c.edition) + " on " + c.locale + ", country " + c.country);
    h.Restart();
    KeyValueStore::DeleteAll();
    DesktopPlugin::Get().settings.country = c.country;
    FirstStart(c.locale, c.edition);
    EXPECT_EQ(KeyValueStore::GetInt("MyAppLanguage", -1), static_cast<int>(c.expected));
    EXPECT_GT(ExpectWords(c.expected, "the first start"), 0);
    ExpectTextsFit("the first start");
    PassConsent(h);
    h.Seconds(2);
    EXPECT_GT(ExpectWords(c.expected, "Start"), 10);
  }
}

// Both ways: the panel's taps switch Start, the loader on the way back and again, the views a parent
// opens on Start, and every scene after Start; the frames of each stop are saved and no text leaves
// its box.
TEST_F(Language, ThePanelSwitchesEveryWordOnStartAndAfterIt) {
  const std::vector<ManifestScene> route = LanguageRoute("Start");
  ASSERT_FALSE(route.empty());
  for (MyAppLanguageType to : {MyAppLanguageType::English, MyAppLanguageType::Chinese}) {
    const MyAppLanguageType from =
        to == MyAppLanguageType::English ? MyAppLanguageType::Chinese : MyAppLanguageType::English;
    SCOPED_TRACE(std::string("to ") + Name(to));
    h.Restart();
    KeyValueStore::DeleteAll();
    FirstStart(from == MyAppLanguageType::Chinese ? "zh_CN.UTF-8" : "en_US.UTF-8", "Honor");
    PassConsent(h);
    h.Seconds(2);
    ExpectWords(from, "Start");

    // There and back, so the kept loader and dialogs switch after they first showed.
    Choose(to);
    Choose(from);
    Choose(to);
    ExpectWords(to, "Start");
    for (auto [w, hgt] : {std::pair{2340, 1080}, std::pair{1024, 768}, std::pair{1334, 750}}) {
      h.SetScreenSize(w, hgt);
      h.Frames(2);
      ExpectTextsFit("Start at " + std::to_string(w) + "x" + std::to_string(hgt));
      Shot("start", to);
    }
    for (const View& view : kStartViews) {
      SCOPED_TRACE(view.name);
      if (*view.open) ASSERT_TRUE(h.Tap(view.open));
      else h.KeyPress(KeyCode::Escape);
      h.Seconds(1);
      EXPECT_GT(ExpectWords(to, view.name), 0);
      ExpectTextsFit(view.name);
      ASSERT_TRUE(h.Tap(view.close));
      h.Seconds(1);
    }

    bool praised = false;
    for (const ManifestScene& stop : route) {
      SCOPED_TRACE(stop.name);
      if (!stop.choice.empty()) {
        ASSERT_TRUE(h.Tap(stop.choice));
        h.Seconds(2);
      }
      if (stop.stop == ManifestScene::Stop::Tap) ASSERT_TRUE(h.Tap(stop.tap));
      else MySceneLoader::LoadScene(stop.name);
      ASSERT_TRUE(ToScene(stop.name));
      h.Seconds(1.5);
      EXPECT_GT(ExpectWords(to, stop.name), 0);
      ExpectTextsFit(stop.name);
      Shot(stop.name, to);
      if (stop.name != kPraiseRoom) continue;
      // Praise words are copies of the room's templates, made while the child plays.
      ASSERT_NE(WordFlowEffectManager::Instance(), nullptr);
      const int before = ExpectWords(to, "the room");
      WordFlowEffectManager::Instance()->Test();
      WordFlowEffectManager::Instance()->ShowFail(WordFlowEffectManager::Instance()->GetTransform());
      h.Frames(2);
      EXPECT_EQ(ExpectWords(to, "the praise words"), before + 2);
      praised = true;
    }
    EXPECT_TRUE(praised) << "the route never reached " << kPraiseRoom;
  }
}

// In every edition a language a parent chose in the panel stands at every later start: over the country
// the overseas editions' plug-in reports again, over the system's language in the others; and the
// plug-in is told the chosen language. A store an earlier version wrote (a language, never marked
// chosen) still follows the country.
TEST_F(Language, AChosenLanguageStandsAcrossStartsInEveryEdition) {
  for (const char* edition : {"Google", "HonorHaiWai", "Honor", "Oppo", "Vivo", "Tencent", "All"}) {
    SCOPED_TRACE(edition);
    h.Restart();
    KeyValueStore::DeleteAll();
    DesktopPlugin::Get().settings.country = "US";
    FirstStart("en_US.UTF-8", edition);
    PassConsent(h);
    h.Seconds(2);
    if (Shown(h, "Canvas_Start_Honor_overseas/DHInterAD/Card")) {
      ASSERT_TRUE(h.Tap("Canvas_Start_Honor_overseas/DHInterAD/Card/Close"));
      h.Seconds(1);
    }
    ExpectWords(MyAppLanguageType::English, "the first start");
    Choose(MyAppLanguageType::Chinese);
    for (int start = 1; start <= 2; ++start) {
      SCOPED_TRACE("later start " + std::to_string(start));
      h.Restart();
      DesktopPlugin::Get().settings.country = "US";
      ASSERT_TRUE(Scenes::LoadBuildList());
      ASSERT_TRUE(h.LoadSceneText("Start", StartSceneOf(edition)));
      h.Seconds(2);
      EXPECT_EQ(KeyValueStore::GetInt("MyAppLanguage", -1), static_cast<int>(MyAppLanguageType::Chinese));
      EXPECT_GT(ExpectWords(MyAppLanguageType::Chinese, "a later start"), 10);
      EXPECT_EQ(DesktopPlugin::Get().CountCalls("ChangeLanguage_cn"), 1);
      EXPECT_EQ(DesktopPlugin::Get().CountCalls("ChangeLanguage_en"), 0);
    }
  }
  // An earlier version's store: Chinese stored, consent given, no choice marked.
  h.Restart();
  KeyValueStore::DeleteAll();
  KeyValueStore::SetInt("MyAppLanguage", 1);
  KeyValueStore::SetInt("Privacy consent", 1);
  DesktopPlugin::Get().settings.country = "US";
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadSceneText("Start", StartSceneOf("HonorHaiWai")));
  h.Seconds(2);
  EXPECT_EQ(KeyValueStore::GetInt("MyAppLanguage", -1), static_cast<int>(MyAppLanguageType::English));
}

// On the desktop the plug-in's country follows the system's locale when the settings name none, so a
// first start of the overseas Honor edition on a Chinese system is Chinese, its consent page included.
TEST_F(Language, TheDesktopsCountryFollowsTheSystemLocale) {
  for (auto [locale, expected] : {std::pair{"zh_CN.UTF-8", MyAppLanguageType::Chinese},
                                  std::pair{"en_GB.UTF-8", MyAppLanguageType::English}}) {
    SCOPED_TRACE(locale);
    SystemLocale system(locale);
    h.Restart();  // the stand-in reads its settings as the engine starts
    KeyValueStore::DeleteAll();
    FirstStart(locale, "HonorHaiWai");
    ASSERT_TRUE(Shown(h, "PrivacyCanvas/PrivacyPolicyView/Page/content"));
    EXPECT_EQ(KeyValueStore::GetInt("MyAppLanguage", -1), static_cast<int>(expected));
    EXPECT_GT(ExpectWords(expected, "the consent page"), 3);
    if (expected == MyAppLanguageType::Chinese) Shot("consent", expected);
  }
}
