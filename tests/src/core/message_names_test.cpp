/*
 * Loads one small scene per table row and checks which messages in scene data are reported at load
 * time. Each row puts a message into the MyGameStart component of "Holder", aimed at a "Target"
 * that carries only a Listener. The error log must then stay empty or hold exactly one line with
 * the scene, the place of the field and the reason.
 */
#include <gtest/gtest.h>

#include "engine/host/Harness.h"
#include "src/core/CoreModule.h"
#include "src/core/EngineUse.h"

namespace {

// The three signatures are the point: no argument, an object and an int, so that a message can
// match by name and still fail on its argument.
class Listener : public Component {
 public:
  void Play() {}
  void Take(SceneObject*) {}
  void Count(int) {}
};

// A message read from scene data that nothing on its target answers, or that a component the target
// lacks holds back, loads with one line naming the file, the place of the message and the target.
struct MessageCase {
  const char* name;
  const char* message;
  const char* line;  // empty: no line
};

class MessageNameTest : public ::testing::TestWithParam<MessageCase> {
 protected:
  void SetUp() override {
    // SetUp runs for every row while the registry outlives them, so the type is registered only
    // the first time.
    if (TypeRegistry::Get().FirstTime("tests.game.message_names"))
      TypeRegistry::Get()
          .ComponentType<Listener>("Listener")
          .Method("Play", &Listener::Play)
          .Method("Take", &Listener::Take)
          .Method("Count", &Listener::Count);
  }
  // Members are built before SetUp runs, so the core is installed inside the initializer, ahead of
  // the Harness constructor.
  Harness h{[] {
    InstallGameCore();
    return HarnessOptions{};
  }()};
};

}  // namespace

TEST_P(MessageNameTest, LoadsWithOneLineWhenNothingAnswers) {
  const std::string text = std::string(R"({"objects": [
    {"id": 1, "name": "Target", "components": [{"Listener": {}}]},
    {"id": 2, "name": "Holder", "components": [{"MyGameStart": {"delayTime": 100, "myMessage": )") +
                           GetParam().message + "}}]}]}";
  // Drops lines logged during setup, so that the count of one below belongs to this load alone.
  h.Logs().Clear();
  ASSERT_TRUE(h.LoadSceneText("Messages", text));
  const std::string expected = GetParam().line;
  if (expected.empty()) {
    EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
    return;
  }
  ASSERT_EQ(h.Logs().ErrorCount(), 1) << h.Logs().Dump();
  const std::string line = h.Logs().Errors()[0];
  EXPECT_NE(line.find("Messages"), std::string::npos) << line;
  EXPECT_NE(line.find("\"Holder\" > component \"MyGameStart\" > field \"myMessage\""), std::string::npos) << line;
  EXPECT_NE(line.find(expected), std::string::npos) << line;
}

// "DefaultName" gives no MessageName and is sent as "Play". "NoTarget" is silent despite its
// misspelt name, since there is no object to check it against. "ArgumentNoneTakes" finds Count,
// but that wants an int and no value is given.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageNameTest,
    ::testing::Values(
        MessageCase{"DefaultName", R"({"TargetGO": {"ref": 1}})", ""},
        MessageCase{"TakesTheValue", R"({"TargetGO": {"ref": 1}, "MessageName": "Take", "value": {"ref": 2}})", ""},
        MessageCase{"GateTheTargetHas", R"({"TargetGO": {"ref": 1}, "ComponentName": "Listener"})", ""},
        MessageCase{"NoTarget", R"({"MessageName": "Plya"})", ""},
        MessageCase{"Misspelt", R"({"TargetGO": {"ref": 1}, "MessageName": "Plya"})",
                    "no component of \"Target\" has a method \"Plya\""},
        MessageCase{"ArgumentNoneTakes", R"({"TargetGO": {"ref": 1}, "MessageName": "Count"})",
                    "no method \"Count\" of \"Target\" takes the argument given"},
        MessageCase{"GateTheTargetLacks", R"({"TargetGO": {"ref": 1}, "ComponentName": "LoopExec"})",
                    "\"Target\" has no component \"LoopExec\", so \"Play\" is never sent"},
        MessageCase{"GateNamingNoType", R"({"TargetGO": {"ref": 1}, "ComponentName": "Nothing"})",
                    "\"Target\" has no component \"Nothing\", so \"Play\" is never sent"}),
    [](const ::testing::TestParamInfo<MessageCase>& p) { return std::string(p.param.name); });
