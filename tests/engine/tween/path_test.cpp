// The path component: built when it first runs, its completion event, restarts from here.
#include "TweenTestSupport.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/TweenPath.h"

using namespace tween_tests;

namespace {

using Lines = std::vector<std::string>;

// Answers the scene's callback-list calls on the path's object.
class Sayer : public Component {
 public:
  void Say(std::string s) { Note("said " + s); }
};

class PathTest : public TweenTest {
 protected:
  void SetUp() override {
    TweenTest::SetUp();
    auto& r = TypeRegistry::Get();
    if (r.FirstTime("tests.tween.path")) r.ComponentType<Sayer>("Sayer").Method("Say", &Sayer::Say);
    ASSERT_TRUE(h->LoadSceneFile(std::string(PLAYBOX_TEST_FIXTURES) + "/tween/path.json", "Path"));
    walker = h->Find("Walker");
    ASSERT_NE(walker, nullptr);
    path = walker->GetComponent<TweenPath>();
    ASSERT_NE(path, nullptr);
  }
  Vec3 At() const { return walker->GetTransform()->Position(); }
  SceneObject* walker = nullptr;
  TweenPath* path = nullptr;
};

}  // namespace

TEST_F(PathTest, WalksItsWaypointsAtAnEvenSpeedFromWhereItStands) {
  EXPECT_FLOAT_EQ(path->Duration(), 2);
  EXPECT_FALSE(path->IsBuilt());  // not before it first runs
  path->onComplete->AddListener([] { Note("walked"); });
  Frames(30);
  EXPECT_TRUE(ApproxEqual(At(), {5, 0, 0}, 1e-3f));
  Frames(30);
  EXPECT_TRUE(ApproxEqual(At(), {10, 0, 0}, 1e-3f));
  Frames(30);
  EXPECT_TRUE(ApproxEqual(At(), {10, 5, 0}, 1e-3f));
  EXPECT_TRUE(Journal().empty());
  Frames(30);
  EXPECT_TRUE(ApproxEqual(At(), {10, 10, 0}, 1e-3f));
  EXPECT_EQ(Journal(), (Lines{"walked"}));
}

TEST_F(PathTest, CompletionGoesToTheEventItHadWhenItBuilt) {
  Frames(1);  // built now, with the event from the scene file
  path->onComplete = std::make_shared<CallbackList<>>();
  path->onComplete->AddListener([] { Note("replacement"); });
  path->onComplete->AddListener([] { Note("added later"); });
  Frames(120);
  EXPECT_TRUE(Journal().empty());

  // A path on an object first activated later builds with the event it has by then.
  SceneObject* later = h->FindAny("Later");
  later->AddComponent<Sayer>();
  auto* laterPath = later->GetComponent<TweenPath>();
  laterPath->onComplete = std::make_shared<CallbackList<>>();
  laterPath->onComplete->AddListener([] { Note("mine"); });
  later->SetActive(true);
  Frames(1);
  EXPECT_TRUE(ApproxEqual(later->GetTransform()->Position(), Vec3::LerpUnclamped({5, 5, 0}, {5, 15, 0}, 1.0f / 60),
                          1e-3f));
  Frames(59);
  EXPECT_TRUE(ApproxEqual(later->GetTransform()->Position(), {5, 15, 0}, 1e-3f));
  Frames(60);  // yoyo: back where it began
  EXPECT_TRUE(ApproxEqual(later->GetTransform()->Position(), {5, 5, 0}, 1e-3f));
  EXPECT_EQ(Journal(), (Lines{"mine"}));
}

TEST_F(PathTest, RestartFromHereReanchorsARelativePath) {
  Frames(121);
  EXPECT_TRUE(ApproxEqual(At(), {10, 10, 0}, 1e-3f));
  walker->GetTransform()->SetPosition({100, 0, 0});
  path->Restart(true);
  Frames(30);
  EXPECT_TRUE(ApproxEqual(At(), {105, 0, 0}, 1e-3f));
  path->Restart(false);  // the anchor it had
  Frames(30);
  EXPECT_TRUE(ApproxEqual(At(), {105, 0, 0}, 1e-3f));
  walker->GetTransform()->SetPosition({0, 0, 0});
  path->Restart(false);
  Frames(30);
  EXPECT_TRUE(ApproxEqual(At(), {105, 0, 0}, 1e-3f));
}

TEST_F(PathTest, ACurvedPathWaitsForPlayAndEndsOnItsLastWaypoint) {
  SceneObject* curvy = h->Find("Curvy");
  auto* p = curvy->GetComponent<TweenPath>();
  Frames(30);
  EXPECT_TRUE(ApproxEqual(curvy->GetTransform()->Position(), {0, 0, 0}, 1e-4f));
  p->Play();
  Frames(30);
  Vec3 mid = curvy->GetTransform()->Position();
  EXPECT_GT(mid.y, 5);  // bends up through the middle waypoint
  Frames(31);
  EXPECT_TRUE(ApproxEqual(curvy->GetTransform()->Position(), {20, 0, 0}, 1e-3f));
  EXPECT_TRUE(p->GetTween().IsActive());  // kept for restarts
}
