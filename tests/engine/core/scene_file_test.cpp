/*
 * Loads scenes from fixture files, inline JSON and generated asset folders, then checks the
 * objects, fields, references and callbacks that come out, or the error line when the input is
 * broken. Control runs through the harness: a scene is loaded, frames are stepped by hand, and
 * results are read back by object path, from the log, or from the journal, a list of strings that
 * the test components add to. The journal keeps growing, so tests clear it when they want to
 * compare only what the next step adds. Two parameter tables drive the broken-scene and dead-call
 * tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestComponents.h"
#include "engine/host/Harness.h"
#include "engine/object/Find.h"
#include "engine/object/UIRect.h"
#include "engine/object/Scene.h"
#include "engine/object/World.h"
#include "engine/scene/SceneCheck.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/SceneWriter.h"
#include "engine/scene/Scenes.h"

using namespace engine;
using namespace testing_components;

namespace {

// GoogleTest builds a new fixture object for each test, and with it a new harness. The journal is
// reached through a free function and is not part of the fixture, which is why SetUp has to empty
// it.
class SceneFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes();
    Journal().clear();
  }
  Harness h;
};

// The build has to define PLAYBOX_TEST_FIXTURES as a directory without a trailing slash, since the
// slash is added here.
std::string Fixture(const std::string& name) { return std::string(PLAYBOX_TEST_FIXTURES) + "/core/" + name; }

}  // namespace

TEST_F(SceneFileTest, FieldsHoldTheFileValuesAndDefaultsOtherwise) {
  // ASSERT guards results that later lines dereference or index, so a failed load ends the test
  // instead of crashing it. EXPECT lets the remaining fields still be reported.
  ASSERT_TRUE(h.LoadSceneFile(Fixture("nested.json"), "Nested"));
  SceneObject* b = h.Find("B");
  ASSERT_TRUE(b);
  auto* e = b->GetComponent<Everything>();
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->flag);
  EXPECT_EQ(e->number, 42);
  EXPECT_FLOAT_EQ(e->amount, 0.25f);
  EXPECT_EQ(e->text, "你好 world");
  EXPECT_EQ(e->mood, Mood::Sad);
  EXPECT_EQ(e->v2, Vec2(3, 4));
  EXPECT_EQ(e->v3, Vec3(5, 6, 7));
  // The angle is read back out of a rotation, so it is compared with a tolerance of a thousandth
  // of a degree.
  EXPECT_NEAR(e->rotation.EulerAngles().z, 45, 1e-3);
  // The expected alpha is 128 / 255, about 0.502, so a plain 0.5 is not what the file means.
  EXPECT_TRUE(ApproxEqual(e->color, Color(1, 0, 0, 128 / 255.0f)));
  EXPECT_EQ(e->area, Rect(1, 2, 3, 4));
  EXPECT_NEAR(e->curve.Evaluate(0.5f), 3.75f, 1e-4);  // Hermite with a flat start and a steep end
  EXPECT_TRUE(ApproxEqual(e->gradient.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 0.5f)));
  // A reference is resolved to the live object: it must be the same pointer that a lookup by path
  // returns, not an equal copy.
  EXPECT_EQ(e->other.Get(), h.Find("A/A1"));
  ASSERT_TRUE(e->probe);
  EXPECT_EQ(e->probe->label, "A1b");  // the second Probe of A1
  // A2 is inactive in this fixture, so it is looked up with FindAny where the active objects use
  // Find.
  EXPECT_EQ(e->place.Get(), h.FindAny("A/A2")->GetTransform());
  EXPECT_EQ(e->numbers, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(e->objects.size(), 3u);
  EXPECT_EQ(e->objects[0].Get(), h.Find("A"));
  // An empty reference keeps its slot in the list. Dropping it would move B from index 2 to index
  // 1.
  EXPECT_FALSE(e->objects[1]);
  EXPECT_EQ(e->objects[2].Get(), b);
  EXPECT_EQ(e->inner.count, 9);
  EXPECT_EQ(e->inner.word, "hi");  // default kept
  EXPECT_EQ(e->inner.target.Get(), h.Find("A"));
  ASSERT_EQ(e->inners.size(), 2u);
  EXPECT_EQ(e->inners[0].word, "one");
  EXPECT_EQ(e->inners[0].count, 3);
  EXPECT_EQ(e->inners[1].count, 2);
  EXPECT_FALSE(e->prefab);

  // Transform values, and a disabled component from the file.
  Transform* t = b->GetTransform();
  EXPECT_TRUE(ApproxEqual(t->LocalPosition(), {1, 2, 3}));
  EXPECT_NEAR(t->LocalEulerAngles().z, 90, 1e-3);
  EXPECT_EQ(t->LocalScale(), Vec3(2, 2, 1));
  EXPECT_FALSE(b->GetComponent<Probe>()->Enabled());
}

// Whole numbers reach the ends of their field's range, also when written with a fraction of zero.
// Ids that are paths ("A/A1") stay put when an object is added; whole numbers are still read.
TEST_F(SceneFileTest, TextIdsLoadToTheSameTreeAndReferencesAsWholeNumbers) {
  // Both files go through the same harness and the same expectations, so the form of the ids must
  // make no difference to the tree. The trace names the file in a failure message.
  for (const char* file : {"nested.json", "nested_text_ids.json"}) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(h.LoadSceneFile(Fixture(file), "Nested")) << h.Logs().Dump();
    auto* e = h.Find("B")->GetComponent<Everything>();
    EXPECT_EQ(e->other.Get(), h.Find("A/A1"));
    ASSERT_TRUE(e->probe);
    EXPECT_EQ(e->probe->label, "A1b");
    EXPECT_EQ(e->place.Get(), h.FindAny("A/A2")->GetTransform());
    ASSERT_EQ(e->objects.size(), 3u);
    EXPECT_EQ(e->objects[0].Get(), h.Find("A"));
    EXPECT_FALSE(e->objects[1]);
    EXPECT_EQ(e->objects[2].Get(), h.Find("B"));
    EXPECT_EQ(e->inner.target.Get(), h.Find("A"));
    // Loading has just added created and enabled entries; they are dropped so that only the calls
    // below are compared.
    Journal().clear();
    e->onDone.Invoke();
    e->onValue.Invoke(7);
    // The 7 passed to onValue shows up in no entry: the bound calls say the text they were given
    // in the scene.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A:Say done", "A1:Say fixed", "A1b:Say fixed"}));
  }
}

// A file read and written again keeps its text ids, and references to those objects use them.
TEST_F(SceneFileTest, TextIdsAreWrittenBackAsRead) {
  Json doc;
  std::string error;
  ASSERT_TRUE(ParseJsonFile(Fixture("nested_text_ids.json"), doc, error)) << error;
  // The objects are built into a scene of the test's own, so the active scene of the harness is
  // not involved.
  Scene holder("(test) text ids", -1);
  ReadContext ctx;
  ctx.file = "nested_text_ids.json";
  std::vector<SceneObject*> roots;
  ASSERT_TRUE(SceneReader::Build(doc, &holder, true, ctx, roots)) << ctx.error;
  // IdsOf takes the ids from the context that Build filled, which is how the writer can reuse
  // them. The result goes through text and is parsed again, so the checks cover what would land in
  // a file.
  const Json written = Json::parse(SceneWriter::Text(SceneWriter::Write(roots, SceneWriter::IdsOf(ctx))));
  EXPECT_EQ(written["objects"][0]["id"], "A");
  EXPECT_EQ(written["objects"][0]["children"][1]["id"], "A/A2");
  const Json& fields = written["objects"][1]["components"][1]["Everything"];
  EXPECT_EQ(fields["other"], Json::parse(R"({"ref": "A/A1"})"));
  // The index counts from zero among components of the same type on the object, so 1 names the
  // second Probe of A/A1, the one labelled A1b.
  EXPECT_EQ(fields["probe"], Json::parse(R"({"ref": "A/A1", "type": "Probe", "index": 1})"));
  // The empty reference is written as null and holds its position between the two others.
  EXPECT_EQ(fields["objects"], Json::parse(R"([{"ref": "A"}, null, {"ref": "B"}])"));
  World::Get().FlushDestroys();
}

// Numbers written with a fraction, such as 2147483647.0, are parsed as doubles. A double holds
// each 32-bit integer exactly, so the ends of the range survive; in a float, 2147483647 would
// round up to 2147483648, one more than an int can hold.
TEST_F(SceneFileTest, WholeNumbersReadUpToTheEndsOfTheirField) {
  ASSERT_TRUE(h.LoadSceneText("Edges", R"({"objects": [{"name": "O", "components": [{"Everything":
      {"number": -2147483648.0, "numbers": [2147483647, -2147483648, 2147483647.0, 0.0]}}]}]})"))
      << h.Logs().Dump();
  auto* e = h.Find("O")->GetComponent<Everything>();
  EXPECT_EQ(e->number, INT32_MIN);
  EXPECT_EQ(e->numbers, (std::vector<int>{INT32_MAX, INT32_MIN, INT32_MAX, 0}));
}

TEST_F(SceneFileTest, CallbackListsCallTheirBoundMethodsAndCodeListeners) {
  ASSERT_TRUE(h.LoadSceneFile(Fixture("nested.json"), "Nested"));
  auto* e = h.Find("B")->GetComponent<Everything>();
  // Starts at a value that is never sent, so the 7 checked below can only come from the listener.
  int heard = -1;
  e->onValue.AddListener([&](int v) { heard = v; });
  Journal().clear();
  e->onDone.Invoke();
  e->onValue.Invoke(7);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A:Say done", "A1:Say fixed", "A1b:Say fixed"}));
  EXPECT_EQ(heard, 7);
  e->onValue.RemoveAllListeners();
  EXPECT_EQ(e->onValue.persistentCalls.size(), 1u);  // the scene's own calls stay
}

TEST_F(SceneFileTest, LifecycleRunsInTheDocumentedOrder) {
  ASSERT_TRUE(h.LoadSceneFile(Fixture("nested.json"), "Nested"));
  // Creation and enabling, parents first, before any first frame; inactive A2 and disabled B stay quiet.
  std::vector<std::string> afterLoad = {"A:created", "A:enabled", "A1:created", "A1b:created",
                                        "A1:enabled", "A1b:enabled", "B:created"};
  // Both Probes of A1 are created before either is enabled, so a component can count on its
  // siblings existing when it is enabled. B's Probe is disabled in the file: it is created but
  // gets no enabled entry.
  EXPECT_EQ(Journal(), afterLoad);
  Journal().clear();
  h.Frame();
  // The first-frame step runs for all waiting components before the per-frame step of any. B's
  // disabled Probe gets neither.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A:first", "A1:first", "A1b:first", "A:frame", "A1:frame",
                                                 "A1b:frame"}));
  Journal().clear();
  // Activation later: OnCreated runs then, and the first frame before its next per-frame step.
  h.FindAny("A/A2")->SetActive(true);
  // These two entries come from SetActive itself, before a frame has run.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A2:created", "A2:enabled"}));
  Journal().clear();
  h.Frame();
  // A2 gets its first-frame step ahead of the others' per-frame steps, then takes its place in
  // tree order at the end.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A2:first", "A:frame", "A1:frame", "A1b:frame", "A2:frame"}));
  Journal().clear();
  h.Find("A")->SetActive(false);
  // Switching off the parent disables the components below it as well, parents first. B is a root
  // of its own and is not touched.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A:disabled", "A1:disabled", "A1b:disabled", "A2:disabled"}));
  Journal().clear();
  h.Frame();
  EXPECT_TRUE(Journal().empty());  // inactive objects get no per-frame steps
}

TEST_F(SceneFileTest, AddedComponentCreatesAtOnceAndStartsWithFieldsWrittenAfterwards) {
  ASSERT_TRUE(h.LoadSceneText("Empty", R"({"objects": []})"));
  SceneObject* o = SceneObject::Create("Runtime");
  auto* p = o->AddComponent<Probe>();
  // The component has no label yet, so its entries carry the object's name. The scene was empty,
  // so nothing else is in the journal.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Runtime:created", "Runtime:enabled"}));
  p->label = "set-after-add";
  Journal().clear();
  h.Frame();
  // The first-frame step waits for the next frame and therefore sees the label written after
  // AddComponent. Only the front entry matters here, as a per-frame entry may follow it.
  EXPECT_EQ(Journal().front(), "set-after-add:first");
}

TEST_F(SceneFileTest, RuntimeObjectsRunAfterSceneObjectsInCreationOrder) {
  ASSERT_TRUE(h.LoadSceneText("S", R"({"objects": [{"name": "Late"}, {"name": "Early", "components": [{"Probe": {}}]}]})"));
  SceneObject::Create("R1")->AddComponent<Probe>();
  // Late gets its Probe after R1 did, yet it runs first: the order follows the object's place in
  // the scene, not the moment its component was added.
  h.Find("Late")->AddComponent<Probe>();  // a scene object keeps its place
  // R2 is a child of the scene object Early but was made at run time, so it runs after R1 and not
  // next to its parent.
  SceneObject::Create("R2", h.Find("Early")->GetTransform())->AddComponent<Probe>();
  h.Frame();
  // The first frame also journals creation, enabling and first-frame steps. Clearing here leaves
  // exactly one per-frame round to compare.
  Journal().clear();
  h.Frame();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Late:frame", "Early:frame", "R1:frame", "R2:frame"}));
}

struct BrokenCase {
  const char* name;
  // Held as a std::string because some cases are put together at run time, such as the one with
  // 200 nested objects.
  std::string json;
  const char* expect;  // part of the one error line
};

class BrokenSceneTest : public SceneFileTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenSceneTest, GivesOneClearErrorAndDoesNotLoad) {
  // A good scene has to be running first, so the test can show that a failed load leaves it in
  // place.
  ASSERT_TRUE(h.LoadSceneText("Good", R"({"objects": [{"name": "Keeper"}]})"));
  h.Logs().Clear();
  EXPECT_FALSE(h.LoadSceneText("Broken", GetParam().json));
  ASSERT_EQ(h.Logs().ErrorCount(), 1) << h.Logs().Dump();
  std::string line = h.Logs().Errors()[0];
  // The line must name the scene as well as the fault, so both parts are searched for separately.
  EXPECT_NE(line.find("Broken"), std::string::npos) << line;
  EXPECT_NE(line.find(GetParam().expect), std::string::npos) << line;
  EXPECT_EQ(Scenes::ActiveSceneName(), "Good");
  EXPECT_TRUE(h.Find("Keeper"));
  // Steps the kept scene on, so a crash caused by leftovers of the failed load would show up here.
  h.Frames(2);
}

// Each case breaks one thing and names the text that must appear. In LineAndColumn the stray quote
// stands on the third line. DeepPlace reports the chain of parents, while PlaceByPathId starts at
// the path id, which already tells the place. TextIdIsNotTheNumber shows that the text "1" does
// not refer to the number 1. IntegerBeyondItsField uses 2147483648, one past the largest int, and
// points at element [1]. The 300-character template name exceeds the 255 bytes a file name may
// have on Linux. Case names become test names, so they need to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenSceneTest,
    ::testing::Values(
        BrokenCase{"NotJson", R"({"objects": [ {"name": "x"} )", "not valid JSON"},
        BrokenCase{"LineAndColumn", "{\n\"objects\": [\n  {\"name\": 'x'}]}", ":3:"},
        BrokenCase{"NoObjects", R"({"things": []})", "expected {\"objects\""},
        BrokenCase{"UnknownComponent", R"({"objects": [{"name": "O", "components": [{"Nope": {}}]}]})",
                   "component \"Nope\""},
        BrokenCase{"UnknownField", R"({"objects": [{"name": "O", "components": [{"Probe": {"lable": "x"}}]}]})",
                   "field \"lable\""},
        BrokenCase{"MistypedField",
                   R"({"objects": [{"name": "O", "components": [{"Everything": {"number": "five"}}]}]})",
                   "expected a whole number"},
        BrokenCase{"BadEnum", R"({"objects": [{"name": "O", "components": [{"Everything": {"mood": "Angry"}}]}]})",
                   "not a value of Mood"},
        BrokenCase{"DanglingRef",
                   R"({"objects": [{"name": "O", "components": [{"Everything": {"other": {"ref": 99}}}]}]})",
                   "no object with id 99"},
        BrokenCase{"DeepPlace",
                   R"({"objects": [{"name": "P", "children": [{"name": "C", "components": [{"Everything": {"v2": [1]}}]}]}]})",
                   "\"P\" > children[0] > \"C\""},
        BrokenCase{"PlaceByPathId",
                   R"({"objects": [{"id": "P", "name": "P", "children": [{"id": "P/C", "name": "C", )"
                   R"("components": [{"Everything": {"v2": [1]}}]}]}]})",
                   ": \"P/C\" > component \"Everything\" > field \"v2\": "},
        BrokenCase{"DuplicateId", R"({"objects": [{"id": 1, "name": "a"}, {"id": 1, "name": "b"}]})",
                   "two objects with id 1"},
        BrokenCase{"DuplicateTextId", R"({"objects": [{"id": "C/a", "name": "a"}, {"id": "C/a", "name": "b"}]})",
                   "two objects with id \"C/a\""},
        BrokenCase{"EmptyTextId", R"({"objects": [{"id": "", "name": "a"}]})", "\"id\" is a whole number or a text"},
        BrokenCase{"DanglingTextRef",
                   R"({"objects": [{"id": "O", "name": "O", "components": [{"Everything": {"other": {"ref": "P"}}}]}]})",
                   "no object with id \"P\""},
        BrokenCase{"TextIdIsNotTheNumber",
                   R"({"objects": [{"id": 1, "name": "O", "components": [{"Everything": {"other": {"ref": "1"}}}]}]})",
                   "no object with id \"1\""},
        BrokenCase{"MissingTemplate",
                   R"({"objects": [{"name": "O", "components": [{"Everything": {"prefab": {"asset": "No/Such"}}}]}]})",
                   "no template \"No/Such\""},
        BrokenCase{"WholeNumberBeyondItsField",
                   R"({"objects": [{"name": "O", "components": [{"Everything": {"number": 1e30}}]}]})",
                   "a whole number this field cannot hold"},
        BrokenCase{"IntegerBeyondItsField",
                   R"({"objects": [{"name": "O", "components": [{"Everything": {"numbers": [1, 2147483648]}}]}]})",
                   "[1]: a whole number this field cannot hold"},
        BrokenCase{"NestedTooDeep",
                   [] {
                     std::string open, close;
                     // Each round adds an object and its children array, two levels, on top of the
                     // two from the outer object and its list. After 127 rounds the depth is 256,
                     // so the brace of the 128th object is one too many. The opening text has 13
                     // characters and each round 27, which puts that brace at column 13 + 127 * 27
                     // + 1 = 3443, the column expected below.
                     for (int i = 0; i < 200; ++i) open += R"({"name": "a", "children": [)", close += "]}";
                     return R"({"objects": [)" + open + close + "]}";
                   }(),
                   ":1:3443: nested deeper than 256 levels"},
        BrokenCase{"TemplateNameTooLongForAFile",
                   R"({"objects": [{"name": "O", "components": [{"Everything": {"prefab": {"asset": ")" +
                       std::string(300, 'x') + R"("}}}]}]})",
                   "(File name too long)"}),
    [](const ::testing::TestParamInfo<BrokenCase>& p) { return std::string(p.param.name); });

// A bound call that no component of its target answers loads, with one line naming the file, the
// place of the call, the target object and the method; calls that something answers give none.
struct CallCase {
  const char* name;
  // JSON text of one bound call, pasted into the onDone list of the Holder object.
  const char* call;
  const char* line;  // empty: no line
};

class DeadCallTest : public SceneFileTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(DeadCallTest, LoadsWithOneLineWhenNothingAnswers) {
  // Target has id 1, which the calls refer to, and carries a Probe and a Derived. Holder owns the
  // callback list, so it is the object the error line must give as the place.
  const std::string text = std::string(R"({"objects": [
    {"id": 1, "name": "Target", "components": [{"Probe": {}}, {"Derived": {}}]},
    {"id": 2, "name": "Holder", "components": [{"Everything": {"onDone": [)") + GetParam().call + "]}}]}]}";
  h.Logs().Clear();
  // The load has to succeed in each case: a call that nothing answers is reported but does not
  // reject the scene.
  ASSERT_TRUE(h.LoadSceneText("Calls", text));
  const std::string expected = GetParam().line;
  if (expected.empty()) {
    EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
    return;
  }
  ASSERT_EQ(h.Logs().ErrorCount(), 1) << h.Logs().Dump();
  const std::string line = h.Logs().Errors()[0];
  EXPECT_NE(line.find("Calls"), std::string::npos) << line;
  // The [0] is the call's position in the list; the test writes exactly one call.
  EXPECT_NE(line.find("\"Holder\" > component \"Everything\" > field \"onDone\"[0]"), std::string::npos) << line;
  EXPECT_NE(line.find(expected), std::string::npos) << line;
}

// Play is answered when the whole of Target is searched, but not once the call is narrowed to
// Derived, and the line then says so with "(on Derived)". Count accepts 2.5 but has no form that
// takes a text. With passArgument there is no fixed argument to compare, so the method's name
// alone decides.
INSTANTIATE_TEST_SUITE_P(
    Table, DeadCallTest,
    ::testing::Values(
        CallCase{"Answered", R"({"target": {"ref": 1}, "method": "Play"})", ""},
        CallCase{"AnsweredByTheBase", R"({"target": {"ref": 1}, "method": "Hello"})", ""},
        CallCase{"OverloadForTheArgument", R"({"target": {"ref": 1}, "method": "Count", "arg": 2.5})", ""},
        CallCase{"EventArgumentByNameOnly", R"({"target": {"ref": 1}, "method": "Count", "passArgument": true})", ""},
        CallCase{"Misspelt", R"({"target": {"ref": 1}, "method": "Plya"})",
                 "no component of \"Target\" has a method \"Plya\""},
        CallCase{"ArgumentNoneTakes", R"({"target": {"ref": 1}, "method": "Count", "arg": "three"})",
                 "no method \"Count\" of \"Target\" takes the argument given"},
        CallCase{"NarrowedToAnotherComponent", R"({"target": {"ref": 1}, "method": "Play", "component": "Derived"})",
                 "no component of \"Target\" has a method \"Play\" (on Derived)"}),
    [](const ::testing::TestParamInfo<CallCase>& p) { return std::string(p.param.name); });

TEST_F(SceneFileTest, BrokenSceneOfTheBuildListLeavesTheRunningSceneInPlace) {
  // Missing is on the list but has no file, which separates the two failures below: a listed scene
  // that cannot be read, and a name that is not listed.
  Scenes::SetBuildList({"Good", "Missing"});
  ASSERT_TRUE(h.LoadSceneText("Good", R"({"objects": [{"name": "Keeper"}]})"));
  h.Logs().Clear();
  EXPECT_TRUE(Scenes::Load("Missing"));  // the file is looked for at the end of the frame
  h.Frame();
  EXPECT_EQ(h.Logs().ErrorCount(), 1) << h.Logs().Dump();
  EXPECT_EQ(Scenes::ActiveSceneName(), "Good");
  // An unlisted name is refused at once, without a frame in between. The log was not cleared, so
  // the count goes from 1 to 2.
  EXPECT_FALSE(Scenes::Load("NotListed"));
  EXPECT_EQ(h.Logs().ErrorCount(), 2);
}

TEST_F(SceneFileTest, CheckerFindsEveryBrokenFileAndPassesGoodOnes) {
  std::string root = h.DataDir() + "/assets";
  std::filesystem::create_directories(root + "/scenes");
  std::filesystem::create_directories(root + "/resources/Fx");
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the checker reads it.
  auto write = [](const std::string& p, const std::string& text) { std::ofstream(p) << text; };
  // The asset name Fx/Ok stands for resources/Fx/Ok.json, without the folder and the extension.
  write(root + "/scenes/Good.json", R"({"objects": [{"name": "x", "components": [{"Everything": {"prefab": {"asset": "Fx/Ok"}}}]}]})");
  write(root + "/scenes/Bad.json", R"({"objects": [{"name": "x", "components": [{"Probe": {"nope": 1}}]}]})");
  write(root + "/resources/Fx/Ok.json", R"({"objects": [{"name": "Ok"}]})");
  write(root + "/resources/Fx/Two.json", R"({"objects": [{"name": "a"}, {"name": "b"}]})");
  write(root + "/resources/Fx/Data.json", R"({"count": 3})");
  int files = 0;
  auto problems = CheckAssets(root, &files);
  // Five files are written but four are counted: Data.json has no "objects" and is passed over as
  // plain data.
  EXPECT_EQ(files, 4);
  ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
  // The order is part of the expectation: the problem of the scene comes before the one of the
  // template.
  EXPECT_NE(problems[0].find("Bad.json"), std::string::npos);
  EXPECT_NE(problems[1].find("exactly one root"), std::string::npos);
}

// Generated files name their generator in a top-level comment; scenes and templates read past it.
TEST_F(SceneFileTest, SceneAndTemplateReadPastTheirCommentButNoOtherTopLevelEntry) {
  std::string root = h.DataDir() + "/assets";
  std::filesystem::create_directories(root + "/scenes");
  std::filesystem::create_directories(root + "/resources/Fx");
  auto write = [](const std::string& p, const std::string& text) { std::ofstream(p) << text; };
  write(root + "/scenes/Noted.json",
        R"({"comment": "Written by a generator", "objects": [{"name": "x", "components": [{"Everything": {"prefab": {"asset": "Fx/Ok"}}}]}]})");
  write(root + "/resources/Fx/Ok.json", R"({"comment": "Kept by hand", "objects": [{"name": "Ok"}]})");
  // The entry differs from the accepted one only by its capital letter, so keys are matched by
  // exact case.
  write(root + "/scenes/Misspelt.json", R"({"Comment": "x", "objects": [{"name": "y"}]})");
  int files = 0;
  auto problems = CheckAssets(root, &files);
  // The rejected file is counted too; the number tells how many were checked, not how many passed.
  EXPECT_EQ(files, 3);
  ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("Misspelt.json"), std::string::npos) << problems[0];
  EXPECT_NE(problems[0].find("unknown entry \"Comment\""), std::string::npos) << problems[0];
}
