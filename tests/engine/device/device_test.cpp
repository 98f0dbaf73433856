/*
 * Checks the device services: quitting, opening addresses, sharing, package id, language and
 * country, and files in the data folder. Quit, OpenURL and ShareImage leave a record and a log
 * line that the tests read back, so the test program runs on after them. The language tests use
 * plain TEST because they need no engine: they pass locale names in directly or set the
 * environment themselves. The file tests work on real files under the harness's folders.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "DeviceTestSupport.h"
#include "engine/device/DataFiles.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceSettings.h"
#include "engine/device/ShareSheet.h"
#include "engine/store/AppFolders.h"
#include "engine/store/KeyValueStore.h"

using namespace engine;
using namespace devicetest;

namespace {

// Quits from inside a frame, as the exit dialog does.
class Quitter : public Component {
 public:
  bool quitNow = false;
  void OnFrame() override {
    if (!quitNow) return;
    // Cleared first so that the frames run after the quit do not ask for it again.
    quitNow = false;
    // Set just before quitting and not saved here, so finding it on disk proves that Quit saves
    // the store.
    KeyValueStore::SetInt("Coin", 42);
    Device::Quit();
  }
};

using DeviceFacilitiesTest = DeviceTest;

TEST_F(DeviceFacilitiesTest, QuitIsRecordedWithTheStoreSavedAndTheTestGoesOn) {
  auto& r = TypeRegistry::Get();
  // The registry outlives a single harness, so the type is registered only the first time through.
  if (r.FirstTime("tests.device.quit")) r.ComponentType<Quitter>("Quitter");
  auto* q = SceneObject::Create("Q")->AddComponent<Quitter>();
  h->Frames(2);
  EXPECT_FALSE(Device::QuitRequested());
  q->quitNow = true;
  h->Frame();
  EXPECT_TRUE(Device::QuitRequested());
  EXPECT_TRUE(h->Logs().Contains("Quit requested"));
  // The file is parsed into a separate map, so the check sees what reached the disk and not the
  // values in memory.
  std::map<std::string, KeyValueStore::Value, std::less<>> stored;
  auto text = DataFiles::ReadAll(KeyValueStore::FilePath());
  ASSERT_TRUE(text);
  ASSERT_TRUE(KeyValueStore::Parse(*text, stored));
  EXPECT_EQ(std::get<int>(stored.at("Coin")), 42);
  h->Frames(2);
  // Two frames before the quit, one with it and two after: the clock runs on as if nothing had
  // happened.
  EXPECT_EQ(Clock::FrameCount(), 5u);
}

TEST_F(DeviceFacilitiesTest, OpenUrlIsLoggedAndRecorded) {
  Device::OpenURL("https://store.example/details?id=com.studio.app1");
  // A market address is recorded like the other one, though the log says that only http and https
  // are opened.
  Device::OpenURL("market://search?q=pub%3AStudio&c=apps");
  EXPECT_EQ(Device::OpenedURLs(), (std::vector<std::string>{"https://store.example/details?id=com.studio.app1",
                                                            "market://search?q=pub%3AStudio&c=apps"}));
  EXPECT_TRUE(h->Logs().Contains("Open URL: market://search?q=pub%3AStudio&c=apps"));
  EXPECT_TRUE(h->Logs().Contains("only http and https addresses are opened"));
}

TEST_F(DeviceFacilitiesTest, ShareRequestsAreRecordedAndLogged) {
  std::string file = AppFolders::TemporaryCache() + "/shared img.png";
  ASSERT_TRUE(DataFiles::WriteAll(file, "png bytes"));
  ShareSheet::ShareImage(file, "Thanks for playing", "Enjoy Game!");
  // The request is recorded even though the file does not exist; only the log tells the
  // difference.
  ShareSheet::ShareImage(AppFolders::TemporaryCache() + "/missing.png", "s", "t");
  ASSERT_EQ(ShareSheet::Requests().size(), 2u);
  EXPECT_EQ(ShareSheet::Requests()[0].file, file);
  EXPECT_EQ(ShareSheet::Requests()[0].subject, "Thanks for playing");
  EXPECT_EQ(ShareSheet::Requests()[0].text, "Enjoy Game!");
  EXPECT_TRUE(h->Logs().Contains("Share sheet: " + file + " subject \"Thanks for playing\" text \"Enjoy Game!\""));
  EXPECT_TRUE(h->Logs().Contains("Share sheet: no file"));
}

TEST_F(DeviceFacilitiesTest, PackageIdIsASetting) {
  EXPECT_EQ(Device::PackageId(), "com.playbox.game");
  // Changed after start-up, so PackageId has to read the setting at each call and not keep an old
  // copy.
  DeviceSettings::Get().packageId = "com.example.kids";
  EXPECT_EQ(Device::PackageId(), "com.example.kids");
}

TEST(DeviceLanguage, LocalesMapToTheEnginesLanguageNames) {
  // Encoding and modifier suffixes are ignored and case does not matter, as DE_de shows. For
  // Chinese the script or region picks the variant, with plain zh taken as simplified. C, POSIX
  // and the empty name count as English, an unknown language as Unknown.
  struct Case {
    const char* locale;
    const char* language;
  } cases[] = {
      {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_SG", "ChineseSimplified"}, {"zh", "ChineseSimplified"},
      {"zh-Hans-CN", "ChineseSimplified"},  {"zh_TW.UTF-8", "ChineseTraditional"}, {"zh_HK", "ChineseTraditional"},
      {"zh-Hant", "ChineseTraditional"},    {"en_US.UTF-8", "English"},          {"en_GB@euro", "English"},
      {"C", "English"},                     {"POSIX", "English"},                {"", "English"},
      {"C.UTF-8", "English"},               {"ja_JP.eucJP", "Japanese"},         {"ko_KR", "Korean"},
      {"pt_BR", "Portuguese"},              {"nb_NO", "Norwegian"},              {"sr_RS@latin", "SerboCroatian"},
      {"DE_de", "German"},                  {"xx_YY", "Unknown"},
  };
  for (auto& c : cases) EXPECT_EQ(Device::LanguageOfLocale(c.locale), c.language) << c.locale;
}

// The desktop stand-in answers the plug-in's country from the locale.
TEST(DeviceLanguage, LocalesGiveTheirCountry) {
  // A region decides if there is one, even against the script: zh-Hant-HK gives HK, while zh-Hant
  // alone gives TW. Names without a usable country, such as de or the numeric region in es_419,
  // fall back to US.
  struct Case {
    const char* locale;
    const char* country;
  } cases[] = {
      {"zh_CN.UTF-8", "CN"}, {"zh", "CN"},       {"zh-Hans", "CN"},   {"zh-Hant", "TW"},   {"zh_TW.Big5", "TW"},
      {"zh-Hant-HK", "HK"},  {"en_US.UTF-8", "US"}, {"en_GB@euro", "GB"}, {"fr_FR", "FR"},   {"de", "US"},
      {"es_419", "US"},      {"C", "US"},        {"POSIX", "US"},     {"", "US"},          {"C.UTF-8", "US"},
  };
  for (auto& c : cases) EXPECT_EQ(Device::CountryOfLocale(c.locale), c.country) << c.locale;
}

TEST(DeviceLanguage, SystemLanguageReadsTheEnvironmentInOrder) {
  // An empty optional means the variable was not set, which must be kept apart from one set to
  // empty text when it is put back.
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  } saved[] = {{"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", {}}};
  for (auto& s : saved)
    if (const char* v = std::getenv(s.name)) s.value = v;
  ::unsetenv("LC_ALL");
  ::setenv("LC_MESSAGES", "", 1);
  ::setenv("LANG", "zh_CN.UTF-8", 1);
  // LC_MESSAGES is set but empty, so it is passed over and LANG decides. Once LC_ALL is set below,
  // it wins over LANG.
  EXPECT_EQ(Device::SystemLanguage(), "ChineseSimplified");
  EXPECT_EQ(Device::SystemCountry(), "CN");
  ::setenv("LC_ALL", "fr_FR.UTF-8", 1);
  EXPECT_EQ(Device::SystemLanguage(), "French");
  EXPECT_EQ(Device::SystemCountry(), "FR");
  // The checks above are EXPECTs, which do not leave the test on failure, so this always gets to
  // restore the environment.
  for (auto& s : saved) {
    if (s.value) ::setenv(s.name, s.value->c_str(), 1);
    else ::unsetenv(s.name);
  }
}

TEST_F(DeviceFacilitiesTest, DataFolderFiles) {
  std::string root = AppFolders::PersistentData() + "/Download/Image";
  // A folder that does not exist lists as empty rather than failing.
  EXPECT_FALSE(DataFiles::FolderExists(root));
  EXPECT_TRUE(DataFiles::ListFiles(root).empty());
  EXPECT_TRUE(DataFiles::WriteAll(root + "/x.png", "first"));
  EXPECT_TRUE(DataFiles::WriteAll(root + "/x.png", "2nd"));
  EXPECT_TRUE(DataFiles::WriteAll(root + "/x.png.meta", ""));
  // Creates the missing folders on the way. The length is given because the text starts with a
  // zero byte, which would otherwise end it at once.
  EXPECT_TRUE(DataFiles::WriteAll(root + "/sub/deeper/y", std::string("\0\xff", 2)));
  // The second write is shorter than the first, so remains of "first" would show here.
  EXPECT_EQ(DataFiles::ReadAll(root + "/x.png"), "2nd");
  EXPECT_EQ(DataFiles::ReadAll(root + "/sub/deeper/y"), std::string("\0\xff", 2));
  EXPECT_TRUE(DataFiles::Exists(root + "/x.png"));
  // Exists is about files only; folders have their own check.
  EXPECT_FALSE(DataFiles::Exists(root + "/sub"));
  EXPECT_TRUE(DataFiles::FolderExists(root + "/sub"));
  // The listing goes down into subfolders, gives full paths in sorted order and leaves out the
  // folders themselves.
  EXPECT_EQ(DataFiles::ListFiles(root),
            (std::vector<std::string>{root + "/sub/deeper/y", root + "/x.png", root + "/x.png.meta"}));
  // Atomic writes leave no temporary files behind.
  EXPECT_EQ(DataFiles::ListFiles(root).size(), 3u);

  EXPECT_TRUE(DataFiles::Delete(root + "/x.png"));
  // Nothing is left to delete, which is reported as false.
  EXPECT_FALSE(DataFiles::Delete(root + "/x.png"));
  EXPECT_FALSE(DataFiles::ReadAll(root + "/x.png"));
  EXPECT_TRUE(DataFiles::CreateFolders(root + "/empty/a"));
  EXPECT_TRUE(DataFiles::FolderExists(root + "/empty/a"));
  // Only y and x.png.meta remain; the new empty folders add nothing to the list.
  EXPECT_EQ(DataFiles::ListFiles(root).size(), 2u);
  // A file where a folder should go.
  EXPECT_FALSE(DataFiles::WriteAll(root + "/x.png.meta/z", "z"));
}

}  // namespace
