/*
 * Runs the game's widgets (ordered items, countdowns, a clock, coins, digit wheels, bars and a
 * report card) in scenes that are put together as JSON text by small helpers. References in that
 * text go by number, so the helpers hand out id ranges that must not overlap within one scene.
 * Load builds the scene, lets a frame pass so that components start, and clears the sounds played
 * so far. The tests then step to moments measured from a stored start time and compare what is
 * shown, played and reported.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/core/PlayerSaveDataEx.h"
#include "src/core/presentation/screens/ChengJiDanCtrl.h"
#include "src/core/presentation/widgets/ClockCtrl.h"
#include "src/core/presentation/widgets/CountDown.h"
#include "src/core/presentation/widgets/CountDown2.h"
#include "src/core/presentation/widgets/GoldCoinManager.h"
#include "src/core/presentation/widgets/ItemDisplayInOrder.h"
#include "src/core/presentation/widgets/ItemDisplayInOrderAuto.h"
#include "src/core/presentation/widgets/Scoreboard.h"
#include "src/core/presentation/widgets/ScoreboardHistogramGroup.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "tests/src/core/CoreScene.h"

namespace {

// n children named prefix0, prefix1, ... each with a canvas group, under an object of that name.
std::string Row(const std::string& name, int n, int firstId) {
  // The row takes firstId and its children the n ids after it: three children from 10 use 10 to
  // 13. Another object of the same scene must stay clear of that range.
  std::string s = R"({"id": )" + std::to_string(firstId) + R"(, "name": ")" + name + R"(", "rect": {}, "children": [)";
  for (int i = 0; i < n; ++i)
    s += std::string(i ? "," : "") + R"({"id": )" + std::to_string(firstId + 1 + i) + R"(, "name": ")" + name +
         std::to_string(i) + R"(", "rect": {"size": [80, 80]}, "components": [{"CanvasGroup": {}}]})";
  return s + "]}";
}

// A digit wheel: a strip of eleven digits (0 to 9 and 0 again) under the wheel object.
std::string Wheel(const std::string& name, int id) {
  // Uses two ids, id for the wheel and id + 1 for the strip that contentRect points to.
  std::string s = R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name +
                  R"(", "rect": {"size": [40, 55]}, "components": [{"ScoreboardItem": {"contentRect": {"ref": )" +
                  std::to_string(id + 1) + R"(}}}], "children": [{"id": )" + std::to_string(id + 1) +
                  R"(, "name": "Strip", "rect": {}, "children": [)";
  // Digit i lies 55 * i below the strip's origin, so raising the strip by 55 * d brings digit d
  // into view. The second 0 at the end lets a roll from 9 carry on in the same direction before
  // the strip starts over.
  for (int i = 0; i < 11; ++i)
    s += std::string(i ? "," : "") + R"({"name": ")" + std::to_string(i % 10) + R"(", "rect": {"position": [0, )" +
         std::to_string(-55 * i) + "]}}";
  return s + "]}]}";
}

std::string Board(const std::string& name, int id) {
  // Besides its own id the board uses id + 10 and id + 11 for the units, id + 20 and id + 21 for
  // the tens. A board at 60 therefore takes 60, 70, 71, 80 and 81.
  return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "rect": {},
     "components": [{"Scoreboard": {"scoreboardItem0": {"ref": )" + std::to_string(id + 10) +
         R"(}, "scoreboardItem1": {"ref": )" + std::to_string(id + 20) + R"(}}}],
     "children": [)" + Wheel("Units", id + 10) + "," + Wheel("Tens", id + 20) + "]}";
}

// The object must have a CanvasGroup, since the result of the lookup is used unchecked.
float AlphaOf(SceneObject* o) { return o->GetComponent<CanvasGroup>()->Alpha(); }

class WidgetsTest : public ::testing::Test {
 protected:
  void Load(const std::string& canvasChildren) {
    ASSERT_TRUE(h.LoadSceneText("S", CoreScene(canvasChildren)));
    // Stops on errors logged while loading and prints the log, so that a mistake in the scene text
    // shows up here and not as a puzzling failure later. A failed assertion leaves only this
    // function; the calling test goes on.
    ASSERT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
    h.Frame();
    // Sounds made while the scene started would otherwise be added to the counts of the test.
    Audio::Silent()->ClearEvents();
  }
  SceneObject* At(const std::string& path) { return h.FindAny("Canvas/" + path); }
  // Which items of a row show (alpha near 1), as a string of 0 and 1.
  std::string Shown(const std::string& row, int n) {
    std::string out;
    // The high limit makes an item that is still fading count as hidden, so a string is meaningful
    // only once the fades have ended.
    for (int i = 0; i < n; ++i) out += AlphaOf(At(row + "/" + row + std::to_string(i))) > 0.99f ? '1' : '0';
    return out;
  }
  double Now() const { return Clock::Time(); }
  PlayHarness h{CoreAssets()};
};

// ---- items shown in order ----

struct OrderStep {
  char op;      // P play, N next, F back one
  bool result;  // of N and F
  const char* shown;
  int finishes;
};
// The steps of a case run in order on one record, and the finishes in them are running totals, not
// the number fired by that step.
struct OrderCase {
  const char* name;
  bool displayLastItem;
  std::vector<OrderStep> steps;
};

TEST_F(WidgetsTest, ItemsInOrderStepForwardAndBack) {
  Load(Row("Row", 3, 10));
  // With displayLastItem on, arriving at the third item already returns false and fires the finish
  // event, and asking again fires it once more. With it off, the third item returns true like the
  // others, and it takes one further step to hide it, return false and fire. Stepping back returns
  // false and fires on reaching the first item.
  const OrderCase cases[] = {
      {"last item stays", true, {{'P', true, "100", 0}, {'N', true, "010", 0}, {'N', false, "001", 1}, {'N', false, "001", 2}}},
      {"last item leaves", false, {{'P', true, "100", 0}, {'N', true, "010", 0}, {'N', true, "001", 0}, {'N', false, "000", 1}}},
      {"back to the first", true, {{'P', true, "100", 0}, {'N', true, "010", 0}, {'N', false, "001", 1},
                                   {'F', true, "010", 1}, {'F', false, "100", 2}}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one scene but not the record, so the index starts at -1 each time. Init also
    // hides whatever the case before left visible, which the check for "000" relies on.
    ItemDisplayInOrder row;
    row.displayTranParent = At("Row")->GetTransform();
    row.displayLastItem = c.displayLastItem;
    int finishes = 0;
    row.finishEvent.AddListener([&] { ++finishes; });
    row.Init();
    EXPECT_EQ(row.count(), 3);
    EXPECT_EQ(row.currentIndex, -1);
    h.Frame();
    EXPECT_EQ(Shown("Row", 3), "000");
    for (const OrderStep& s : c.steps) {
      // Play returns nothing to compare, so the result in a 'P' step is not looked at.
      if (s.op == 'P')
        row.Play();
      else
        EXPECT_EQ(s.op == 'N' ? row.ShowNext() : row.ShowFinal(), s.result) << s.op;
      h.Seconds(0.55);  // a fade takes 0.5 s
      EXPECT_EQ(Shown("Row", 3), s.shown) << s.op;
      EXPECT_EQ(finishes, s.finishes) << s.op;
    }
  }
}

TEST_F(WidgetsTest, ItemsInOrderByKind) {
  Load(Row("Row", 2, 10));
  SceneObject* first = At("Row/Row0");
  ItemDisplayInOrder row;
  row.displayTranParent = At("Row")->GetTransform();
  // Scale showing and hiding differ: an item appears by growing at full alpha but leaves by a
  // short fade, so its scale is still 1 when it is hidden.
  row.displayAnimType = DisplayAnimType::Scale;
  row.Init();
  row.Play();
  h.Frame();
  // Pops from a tenth of its size, opaque at once.
  EXPECT_LT(first->GetTransform()->LocalScale().x, 0.3f);
  EXPECT_FLOAT_EQ(AlphaOf(first), 1);
  h.Seconds(0.55);
  EXPECT_FLOAT_EQ(first->GetTransform()->LocalScale().x, 1);
  row.ShowNext();
  h.Seconds(0.12);
  EXPECT_FLOAT_EQ(AlphaOf(first), 0);  // hidden by a 0.1 s fade; the size stays
  EXPECT_FLOAT_EQ(first->GetTransform()->LocalScale().x, 1);

  // Kinds other than Fade, FadeFast and Scale leave every item hidden.
  ItemDisplayInOrder moving;
  moving.displayTranParent = At("Row")->GetTransform();
  moving.displayAnimType = DisplayAnimType::Move;
  moving.Init();
  moving.Play();
  moving.ShowNext();
  h.Seconds(0.6);
  EXPECT_EQ(Shown("Row", 2), "00");
}

TEST_F(WidgetsTest, AMissingItemIsLoggedOnceAndSkipped) {
  Load(Row("Row", 3, 10));
  ItemDisplayInOrder row;
  // The list is filled by hand here, without a parent, so that the slot of the destroyed child
  // stays in it.
  for (int i = 0; i < 3; ++i) row.displayArray.emplace_back(At("Row/Row" + std::to_string(i))->GetTransform());
  DestroyNow(At("Row/Row1"));
  row.Init();
  row.Play();
  // The index moves onto the empty slot like any other step, which hides Row0 and shows nothing.
  // The next call reaches the last item and returns false.
  EXPECT_TRUE(row.ShowNext());  // onto the missing one
  EXPECT_FALSE(row.ShowNext());
  h.Seconds(0.6);
  EXPECT_FLOAT_EQ(AlphaOf(At("Row/Row0")), 0);
  EXPECT_FLOAT_EQ(AlphaOf(At("Row/Row2")), 1);
  EXPECT_EQ(h.Logs().ErrorCount(), 1) << h.Logs().Dump();
}

TEST_F(WidgetsTest, TheAutomaticRunStepsEvenlyAndDiesWithItsRecord) {
  Load(Row("Row", 4, 10));
  auto row = std::make_unique<ItemDisplayInOrderAuto>();
  row->displayTranParent = At("Row")->GetTransform();
  // Four items share 2 s, which gives a step of 0.5 s.
  row->duration = 2;
  int finishes = 0;
  row->finishEvent.AddListener([&] { ++finishes; });
  row->Init();
  EXPECT_EQ(Shown("Row", 4), "1000");
  const double t0 = Now();
  row->Play();
  StepTo(h, t0, 0.45);
  // Init already shows item 0, and Play moves on to item 1 without waiting for a full step. The
  // next steps fall at 0.5 s and 1.0 s, and the finish event fires on arrival at the last item.
  EXPECT_EQ(row->currentIndex, 1);
  StepTo(h, t0, 0.55);
  EXPECT_EQ(row->currentIndex, 2);
  StepTo(h, t0, 1.05);
  EXPECT_EQ(row->currentIndex, 3);
  EXPECT_EQ(finishes, 1);
  h.Seconds(2);
  EXPECT_EQ(row->currentIndex, 3);  // the run stopped by itself
  EXPECT_EQ(Shown("Row", 4), "0001");

  // A record gone mid-run leaves its pending step harmless; a replay starts a run of its own.
  row->Play();
  row.reset();
  h.Seconds(1);
  auto again = std::make_unique<ItemDisplayInOrderAuto>();
  again->displayTranParent = At("Row")->GetTransform();
  again->duration = 2;
  again->Init();
  again->Play();
  again->Play();  // the first run's step is dropped
  h.Seconds(0.55);
  // One run alone gets from 1 to 2 in this time. A pending step left over from the first Play
  // would have pushed the index further.
  EXPECT_EQ(again->currentIndex, 2);
}

// ---- countdowns, clock and coins ----

TEST_F(WidgetsTest, CountDownShowsOneItemASecondAndFinishesAfterTheLast) {
  // The countdown takes its items from the row with id 10. Its finish message calls Show on the
  // object with id 31, which tests the message next to the plain finish event.
  Load(Row("Nums", 4, 10) + R"(,
    {"id": 30, "name": "Go", "rect": {}, "components": [{"CountDown": {
       "itemDisplayInOrder": {"displayTranParent": {"ref": 10}, "displayAnimType": "Scale"},
       "finishMessage": {"TargetGO": {"ref": 31}, "MessageName": "Show"}}}]},
    {"id": 31, "name": "After", "rect": {}, "components": [{"ViewItemDisplay": {"SoundDelayTime": -1}}]})");
  auto* countdown = At("Go")->GetComponent<CountDown>();
  EXPECT_EQ(Shown("Nums", 4), "0000");
  int finished = 0;
  countdown->finishEvent.AddListener([&] { ++finished; });
  const double t0 = Now();
  countdown->Play();
  auto ticks = [] { return PlayCount("3倒数"); };
  EXPECT_EQ(ticks(), 1);
  const char* shown[] = {"1000", "0100", "0010", "0001"};
  for (int s = 0; s < 4; ++s) {
    StepTo(h, t0, s + 0.6);
    EXPECT_EQ(Shown("Nums", 4), shown[s]) << s;
    // The tick accompanies only the first three items; the fourth appears in silence, so the count
    // stays at 3.
    EXPECT_EQ(ticks(), std::min(s + 1, 3)) << s;
  }
  StepTo(h, t0, 4.95);
  // The last item has been up since before 3.6 s, but the finish comes only at 5 s. The two checks
  // close in on that moment from both sides.
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(At("After")->GetComponent<ViewItemDisplay>()->isShowing());
  StepTo(h, t0, 5.02);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(At("After")->GetComponent<ViewItemDisplay>()->isShowing());
  EXPECT_EQ(ticks(), 3);
  // Nothing may stay scheduled after the finish, or a later call could fire it again.
  EXPECT_FALSE(countdown->HasPendingCall());
}

TEST_F(WidgetsTest, GameTimerCountsWholeSecondsToZero) {
  Load(R"({"id": 40, "name": "Time", "rect": {}, "components": [{"Text": {}}]},
          {"name": "Timer", "rect": {}, "components": [{"CountDown2": {"timeTxt": {"ref": 40}}}]})");
  auto* timer = At("Timer")->GetComponent<CountDown2>();
  Text* text = At("Time")->GetComponent<Text>();
  int finished = 0;
  timer->finishEvent.AddListener([&] { ++finished; });
  const double t0 = Now();
  timer->Play();
  EXPECT_EQ(text->GetText(), "60");
  StepTo(h, t0, 0.5);
  EXPECT_EQ(PlayCount("3倒数"), 0);  // up to 0.5 s the time left still rounds to 60
  // The time left falls just below 59.5 and now rounds to 59; this change plays the tick.
  h.Frame();
  EXPECT_EQ(PlayCount("3倒数"), 1);
  // Taken at the tick, because the text follows it by 0.3 s: still 60 after 0.29 s, 59 after 0.31
  // s.
  const double first = Now();
  StepTo(h, first, 0.29);
  EXPECT_EQ(text->GetText(), "60");
  StepTo(h, first, 0.31);
  EXPECT_EQ(text->GetText(), "59");
  // 0.51 s are left, which rounds to 1. From 60 down to 1 there are 59 changes and so 59 ticks.
  StepTo(h, t0, 59.49);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(PlayCount("3倒数"), 59);  // one tick per change, never two
  // Below 0.5 s the time left rounds to 0, so the timer finishes about half a second before the
  // full 60 s are over.
  StepTo(h, t0, 59.52);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(timer->isPlaying);
  // The text lags behind the finish as it does behind the ticks, so the 0 is checked only after
  // this wait.
  h.Seconds(0.35);
  EXPECT_EQ(text->GetText(), "0");
  h.Seconds(2);
  EXPECT_EQ(finished, 1);

  // Stop keeps the text; Play starts again from the full time.
  timer->Play();
  h.Seconds(3);
  timer->Stop();
  const std::string stopped = text->GetText();
  h.Seconds(2);
  EXPECT_EQ(text->GetText(), stopped);
  timer->Play();
  EXPECT_EQ(text->GetText(), "60");
}

TEST_F(WidgetsTest, ClockShowsThenTurnsItsHandsWithTicks) {
  Load(R"({"name": "Clock", "rect": {"size": [200, 200]},
           "components": [{"CanvasGroup": {}}, {"ViewItemDisplay": {"SoundDelayTime": -1}},
                          {"ClockCtrl": {"rotate1": {"ref": 41}, "rotate2": {"ref": 42}}}],
           "children": [{"id": 41, "name": "Long", "rect": {}}, {"id": 42, "name": "Short", "rect": {}}]})");
  auto* clock = At("Clock")->GetComponent<ClockCtrl>();
  auto* display = At("Clock")->GetComponent<ViewItemDisplay>();
  Transform* shortHand = At("Clock/Short")->GetTransform();
  // The order of the runs matters: the first finds the clock hidden and leaves it showing, which
  // is the state that the second one needs.
  struct Run {
    const char* name;
    double arrives;
    int ticks;
  };
  // Hidden: shown first (0.8 s), then 2.2 s of turning and four ticks; shown: the full 3 s, six ticks.
  for (const Run& run : {Run{"hidden", 3.0, 4}, Run{"showing", 3.0, 6}}) {
    SCOPED_TRACE(run.name);
    Audio::Silent()->ClearEvents();
    int arrived = 0;
    const double t0 = Now();
    clock->Play([&] { ++arrived; });
    EXPECT_TRUE(display->isShowing());
    StepTo(h, t0, run.arrives - 0.05);
    EXPECT_EQ(arrived, 0);
    StepTo(h, t0, run.arrives + 0.02);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(PlayCount("钟表"), run.ticks);
    // Clockwise turns lower Z, so 60 degrees from 0 read back as 360 - 60 = 300.
    EXPECT_NEAR(shortHand->LocalEulerAngles().z, 300, 0.5);  // a sixth of a turn clockwise
    h.Seconds(1);
    EXPECT_EQ(PlayCount("钟表"), run.ticks);
    // Puts the hand back to its start; otherwise the second run would end at 240.
    shortHand->SetLocalEulerAngles({0, 0, 0});
  }
}

TEST_F(WidgetsTest, CoinsAreStoredAtOnceAndCountedAfterTheirFlight) {
  Load(R"({"id": 50, "name": "Coins", "rect": {"size": [200, 80]},
           "components": [{"CanvasGroup": {}}, {"ViewItemDisplay": {"SoundDelayTime": -1}},
                          {"GoldCoinManager": {"display": {"ref": 50}, "coinCount": {"ref": 51}, "displayView": {"ref": 50}}}],
           "children": [{"id": 51, "name": "Count", "rect": {}, "components": [{"Text": {}}]}]},
          {"name": "Flight", "rect": {}, "components": [{"MarkDisplayEffect2": {"prefab": {"asset": "marks/Star"}}}]})");
  Text* count = At("Coins/Count")->GetComponent<Text>();
  EXPECT_EQ(count->GetText(), "0");
  // The display is held between 0 and 9999: 12345 shows as 9999 and -3 as 0. The last pair also
  // leaves 42 coins for the addition below.
  for (auto [stored, shown] : {std::pair{12345, "9999"}, std::pair{-3, "0"}, std::pair{42, "42"}}) {
    PlayerSaveDataEx::SetCoin(stored);
    GoldCoinManager::Instance()->UpdateDisplay();
    EXPECT_EQ(count->GetText(), shown);
  }
  const double t0 = Now();
  GoldCoinManager::Instance()->CoinAdd(5);
  // The stored number rises within the call, 42 + 5 = 47, while the text keeps the old count until
  // the flight ends after 2 s.
  EXPECT_EQ(PlayerSaveDataEx::GetCoin(), 47);
  EXPECT_TRUE(At("Coins")->GetComponent<ViewItemDisplay>()->isShowing());
  StepTo(h, t0, 1.95);
  EXPECT_EQ(count->GetText(), "42");
  EXPECT_EQ(PlayCount("金币"), 0);
  StepTo(h, t0, 2.02);
  EXPECT_EQ(count->GetText(), "47");
  EXPECT_EQ(PlayCount("金币"), 1);

  // Leaving the scene during the flight keeps the coins.
  GoldCoinManager::Instance()->CoinAdd(3);
  h.Seconds(0.5);
  // The counter and its text vanish with the old scene while the flight is pending. The 3 s
  // afterwards cover the moment it would have landed, and no error may be logged then; the total
  // is 47 + 3 = 50.
  ASSERT_TRUE(h.LoadSceneText("Other", CoreScene("")));
  h.Seconds(3);
  EXPECT_EQ(PlayerSaveDataEx::GetCoin(), 50);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

// ---- score boards and report card ----

TEST_F(WidgetsTest, DigitWheelsRollToTheirNumbers) {
  Load(Board("Board", 60) + "," + Wheel("Single", 90));
  auto* board = At("Board")->GetComponent<Scoreboard>();
  auto* units = board->scoreboardItem0.Get();
  auto* tens = board->scoreboardItem1.Get();
  ASSERT_EQ(units->childCount, 11);
  // One tens step lasts as long as ten units steps of 0.1 s, so the two wheels roll in proportion.
  EXPECT_FLOAT_EQ(tens->spentTimeWith1Num, 1);

  // 56: the units make 56 steps of 0.1 s and end on 6 at 5.6 s, the tens 5 steps of 1 s.
  double t0 = Now();
  board->ToNum(56);
  StepTo(h, t0, 4.97);
  EXPECT_TRUE(tens->IsRolling());
  StepTo(h, t0, 5.03);
  EXPECT_FALSE(tens->IsRolling());
  EXPECT_EQ(tens->currentValue, 5);
  EXPECT_TRUE(units->IsRolling());
  StepTo(h, t0, 5.63);
  EXPECT_FALSE(units->IsRolling());
  EXPECT_EQ(units->currentValue, 6);
  // The strip stands 330 units up, which brings digit 6 into view.
  EXPECT_FLOAT_EQ(units->contentRect->LocalPosition().y, 6 * 55);
  // 7: the tens wheel does not move.
  board->ToNum(7);
  h.Frame();
  EXPECT_FALSE(tens->IsRolling());
  // This wheel stood on 5 after the roll to 56. It is back on 0 without rolling.
  EXPECT_EQ(tens->currentValue, 0);
  h.Seconds(1);

  // From 8 to 3 the long way round, through the repeated 0.
  auto* wheel = At("Single")->GetComponent<ScoreboardItem>();
  wheel->currentValue = 8;
  // The value and the strip position are set together, as a roll starts from both: digit 8 is in
  // view at 8 * 55 = 440.
  wheel->contentRect->SetLocalPosition({0, 8 * 55, 0});
  std::vector<int> seen;
  wheel->ToNum(3);
  while (wheel->IsRolling()) {
    if (seen.empty() || seen.back() != wheel->currentValue) seen.push_back(wheel->currentValue);
    h.Frame();
  }
  // The value 10 is the second 0 at the end of the strip. The digit after it is 1 and not 0,
  // because both zeros are the same step of the roll.
  EXPECT_EQ(seen, (std::vector<int>{9, 10, 1, 2, 3}));

  // A new target mid-roll takes over the roll: one chain, which stops on the new digit.
  wheel->ToNum(9);
  h.Seconds(0.25);
  wheel->ToNum(2);
  h.Seconds(2);
  EXPECT_FALSE(wheel->IsRolling());
  EXPECT_EQ(wheel->currentValue, 2);

  // The board asked again mid-roll counts the new number alone.
  board->ToNum(30);
  h.Seconds(1);
  // The start time is taken anew, since the roll is now measured from the second request.
  t0 = Now();
  board->ToNum(4);
  // Four units steps of 0.1 s end at 0.4 s. The 30 steps asked for earlier would need 3 s, so a
  // roll that added to or queued behind them would still be running at 0.43 s.
  StepTo(h, t0, 0.37);
  EXPECT_TRUE(units->IsRolling());
  EXPECT_FALSE(tens->IsRolling());
  StepTo(h, t0, 0.43);
  EXPECT_FALSE(units->IsRolling());
  EXPECT_EQ(units->currentTotalValue, 4);
  // Long enough for leftovers of the abandoned roll to 30 to show themselves; the total must
  // remain 4.
  h.Seconds(3);
  EXPECT_FALSE(units->IsRolling());
  EXPECT_EQ(units->currentTotalValue, 4);
}

TEST_F(WidgetsTest, BarsRiseShowTheirItemsAndRankTheScores) {
  // Builds a bar that uses id for itself, id + 1 to id + 8 for its items and id + 20 to id + 22
  // for the head and the two ranking marks. The items start inactive, so the number of active ones
  // tells how far the bar has risen. The board is a separate object, referred to by the id given
  // as the last argument.
  auto bar = [](const std::string& name, int id, int board) {
    std::string items;
    for (int i = 0; i < 8; ++i)
      items += std::string(i ? "," : "") + R"({"id": )" + std::to_string(id + 1 + i) + R"(, "name": "i)" +
               std::to_string(i) + R"(", "active": false, "rect": {}})";
    std::string refs;
    for (int i = 0; i < 8; ++i) refs += std::string(i ? "," : "") + R"({"ref": )" + std::to_string(id + 1 + i) + "}";
    return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "rect": {},
      "components": [{"ScoreboardHistogram": {"scoreboard": {"ref": )" + std::to_string(board) +
           R"(}, "header": {"ref": )" + std::to_string(id + 20) + R"(}, "startPos": [0, -100], "spentTimeWith1Num": 0.1,
        "items": [)" + refs + R"(], "rankingItems": [{"ref": )" + std::to_string(id + 21) + R"(}, {"ref": )" +
           std::to_string(id + 22) + R"(}]}}],
      "children": [)" + items + R"(, {"id": )" + std::to_string(id + 20) + R"(, "name": "Head", "rect": {}},
        {"id": )" + std::to_string(id + 21) + R"(, "name": "First", "rect": {}},
        {"id": )" + std::to_string(id + 22) + R"(, "name": "Second", "rect": {}}]})";
  };
  // The ranges stay apart: boards from 100 and 200, bars from 300 and 400, the highest id being
  // 422.
  Load(Board("BoardA", 100) + "," + Board("BoardB", 200) + "," + bar("BarA", 300, 100) + "," + bar("BarB", 400, 200) +
       R"(, {"name": "Pair", "rect": {}, "components": [{"ScoreboardHistogramGroup": {
            "scoreboardHistogram1": {"ref": 300}, "scoreboardHistogram2": {"ref": 400}}}]})");
  auto* a = At("BarA")->GetComponent<ScoreboardHistogram>();
  auto* b = At("BarB")->GetComponent<ScoreboardHistogram>();
  auto* pair = At("Pair")->GetComponent<ScoreboardHistogramGroup>();
  auto shownItems = [&](const std::string& barName) {
    int n = 0;
    for (int i = 0; i < 8; ++i) n += At(barName + "/i" + std::to_string(i))->ActiveSelf() ? 1 : 0;
    return n;
  };
  // The bar's own step time holds over its board's.
  EXPECT_FLOAT_EQ(a->scoreboard->spentTimeWith1Num, 0.1f);

  const double t0 = Now();
  pair->ToNum(56, 80);
  // The ranks are known as soon as the numbers are set, before a bar has moved.
  EXPECT_EQ(a->ranking, 2);
  EXPECT_EQ(b->ranking, 1);
  for (int s = 0; s < 5; ++s) {
    StepTo(h, t0, s + 0.05);
    // The bar gains an item as each second of the roll begins, from 1 at the start to 5 for the
    // five tens of 56. The remaining 6 units add none.
    EXPECT_EQ(shownItems("BarA"), s + 1) << s;
  }
  StepTo(h, t0, 5.55);
  EXPECT_EQ(shownItems("BarA"), 5);
  EXPECT_EQ(pair->endCount, 0);
  StepTo(h, t0, 5.65);
  EXPECT_EQ(pair->endCount, 1);  // the first bar at 5.6 s
  // The head rises 25 units per item from its start at -100, so five items bring it to 25.
  EXPECT_NEAR(At("BarA/Head")->GetRect()->AnchoredPosition().y, -100 + 5 * 25, 0.01);
  // 80 steps of 0.1 s end at 8 s, when the second bar reports its end too.
  StepTo(h, t0, 8.1);
  EXPECT_EQ(pair->endCount, 2);

  // A tie goes to the second bar: 80 against 80 still gives it rank 1. A new request also sets the
  // count of finished bars back to 0, although the rolls from the previous pass are still under
  // way.
  for (auto [v1, v2, r1, r2] : {std::tuple{80, 80, 2, 1}, std::tuple{80, 56, 1, 2}}) {
    pair->ToNum(v1, v2);
    EXPECT_EQ(pair->endCount, 0);
    EXPECT_EQ(a->ranking, r1);
    EXPECT_EQ(b->ranking, r2);
  }
}

class ReportCardTest : public WidgetsTest {
 protected:
  void SetUp() override {
    std::string rows, refs, labels;
    // The rows use ids 70 to 75 and stand 80 units apart from 200 downwards. Their labels count
    // from 1, so Row5 starts with the label 6.
    for (int i = 0; i < 6; ++i) {
      const std::string id = std::to_string(70 + i);
      rows += R"(, {"id": )" + id + R"(, "name": "Row)" + std::to_string(i) + R"(", "rect": {"position": [0, )" +
              std::to_string(200 - 80 * i) + R"(]}, "components": [{"Text": {"text": ")" + std::to_string(i + 1) + R"("}}]})";
      refs += std::string(i ? "," : "") + R"({"ref": )" + id + "}";
    }
    // The same six objects serve as items and as Rankings, so a row carries its own rank label
    // with it when it moves.
    Load(R"({"id": 80, "name": "Score", "rect": {}, "components": [{"Text": {}}]},
            {"id": 81, "name": "Sparkle", "components": [{"ParticleSystem": {"looping": true, "rateOverTime": 20}}]},
            {"name": "Card", "rect": {}, "components": [{"ChengJiDanCtrl": {"items": [)" + refs + R"(],
               "Rankings": [)" + refs + R"(], "scoreTxt": {"ref": 80}, "liZiArray": [{"ref": 81}]}}]})" + rows);
    card = At("Card")->GetComponent<ChengJiDanCtrl>();
  }
  // Looks a row up by its name, which does not change when the row climbs.
  Text* Label(int row) { return At("Row" + std::to_string(row))->GetComponent<Text>(); }
  ChengJiDanCtrl* card = nullptr;
};

TEST_F(ReportCardTest, TheShortCardCountsClimbsAndCelebrates) {
  EXPECT_EQ(At("Score")->GetComponent<Text>()->GetText(), "1000");
  EXPECT_FALSE(At("Sparkle")->ActiveSelf());
  // Remembers where Row2 stands before the climb, since the row itself gives way to Row5.
  const Vec3 top = At("Row2")->GetTransform()->Position();
  int finished = 0;
  card->finEvent.AddListener([&] { ++finished; });
  const double t0 = Now();
  card->Play2();
  // The count never passes the target of its change, and "dianji" clicks at most ten times a second.
  int highest = 0;
  std::vector<double> clicks;
  const int targets[] = {1100, 1250, 1500};
  while (Now() < t0 + 4.6) {
    // Counts the sounds around a single frame, so a click is stamped with the time of the frame
    // that played it.
    const int before = PlayCount("dianji");
    h.Frame();
    if (PlayCount("dianji") > before) clicks.push_back(Now());
    const int score = std::stoi(At("Score")->GetComponent<Text>()->GetText());
    // The target changes every 1.5 s. Close to 4.6 s the quotient reaches 3, one past the last
    // target, so it is capped at 2.
    const int stage = std::min(2, static_cast<int>((Now() - t0) / 1.5));
    EXPECT_LE(score, targets[stage]) << Now() - t0;
    EXPECT_GE(score, highest);
    highest = score;
  }
  EXPECT_EQ(highest, 1500);
  ASSERT_GT(clicks.size(), 20u);
  // Strictly more than 0.1 s must lie between neighbouring clicks, however fast the score runs.
  for (size_t i = 1; i < clicks.size(); ++i) EXPECT_GT(clicks[i] - clicks[i - 1], 0.1) << i;
  // Row 5 has climbed three places: its label reads 3 and it stands where row 2 stood.
  h.Seconds(0.3);
  EXPECT_EQ(Label(5)->GetText(), "3");
  // The row that was overtaken moves down by one place, from 3 to 4.
  EXPECT_EQ(Label(2)->GetText(), "4");
  StepTo(h, t0, 5.6);
  EXPECT_LT((At("Row5")->GetTransform()->Position() - top).Length(), 0.01f);
  EXPECT_TRUE(At("Sparkle")->ActiveSelf());
  EXPECT_TRUE(At("Sparkle")->GetComponent<ParticleSystem>()->IsPlaying());
  EXPECT_EQ(PlayCount("小成功"), 1);
  StepTo(h, t0, 6.95);
  EXPECT_EQ(finished, 0);
  StepTo(h, t0, 7.02);
  EXPECT_EQ(finished, 1);
  // This asks only whether new particles are still being made; those already in the air may live
  // on.
  EXPECT_FALSE(At("Sparkle")->GetComponent<ParticleSystem>()->IsEmitting());
}

TEST_F(ReportCardTest, RowsPastTheListAreLoggedOnceAndStay) {
  // Valid rows are 0 to 5, so 6 and -1 are both out of range. Both calls are refused with a single
  // error between them.
  card->ChangePos(5, 6);
  card->ChangePos(-1, 0);
  // Leaves time for a move to play out if one had started, so that unchanged labels mean
  // something.
  h.Seconds(1.2);
  EXPECT_EQ(Label(5)->GetText(), "6");
  EXPECT_EQ(Label(0)->GetText(), "1");
  EXPECT_EQ(h.Logs().ErrorCount(), 1) << h.Logs().Dump();
}

}  // namespace
