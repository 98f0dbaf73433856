#include <gtest/gtest.h>

#include <algorithm>

#include "engine/store/KeyValueStore.h"
#include "src/core/MyLocalizationTextItem.h"
#include "src/scenes/pethouse/BedRoomPetItemCtrl.h"
#include "src/scenes/pethouse/MusicGame.h"
#include "src/scenes/pethouse/XiangFaKuangCtrl.h"
#include "tests/play/PetHousePlay.h"

// The pet house reached as a child reaches it: from "Start" through the map's door, the pet chosen
// once on the house map, a room button, and the bedroom with the chosen pet.
namespace {

using namespace play;

constexpr const char* kSelect = "Canvas/PetSelect/Panel/";
const char* const kDisplays[] = {"Canvas/Pets/Dog0", "Canvas/Pets/Dog1", "Canvas/Pets/Cat"};

void FollowLoadTo(PlayHarness& h, const std::string& scene) {
  ASSERT_TRUE(FramesUntil(h, [] { return Loading(); }, 5)) << "no load towards " << scene;
  ASSERT_TRUE(FramesUntil(h, [] { return !Loading(); }, 60));
  ASSERT_EQ(Scenes::ActiveSceneName(), scene);
  h.Seconds(1.2);
}

// Which of the house map's pet displays show.
std::vector<bool> DisplaysShown(PlayHarness& h) {
  std::vector<bool> out;
  for (const char* d : kDisplays) out.push_back(Shown(h, d));
  return out;
}

void OpenHouseMap(PlayHarness& h) {
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadScene("PetHouse"));
  h.Seconds(1.5);
}

}  // namespace

TEST(PetHouseRoad, FromStartThroughTheDoorThePetChosenOnceThenTheBedroom) {
  PlayHarness h;
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadScene("Start"));
  h.Seconds(1);
  PassConsent(h);
  h.Seconds(2);
  ASSERT_TRUE(h.Tap("Canvas/StartBtn"));
  FollowLoadTo(h, "Map");
  ASSERT_TRUE(h.Tap("PetHouseDoor/Door"));
  FollowLoadTo(h, "PetHouse");

  // First visit: no pet, no re-open button; the choice opens without a close button.
  EXPECT_FALSE(KeyValueStore::HasKey("PetIndexKey"));
  EXPECT_FALSE(Shown(h, "Canvas/Pets"));
  EXPECT_FALSE(Shown(h, "Canvas/ChangePetBtn"));
  EXPECT_TRUE(DisplayShowing(h, "Canvas/PetSelect"));
  EXPECT_FALSE(Shown(h, std::string(kSelect) + "CloseBtn"));

  // The third pet: the buttons go, the cat's sound plays, and 1.5 s later the choice is stored.
  ASSERT_TRUE(h.Tap(std::string(kSelect) + "Pet2Btn"));
  EXPECT_EQ(Count("4按钮猫"), 1);
  EXPECT_EQ(Count("3小狗叫"), 0);
  for (const char* b : {"Pet0Btn", "Pet1Btn", "Pet2Btn"}) EXPECT_FALSE(Shown(h, std::string(kSelect) + b)) << b;
  h.Seconds(1.4);
  EXPECT_FALSE(KeyValueStore::HasKey("PetIndexKey"));
  h.Seconds(0.15);
  EXPECT_EQ(KeyValueStore::GetInt("PetIndexKey"), 2);
  EXPECT_EQ(DisplaysShown(h), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(Shown(h, "Canvas/ChangePetBtn"));
  EXPECT_FALSE(DisplayShowing(h, "Canvas/PetSelect"));

  // The choice again, now with a close button; closed without choosing, the cat stays.
  h.Seconds(2);
  ASSERT_TRUE(h.Tap("Canvas/ChangePetBtn"));
  h.Seconds(0.5);
  EXPECT_TRUE(DisplayShowing(h, "Canvas/PetSelect"));
  EXPECT_TRUE(Shown(h, std::string(kSelect) + "CloseBtn"));
  EXPECT_TRUE(Shown(h, std::string(kSelect) + "Pet0Btn"));
  ASSERT_TRUE(h.Tap(std::string(kSelect) + "CloseBtn"));
  h.Seconds(0.5);
  EXPECT_FALSE(DisplayShowing(h, "Canvas/PetSelect"));
  EXPECT_EQ(KeyValueStore::GetInt("PetIndexKey"), 2);

  // Two presses on the bedroom's button within 10 s: one load.
  ASSERT_TRUE(h.Tap("Canvas/Rooms/BedroomBtn"));
  h.Seconds(0.2);
  h.Tap(PointOf(h.Find("Canvas/Rooms/BedroomBtn")));
  int loads = 0;
  bool wasLoading = false;
  FramesUntil(h, [&] {
    if (Loading() && !wasLoading) ++loads;
    wasLoading = Loading();
    return false;
  }, 15);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(Scenes::ActiveSceneName(), "卧室");

  // The bedroom shows the cat only, in its bed and in the portrait.
  for (const char* pet : {"Dog0", "Dog1"}) EXPECT_FALSE(Shown(h, std::string(kRoom) + "Pets/" + pet)) << pet;
  EXPECT_TRUE(Shown(h, std::string(kRoom) + "Pets/Cat"));
  EXPECT_EQ(BedRoomGameManager::Instance()->petItemCtrl->Name(), "Cat");
  EXPECT_TRUE(Shown(h, std::string(kRoom) + "Portrait/Photo2"));
  EXPECT_FALSE(Shown(h, std::string(kRoom) + "Portrait/Photo0"));
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

TEST(PetHouseMap, EachPetButtonPlaysItsKindOfSoundAndShowsThatPet) {
  struct Case {
    int button;
    const char* sound;
    std::vector<bool> shown;
  };
  for (const Case& c : {Case{0, "3小狗叫", {true, false, false}}, Case{1, "3小狗叫", {false, true, false}},
                        Case{2, "4按钮猫", {false, false, true}}}) {
    SCOPED_TRACE(c.button);
    PlayHarness h;
    OpenHouseMap(h);
    ASSERT_TRUE(h.Tap(std::string(kSelect) + "Pet" + std::to_string(c.button) + "Btn"));
    EXPECT_EQ(Count(c.sound), 1);
    h.Seconds(1.6);
    EXPECT_EQ(KeyValueStore::GetInt("PetIndexKey"), c.button);
    EXPECT_EQ(DisplaysShown(h), c.shown);
  }
}

TEST(PetHouseMap, TheBackButtonLeadsToTheMap) {
  PlayHarness h;
  KeyValueStore::SetInt("PetIndexKey", 1);
  OpenHouseMap(h);
  EXPECT_FALSE(DisplayShowing(h, "Canvas/PetSelect"));  // a pet was chosen before
  EXPECT_EQ(DisplaysShown(h), (std::vector<bool>{false, true, false}));
  ASSERT_TRUE(h.Tap("Canvas/BackBtn"));
  FollowLoadTo(h, "Map");
}

// A store holding a pet index past the scenes' lists (another build, a hand-edited file): each list
// says so once and shows no pet; the rooms and their games still play.
TEST(PetHouseErrors, AStoredPetPastTheListsShowsNoPet) {
  PlayHarness h;
  KeyValueStore::SetInt("PetIndexKey", 7);
  OpenHouseMap(h);
  EXPECT_EQ(h.Logs().Count("MapManager2: no pet 7 among 3"), 1);
  EXPECT_EQ(DisplaysShown(h), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(Shown(h, "Canvas/ChangePetBtn"));

  ASSERT_TRUE(h.LoadScene("卧室"));
  h.Seconds(1.5);
  EXPECT_EQ(h.Logs().Count("BedRoomGameManager: no pet 7 among 3"), 1);
  EXPECT_EQ(h.Logs().Count("PetTotalCtrl on Portrait: no pet 7 among 3"), 1);
  EXPECT_FALSE(BedRoomGameManager::Instance()->petItemCtrl);
  for (const char* pet : {"Dog0", "Dog1", "Cat"}) EXPECT_FALSE(Shown(h, std::string(kRoom) + "Pets/" + pet)) << pet;
  StartGame(h, "MusicBtn");
  auto* game = h.Find(std::string(kRoom) + "MusicGame")->GetComponent<MusicGame>();
  h.Seconds(20);  // notes, the frozen first window, a disturbance with no pet to disturb
  EXPECT_TRUE(game->isPlaying);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// A bubble set up with fewer places than offers: the offer without a slot is skipped with one line.
TEST(PetHouseErrors, ABubbleWithOneSlotForTwoOffers) {
  PlayHarness h;
  OpenBedroom(h, 0);
  auto* bubble = XiangFaKuangCtrl::Instance();
  bubble->showSlots.resize(1);
  bubble->showCount = 2;
  bubble->ChangeShowNames({"PetHouse", "卧室"});
  bubble->Play();
  EXPECT_EQ(h.Logs().Count("XiangFaKuangCtrl: no slot 1"), 1);
  h.Seconds(0.5);
  const bool home = DisplayShowing(h, "Canvas/XiangFaKuang/HouseOffer");
  const bool bedroom = DisplayShowing(h, "Canvas/XiangFaKuang/BedroomOffer");
  EXPECT_NE(home, bedroom);
  EXPECT_EQ(Count("8通关"), 1);

  // An empty list maps every name to entry 0, which it does not have either.
  bubble->sceneNames.clear();
  bubble->showCount = 1;
  bubble->Init();
  bubble->Play();
  EXPECT_EQ(h.Logs().Count("XiangFaKuangCtrl: no button and scene for room entry 0"), 1);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// The room chain over the shipped rooms: each bubble names its row of rooms, each of them maps to a
// button of its own that says which room it is, and the offers it plays load those rooms.
TEST(PetHouseRooms, EveryBubbleOffersItsRowOfRoomsAndLoadsTheOfferTapped) {
  struct Row {
    const char* scene;
    std::vector<std::string> offers;
  };
  const Row rows[] = {{"花园", {"浴室", "练歌"}},         {"浴室", {"换装", "卧室", "练歌", "厨房"}},
                      {"卧室", {"换装", "花园"}},         {"厨房", {"练歌", "花园"}},
                      {"练歌", {"照相", "厨房"}},         {"练歌2", {"照相", "厨房"}},
                      {"换装", {"练歌", "照相"}},         {"照相", {"换装", "厨房", "卧室"}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.scene);
    PlayHarness h;
    KeyValueStore::SetInt("PetIndexKey", 2);
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadScene(row.scene));
    h.Seconds(1.5);
    XiangFaKuangCtrl* bubble = XiangFaKuangCtrl::Instance();
    EXPECT_EQ(bubble->showNames, row.offers);
    ASSERT_EQ(bubble->showIndexArray.size(), row.offers.size());
    for (size_t k = 0; k < row.offers.size(); ++k) {
      const size_t j = static_cast<size_t>(bubble->showIndexArray[k]);
      ASSERT_LT(j, bubble->sceneNames.size());
      EXPECT_EQ(bubble->sceneNames[j], row.offers[k]) << "an offer with no button of its own";
      ASSERT_LT(j, bubble->btns.size());
      ASSERT_TRUE(bubble->btns[j]);
      Transform* label = bubble->btns[j]->GetTransform()->Find("Label");
      ASSERT_TRUE(label);
      // A room's Chinese name is its scene's name; the label shows it or its English.
      auto* words = label->GetObject()->GetComponent<MyLocalizationTextItem>();
      ASSERT_TRUE(words) << "the button of " << row.offers[k] << " has no words of its own";
      EXPECT_EQ(words->chineseValue, row.offers[k])
          << "the button of " << row.offers[k] << " reads " << words->chineseValue << " / " << words->englishValue;
    }

    // Played: as many offers as the bubble shows, all of the row, and the first one tapped loads it.
    bubble->Play();
    h.Seconds(0.6);
    std::vector<std::string> shown;
    Button* first = nullptr;
    for (size_t j = 0; j < bubble->btns.size(); ++j)
      if (bubble->btns[j] && bubble->btns[j]->GetObject()->GetComponent<ViewItemDisplay>()->isShowing()) {
        shown.push_back(bubble->sceneNames[j]);
        if (!first) first = bubble->btns[j].Get();
      }
    EXPECT_EQ(shown.size(), std::min<size_t>(static_cast<size_t>(bubble->showCount), row.offers.size()));
    for (const std::string& s : shown)
      EXPECT_NE(std::find(row.offers.begin(), row.offers.end(), s), row.offers.end()) << s << " is offered";
    ASSERT_TRUE(first);
    const std::string to = shown.front();
    h.Tap(PointOf(first->GetObject()));
    ASSERT_TRUE(FramesUntil(h, [] { return Loading(); }, 5));
    ASSERT_TRUE(FramesUntil(h, [] { return !Loading(); }, 60));
    EXPECT_EQ(Scenes::ActiveSceneName(), to);
    EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
  }
}

// The house map's sky on every screen the game serves: the sun in its corner stands clear of each
// cloud and of the roof's chimney (a part of the roof's picture: its columns 380 to 420 of 512 and
// rows 8 to 100 of 184 from the top), by a tenth of its size at least, its rays not touching them.
TEST(PetHouseMap, TheSunStandsClearOfTheCloudsAndTheChimney) {
  for (auto [w, hgt] : {std::pair{1334, 750}, std::pair{2340, 1080}, std::pair{1024, 768}, std::pair{2960, 1440}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    PlayHarness h;
    h.SetScreenSize(w, hgt);
    KeyValueStore::SetInt("PetIndexKey", 0);
    OpenHouseMap(h);
    const Rect sun = OnScreen(h.Find("Canvas/Sun"));
    EXPECT_TRUE(OnTheScreen(sun));
    const Rect around{sun.x - sun.width / 10, sun.y - sun.height / 10, sun.width * 1.2f, sun.height * 1.2f};
    for (const char* cloud : {"Canvas/Cloud0", "Canvas/Cloud1", "Canvas/Cloud2"})
      EXPECT_FALSE(around.Overlaps(OnScreen(h.Find(cloud)))) << cloud;
    const Rect roof = OnScreen(h.Find("Canvas/Roof"));
    const Rect chimney{roof.x + roof.width * 380 / 512, roof.y + roof.height * (1 - 100.0f / 184),
                       roof.width * 40 / 512, roof.height * 92 / 184};
    EXPECT_FALSE(around.Overlaps(chimney)) << "the chimney";
  }
}
