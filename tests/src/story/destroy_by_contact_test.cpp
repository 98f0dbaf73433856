// The contact piece on fixtures (no shipped scene places it): "selinna" and an insect, another carrier
// and what hits it, through the real contact pass.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/Globe.h"
#include "src/core/presentation/anim/SC_shakeCamera.h"
#include "tests/support/CameraCanvasScene.h"

using namespace engine;  // NOLINT(google-build-using-namespace)

namespace {

int Heard(const std::string& name) { return Audio::Silent()->PlayCount(name); }

// The text in more is spliced into the components array right after the collider, so it must begin
// with a comma. Collider and rect have the same size.
std::string Body(int id, const std::string& name, int x, int y, const std::string& more = "") {
  return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "rect": {"position": [)" + std::to_string(x) +
         ", " + std::to_string(y) + R"(], "size": [100, 100]}, "components": [{"Image": {"raycastTarget": false}},
         {"CanvasGroup": {}}, {"BoxCollider": {"size": [100, 100]}})" + more + "]}";
}

class ContactPieceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the scene loads and again for each test, because the accessors hand out
    // references to shared values. Half of each, 667 and 375, is the limit that the on-screen test
    // expects.
    Globe::screenW() = 1334;
    Globe::screenH() = 750;
    // Selinna and Net carry DestroyByContact, while Bug and Ball are plain bodies. They stand at
    // least 300 units apart with boxes of 100, so nothing touches until a test moves something.
    // The single particle path is effect 0, which appears as Star(Clone).
    const std::string kids = Body(10, "selinna", -400, 0, R"(, {"DestroyByContact": {}}, {"SC_shakeCamera": {"selfCamera": {"ref": 1}}})") +
                             "," + Body(11, "Bug", 0, 0) + "," + Body(12, "Net", 400, 0, R"(, {"DestroyByContact": {}})") + "," +
                             Body(13, "Ball", 0, 300) + "," +
                             R"({"name": "ParticleManager", "rect": {}, "components": [{"ParticleManager": {"particlePathArray": ["Particle/Star"]}}]})";
    ASSERT_TRUE(h.LoadSceneText("Contact", CameraCanvasScene(kids))) << h.Logs().Dump();
    h.Frame();
  }
  SceneObject* At(const std::string& name) { return h.Find("Canvas/" + name); }
  // Puts both centres on the same point so that the boxes overlap. The contact itself is noticed
  // in the next frame, which is why the tests step one before checking.
  void MoveOnto(const std::string& what, const std::string& onto) {
    At(what)->GetTransform()->SetPosition(At(onto)->GetTransform()->Position());
  }
  PlayHarness h;
};

TEST_F(ContactPieceTest, AnInsectHittingSelinnaScreamsShakesTheCameraAndFadesAwayInHalfASecond) {
  SceneObject* bug = At("Bug");
  MoveOnto("Bug", "selinna");
  h.Frame();
  EXPECT_EQ(Heard("虫子惨叫"), 1);
  EXPECT_TRUE(At("selinna")->GetComponent<SC_shakeCamera>()->isshakeCamera);
  EXPECT_FALSE(bug->GetComponent<Collider2D>()->Enabled()) << "it cannot hit again while it fades";
  EXPECT_TRUE(h.FindAny("Canvas/Star(Clone)")) << "effect 0 where the insect was";
  // 0.4 s into a fade of half a second, so the insect is still there but less than half opaque.
  h.Seconds(0.4);
  // Guards the raw pointer used in the next two checks. Once the insect is gone the pointer is no
  // longer valid, so the later check looks it up by name.
  ASSERT_TRUE(At("Bug"));
  EXPECT_LT(bug->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
  EXPECT_GT(bug->GetComponent<CanvasGroup>()->Alpha(), 0.0f);
  h.Seconds(0.2);
  EXPECT_FALSE(At("Bug"));
  // Still one scream although the two stayed on top of each other, because the insect's collider
  // was switched off at the first hit.
  EXPECT_EQ(Heard("虫子惨叫"), 1);
  EXPECT_EQ(Heard("一关完成"), 0);
  EXPECT_TRUE(At("selinna")) << "selinna itself stays";
}

TEST_F(ContactPieceTest, AnotherCarrierRemovesWhatHitsItAtOnce) {
  MoveOnto("Ball", "Net");
  h.Frame();
  EXPECT_EQ(Heard("一关完成"), 1);
  EXPECT_TRUE(h.Logs().ContainsExact("chufa"));
  // The sound and the log come in the frame of the contact; the ball is checked for a frame later,
  // with no fade in between.
  h.Frame();
  EXPECT_FALSE(At("Ball"));
  EXPECT_TRUE(At("Net"));
  EXPECT_EQ(Heard("虫子惨叫"), 0);
}

// On a 1334 by 750 screen, selinna's x of 2000 is cut to 667 and her y of -900 to -375, while z
// keeps its 3. Net is put at the same place and keeps x = 2000, so carrying DestroyByContact is
// not enough to be held on screen.
TEST_F(ContactPieceTest, SelinnaIsKeptOnScreenAndOtherCarriersAreNot) {
  At("selinna")->GetTransform()->SetLocalPosition({2000, -900, 3});
  At("Net")->GetTransform()->SetLocalPosition({2000, -900, 3});
  h.Frame();
  Vec3 kept = At("selinna")->GetTransform()->LocalPosition();
  EXPECT_FLOAT_EQ(kept.x, 667);
  EXPECT_FLOAT_EQ(kept.y, -375);
  EXPECT_FLOAT_EQ(kept.z, 3);
  EXPECT_FLOAT_EQ(At("Net")->GetTransform()->LocalPosition().x, 2000);
}

}  // namespace
