// Level2's opening slide show on the shipped scene: every caption is typed in the language chosen,
// and never a letter of the other one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "src/core/MyAppLanguage.h"
#include "src/core/presentation/SlideProjector.h"
#include "tests/play/PlaySupport.h"
#include "tests/play/WordsSupport.h"

namespace {

using namespace play;

struct Case {
  MyAppLanguageType language;
  std::vector<std::string> captions;
};

TEST(Level2Slides, EveryCaptionIsTypedInTheChosenLanguageOnly) {
  for (const Case& c : {Case{MyAppLanguageType::English, {"Toys everywhere!", "Tidy up in one minute!", "Tidy up, win coins!"}},
                        Case{MyAppLanguageType::Chinese, {"小熊的玩具撒了一地！", "一分钟内收拾好吧！", "收拾好就有金币哦！"}}}) {
    const bool english = c.language == MyAppLanguageType::English;
    SCOPED_TRACE(english ? "English" : "Chinese");
    PlayHarness h;
    KeyValueStore::SetInt("MyAppLanguage", static_cast<int>(c.language));
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadScene("Level2")) << h.Logs().Dump();
    auto* show = h.FindAny("Canvas/Projector")->GetComponent<SlideProjector>();
    Text* caption = h.FindAny("Canvas/Projector/CaptionBar/Caption")->GetComponent<Text>();
    ASSERT_TRUE(show && caption);

    // The caption as it stood last on each slide, watched letter by letter until the show is over.
    std::vector<std::string> typed;
    std::string otherLanguage;
    const bool done = FramesUntil(h, [&] {
      const int slide = show->currentIndex;
      if (slide >= 0) {
        if (static_cast<int>(typed.size()) <= slide) typed.resize(static_cast<size_t>(slide) + 1);
        const std::string& now = caption->GetText();
        if (otherLanguage.empty() && (english ? HasChinese(now) : HasEnglish(now)))
          otherLanguage = "slide " + std::to_string(slide) + ": " + now;
        typed[static_cast<size_t>(slide)] = now;
      }
      return slide == static_cast<int>(c.captions.size()) - 1 && !show->HasPendingCall("PlayNext");
    }, 30);
    ASSERT_TRUE(done) << "the show never ended";
    EXPECT_EQ(otherLanguage, "") << "a caption in the other language";
    EXPECT_EQ(typed, c.captions);
    EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
  }
}

}  // namespace
