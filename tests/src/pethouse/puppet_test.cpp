/*
 * Checks that the pet shows one mood at a time and falls back to idling when the mood is over, and
 * that the selector copes with a stored index that has no puppet. Open stores a pet index and
 * loads the fixture, after which the tests drive the pet found through the static Instance. Game
 * time moves only by stepping the harness, so the end of a mood is bracketed by a look shortly
 * before it and one shortly after. Results are read from the active scene objects, the puppets'
 * lists of played animations and the silent audio's play counts.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/fx/SkeletonPuppet.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "src/scenes/pethouse/CanTingPetCtrl.h"
#include "src/scenes/pethouse/CanTingPetSelectCtrl.h"

// The pet as a mood puppet, on a fixture of three puppets (the cat without a jumping group) and
// their selector; the shipped assets give the sounds.
namespace {

using Mood = CanTingPetCtrl::CanTingPetAnimType;

class PuppetTest : public ::testing::Test {
 protected:
  // The index must be stored before the load, since the pet that is current after the first frame
  // follows from it: 1 gives Dog1, 2 gives Cat.
  void Open(int pet) {
    KeyValueStore::SetInt("PetIndexKey", pet);
    ASSERT_TRUE(h.LoadSceneFile(std::string(PLAYBOX_TEST_FIXTURES) + "/pethouse/puppets.json", "Puppets"));
    h.Frame();
  }
  // A path that finds nothing reads as off, just like an inactive object, so false alone does not
  // prove that the object exists.
  bool On(const std::string& path) {
    SceneObject* o = h.FindAny("Canvas/" + path);
    return o && o->ActiveInHierarchy();
  }
  SkeletonPuppet* Puppet(const std::string& path) { return h.FindAny("Canvas/" + path)->GetComponent<SkeletonPuppet>(); }

  PlayHarness h;
};

}  // namespace

TEST_F(PuppetTest, AMoodLastsItsTimeFromItsOwnCallThenThePetIdles) {
  Open(0);
  CanTingPetCtrl* pet = CanTingPetCtrl::Instance.Get();
  ASSERT_TRUE(pet);
  EXPECT_EQ(pet->animType, Mood::idle);
  EXPECT_TRUE(On("Dog0/Anim/Idle"));
  EXPECT_FALSE(On("Dog0/Normal"));
  ASSERT_EQ(Puppet("Dog0/Anim/Idle")->Played().size(), 1u);

  pet->Happy();
  EXPECT_TRUE(On("Dog0/Normal/Happy"));
  EXPECT_FALSE(On("Dog0/Anim"));
  h.Seconds(1);
  pet->Unhappy();
  EXPECT_TRUE(On("Dog0/Normal/Unhappy"));
  EXPECT_FALSE(On("Dog0/Normal/Happy"));
  // This check is 2.45 s after Happy and 1.45 s after Unhappy; an end counted from Happy's call
  // would already have the pet idle here.
  h.Seconds(1.45);
  EXPECT_EQ(pet->animType, Mood::unhappy);
  h.Seconds(0.1);
  EXPECT_EQ(pet->animType, Mood::idle);
  EXPECT_TRUE(On("Dog0/Anim/Idle"));
  // One play from the load and one from the return to idle.
  EXPECT_EQ(Puppet("Dog0/Anim/Idle")->Played().size(), 2u);
}

TEST_F(PuppetTest, JumpFailPlaysOnceAndEatChewsThreeTimes) {
  Open(1);
  CanTingPetCtrl* pet = CanTingPetCtrl::Instance.Get();
  ASSERT_EQ(pet->Name(), "Dog1");
  pet->JumpFail();
  EXPECT_TRUE(On("Dog1/Anim/Jump"));
  EXPECT_FALSE(On("Dog1/Anim/Idle"));
  ASSERT_EQ(Puppet("Dog1/Anim/Jump")->Played().size(), 1u);
  EXPECT_FALSE(Puppet("Dog1/Anim/Jump")->Played().back().loop);
  h.Seconds(1.6);
  EXPECT_EQ(pet->animType, Mood::idle);
  EXPECT_EQ(Puppet("Dog1/Anim/Jump")->Played().size(), 1u);

  auto chews = [] { return Audio::Silent()->PlayCount("吃东西"); };
  pet->Eat();
  EXPECT_TRUE(On("Dog1/Anim/Eat"));
  EXPECT_TRUE(On("Dog1/Crumbs"));
  EXPECT_TRUE(Puppet("Dog1/Anim/Eat")->Played().back().loop);
  EXPECT_EQ(chews(), 1);
  // The chews fall at the call, then about 0.5 s and 1 s later: one is counted at 0.45 s, two at
  // 0.55 s, three at 1.05 s, and still three at 2.05 s.
  h.Seconds(0.45);
  EXPECT_EQ(chews(), 1);
  h.Seconds(0.1);
  EXPECT_EQ(chews(), 2);
  h.Seconds(0.5);
  EXPECT_EQ(chews(), 3);
  h.Seconds(1);
  EXPECT_EQ(pet->animType, Mood::idle);
  EXPECT_EQ(chews(), 3);
}

TEST_F(PuppetTest, APuppetWithoutAJumpStillIdlesAfterJumpFail) {
  Open(2);
  CanTingPetCtrl* pet = CanTingPetCtrl::Instance.Get();
  ASSERT_EQ(pet->Name(), "Cat");
  pet->JumpFail();
  EXPECT_EQ(pet->animType, Mood::jumpFail);
  EXPECT_TRUE(On("Cat/Anim"));
  EXPECT_FALSE(On("Cat/Anim/Idle"));
  h.Seconds(1.6);
  EXPECT_EQ(pet->animType, Mood::idle);
  EXPECT_TRUE(On("Cat/Anim/Idle"));
}

TEST_F(PuppetTest, AStoredPetPastThePuppetsHidesThemAllAndKeepsTheCurrentOne) {
  Open(1);
  CanTingPetCtrl* before = CanTingPetCtrl::Instance.Get();
  ASSERT_TRUE(before);
  // The puppets have indices 0 to 2, so 3 is the first one past the end.
  KeyValueStore::SetInt("PetIndexKey", 3);
  h.Find("Selector")->GetComponent<CanTingPetSelectCtrl>()->Reset();
  for (const char* p : {"Dog0", "Dog1", "Cat"}) EXPECT_FALSE(On(p)) << p;
  EXPECT_EQ(CanTingPetCtrl::Instance.Get(), before);
  EXPECT_EQ(h.Logs().Count("CanTingPetSelectCtrl: no pet 3 among 3"), 1);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}
