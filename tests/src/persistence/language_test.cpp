/*
 * Drives the language setting and the scene items that depend on it through a headless or a
 * drawing harness. The chosen language lives in the key-value store: the first read takes it from
 * the system locale and stores it, and later reads use the stored number. Setting a language only
 * changes that store; the items redraw when the language event is broadcast afterwards, or when a
 * scene is loaded. The locale is part of the process environment, so each test sets it before it
 * creates its harness.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/host/desktop/PlayHarness.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/store/KeyValueStore.h"
#include "engine/object/EventBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/MyAppLanguage.h"
#include "src/core/MyLanguageEvent.h"
#include "src/core/MyLocalizationTextItem.h"
#include "tests/src/persistence/PersistenceAssets.h"

namespace {

// LC_ALL outranks LC_MESSAGES, which outranks LANG, so the first two are removed to let LANG alone
// decide. The change outlives the harness and stays until the next call.
void SystemLocale(const char* locale) {
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  ::setenv("LANG", locale, 1);
}

std::string TextOf(Harness& h, const char* path) { return h.Find(path)->GetComponent<engine::Text>()->GetText(); }

// Compares red, green and blue but not alpha. The slack of 2 absorbs rounding: 0.7 * 255 is 178.5,
// which may end up as 178 or 179.
bool Close(Color32 drawn, Color want) {
  Color32 w = Color32::From(want);
  return std::abs(drawn.r - w.r) <= 2 && std::abs(drawn.g - w.g) <= 2 && std::abs(drawn.b - w.b) <= 2;
}

// Pixels of the frame that differ from white inside a band of rows: how much text is drawn there.
int InkInRows(const Texture& frame, int fromY, int toY) {
  // Only the red channel is looked at, and each pixel below 200 adds one. Faint edge pixels of
  // dark letters stay out of the count, and so would ink with a strong red. The row toY itself is
  // not counted.
  int n = 0;
  for (int y = fromY; y < toY; ++y)
    for (int x = 0; x < frame.Width(); ++x) n += frame.GetPixel32(x, y).r < 200;
  return n;
}

}  // namespace

TEST(MyAppLanguageFirstRun, FollowsTheSystemLanguageAndStoresIt) {
  struct Case {
    const char* locale;
    const char* systemName;
    MyAppLanguageType expected;
  };
  for (Case c : {Case{"zh_CN.UTF-8", "ChineseSimplified", MyAppLanguageType::Chinese},
                 Case{"zh_TW.UTF-8", "ChineseTraditional", MyAppLanguageType::Chinese},
                 Case{"fr_FR.UTF-8", "French", MyAppLanguageType::English},
                 Case{"C", "English", MyAppLanguageType::English}}) {
    SCOPED_TRACE(c.locale);
    SystemLocale(c.locale);
    Harness h;
    MyAppLanguage* language = MyAppLanguage::Instance();
    // Must come before Get, because the first Get is what writes the key.
    EXPECT_FALSE(language->HasKey());
    EXPECT_EQ(language->Get(), c.expected);
    EXPECT_TRUE(h.Logs().ContainsExact(std::string("MyLanguage system langu") + c.systemName)) << h.Logs().Dump();
    EXPECT_TRUE(language->HasKey());
    // The default of -5 matches neither language, so a missing key cannot pass as a stored one.
    EXPECT_EQ(KeyValueStore::GetInt("MyAppLanguage", -5), static_cast<int>(c.expected));
    EXPECT_EQ(language->myAppLanguageType, c.expected);
    // Once stored, the system language no longer counts, and any stored number is read back as is.
    SystemLocale(c.expected == MyAppLanguageType::Chinese ? "en_US.UTF-8" : "zh_CN.UTF-8");
    EXPECT_EQ(language->Get(), c.expected);
    // 7 is outside the two languages: Get hands it back unchanged, and IsChinese must still answer
    // false.
    KeyValueStore::SetInt("MyAppLanguage", 7);
    EXPECT_EQ(static_cast<int>(language->Get()), 7);
    EXPECT_FALSE(language->IsChinese());
  }
  // The rows fit a match on the letters "chi" that ignores case: "CHINA" has them, "ch" is one
  // letter short and "Czech" has no i after its ch.
  for (auto [name, chinese] : std::vector<std::pair<const char*, bool>>{
           {"Chinese", true}, {"chinese", true}, {"CHINA", true}, {"Chi", true}, {"ch", false}, {"Czech", false}, {"", false}})
    EXPECT_EQ(MyAppLanguage::FromSystemLanguage(name) == MyAppLanguageType::Chinese, chinese) << name;
}

// The scene starts in the stored language and a change re-renders every localized text, picture and
// object, as the child sees it.
TEST(LocalizedItems, LanguageChangeRedrawsTextsPicturesAndObjects) {
  // With nothing stored yet, this locale is what makes the scene come up in Chinese.
  SystemLocale("zh_CN.UTF-8");
  PlayHarness h(PersistenceAssets());
  ASSERT_TRUE(h.LoadScene("Words"));
  h.Frame();
  EXPECT_EQ(TextOf(h, "Canvas/Title"), "早上好");
  EXPECT_EQ(h.Find("Canvas/Title")->GetComponent<engine::Text>()->fontSize, 60);
  EXPECT_EQ(TextOf(h, "Canvas/Footer"), "点一点");
  EXPECT_EQ(h.Find("Canvas/Footer")->GetComponent<engine::Text>()->fontSize, 24);  // -1 keeps the size
  EXPECT_EQ(h.Find("Canvas/Sign")->GetComponent<engine::Image>()->GetSprite()->Name(), "sign_cn");
  // Find returns nothing for the banner that is not being shown, so the pair of checks proves that
  // exactly one of the two is up.
  EXPECT_TRUE(h.Find("Canvas/Banner/ChineseBanner"));
  EXPECT_FALSE(h.Find("Canvas/Banner/EnglishBanner"));
  Texture chinese(1, 1);
  ASSERT_TRUE(h.ReadFrame(chinese));
  h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-words-chinese.png");

  // Set alone redraws nothing, so the broadcast has to follow it; in the other order the items
  // would read the old language.
  MyAppLanguage::Instance()->Set(MyAppLanguageType::English);
  MyLanguageEvent::UpdateValue();
  h.Frame();
  EXPECT_EQ(TextOf(h, "Canvas/Title"), "Good morning");
  EXPECT_EQ(h.Find("Canvas/Title")->GetComponent<engine::Text>()->fontSize, 60);  // English keeps the size
  EXPECT_EQ(TextOf(h, "Canvas/Footer"), "Tap to play");
  EXPECT_EQ(h.Find("Canvas/Sign")->GetComponent<engine::Image>()->GetSprite()->Name(), "sign_en");
  EXPECT_TRUE(h.Find("Canvas/Banner/EnglishBanner"));
  EXPECT_FALSE(h.Find("Canvas/Banner/ChineseBanner"));
  // One line per listener: the title, the footer, the sign and the banner.
  EXPECT_EQ(h.Logs().Count(" Receive message: UpdateValue"), 4);
  Texture english(1, 1);
  ASSERT_TRUE(h.ReadFrame(english));
  h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-words-english.png");

  // What is drawn: the banner's colour, the sign's picture and the title's letters all changed.
  Vec2 banner = h.ScreenPointOf("Canvas/Banner");
  Vec2 sign = h.ScreenPointOf("Canvas/Sign");
  // Reads the pixel at an offset from a screen point; the same points serve both frames, so only
  // the drawing can differ.
  auto at = [](const Texture& t, Vec2 p, float dx, float dy) {
    return t.GetPixel32(static_cast<int>(p.x + dx), static_cast<int>(p.y + dy));
  };
  EXPECT_TRUE(Close(at(chinese, banner, 0, 0), Color(0.2f, 0.7f, 0.3f, 1)));
  EXPECT_TRUE(Close(at(english, banner, 0, 0), Color(0.9f, 0.2f, 0.2f, 1)));
  EXPECT_TRUE(Close(at(chinese, sign, 80, 80), Sprite::PlaceholderColor("sign_cn")));
  EXPECT_TRUE(Close(at(english, sign, 80, 80), Sprite::PlaceholderColor("sign_en")));
  Vec2 title = h.ScreenPointOf("Canvas/Title");
  // Both counts use the same 80 rows around the title, so they can be compared with each other.
  int inkChinese = InkInRows(chinese, static_cast<int>(title.y) - 40, static_cast<int>(title.y) + 40);
  int inkEnglish = InkInRows(english, static_cast<int>(title.y) - 40, static_cast<int>(title.y) + 40);
  EXPECT_GT(inkChinese, 100);
  EXPECT_GT(inkEnglish, 100);
  // The two checks above rule out an empty band; unequal counts then show that other letters were
  // drawn.
  EXPECT_NE(inkChinese, inkEnglish);

  // The restarted scene starts in the stored language.
  ASSERT_TRUE(h.LoadScene("Words"));
  h.Frame();
  // Nothing was broadcast since the reload, so the items must have read English from the store by
  // themselves.
  EXPECT_EQ(TextOf(h, "Canvas/Title"), "Good morning");
  EXPECT_EQ(h.Find("Canvas/Sign")->GetComponent<engine::Image>()->GetSprite()->Name(), "sign_en");
}

TEST(LocalizedItems, DisabledItemsOtherEventsAndUnknownLanguagesChangeNothing) {
  SystemLocale("en_GB.UTF-8");
  Harness h(PersistenceAssets());
  ASSERT_TRUE(h.LoadScene("Words"));
  h.Frame();
  ASSERT_EQ(TextOf(h, "Canvas/Title"), "Good morning");

  // A disabled item misses the broadcast and does not catch up when enabled again.
  auto* footer = h.Find("Canvas/Footer")->GetComponent<MyLocalizationTextItem>();
  // Disabled before the broadcast and enabled after it, so the footer keeps the English text while
  // the other three items turn Chinese.
  footer->SetEnabled(false);
  MyAppLanguage::Instance()->Set(MyAppLanguageType::Chinese);
  MyLanguageEvent::UpdateValue();
  footer->SetEnabled(true);
  h.Frame();
  EXPECT_EQ(TextOf(h, "Canvas/Title"), "早上好");
  EXPECT_EQ(TextOf(h, "Canvas/Footer"), "Tap to play");
  // Three lines instead of four, because the disabled footer never got the message.
  EXPECT_EQ(h.Logs().Count(" Receive message: UpdateValue"), 3);

  // Any other name reaches every item, which logs it and changes nothing.
  MyAppLanguage::Instance()->Set(MyAppLanguageType::English);
  // English is already stored while the title still shows Chinese, so an item that redrew on any
  // event name would give itself away here. The footer listens again, hence four log lines.
  MyLanguageEvent::Trigger("Other");
  EXPECT_EQ(h.Logs().Count(" Receive message: Other"), 4);
  EXPECT_EQ(TextOf(h, "Canvas/Title"), "早上好");
  // The event object is shared and keeps the name of the last trigger.
  EXPECT_EQ(MyLanguageEvent::e().EventName, "Other");

  // A stored value that is no language leaves every item as it is.
  KeyValueStore::SetInt("MyAppLanguage", 3);
  // The right event name arrives, but 3 matches neither language, so the Chinese text, picture and
  // banner stay.
  MyLanguageEvent::UpdateValue();
  EXPECT_EQ(TextOf(h, "Canvas/Title"), "早上好");
  EXPECT_EQ(h.Find("Canvas/Sign")->GetComponent<engine::Image>()->GetSprite()->Name(), "sign_cn");
  EXPECT_TRUE(h.Find("Canvas/Banner/ChineseBanner"));

  // Destroyed items stop listening.
  DestroyNow(h.Find("Canvas"));
  // Destroying the canvas takes all the items with it; a listener left behind would be called on a
  // destroyed object by the next broadcast.
  EXPECT_EQ(EventBus::ListenerCount<MyLanguageEvent>(), 0u);
}
