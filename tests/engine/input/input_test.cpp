/*
 * Feeds raw mouse, touch and key events to InputDriver and checks what Input reports after the
 * next frame. Events wait until Harness::Frame, which turns them into held states and into down
 * and up edges that last one frame. The same fingers are read in three ways: as touches by index,
 * as pointers by id, and merged into the primary mouse button. The last test needs no Harness and
 * checks the order in which raycast hits lie over each other.
 */
#include <gtest/gtest.h>

#include "engine/host/Harness.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/input/Raycaster.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
 protected:
  // Runs once, before the first fixture and its Harness are constructed; each test then has a
  // Harness of its own.
  static void SetUpTestSuite() { InstallInputModule(); }
  Harness h;
};

struct Polled {
  bool held, down, up;
  // Compares the three flags together, so one expectation covers a button's whole state in a
  // frame.
  bool operator==(const Polled&) const = default;
};
Polled Primary() { return {Input::GetMouseButton(0), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0)}; }

}  // namespace

TEST_F(InputTest, ThePrimaryButtonIsPressedHeldAndReleasedFrameByFrame) {
  InputDriver::MouseButton(0, true, {10, 20});
  EXPECT_EQ(Primary(), (Polled{false, false, false}));  // nothing before the frame
  h.Frame();
  EXPECT_EQ(Primary(), (Polled{true, true, false}));
  EXPECT_TRUE(ApproxEqual(Input::MousePosition(), {10, 20, 0}));
  h.Frame();
  EXPECT_EQ(Primary(), (Polled{true, false, false}));
  InputDriver::MouseMove({30, 40});
  InputDriver::MouseButton(0, false, {30, 40});
  h.Frame();
  EXPECT_EQ(Primary(), (Polled{false, false, true}));
  h.Frame();
  EXPECT_EQ(Primary(), (Polled{false, false, false}));
  // Down and up within one frame: both show for that frame.
  InputDriver::MouseButton(0, true, {1, 1});
  InputDriver::MouseButton(0, false, {1, 1});
  // Held is the state after the frame's last event, so it is false here although both edges are
  // reported.
  h.Frame();
  EXPECT_EQ(Primary(), (Polled{false, true, true}));
}

TEST_F(InputTest, FingersAreTouchesAndTheFirstOneDrivesTheMouse) {
  InputDriver::TouchDown(0, {100, 100});
  h.Frame();
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Primary(), (Polled{true, true, false}));
  InputDriver::TouchDown(1, {300, 50});
  // Finger 0 went down first, so the mouse position follows it and not the newer finger 1. Its
  // delta is the move since the last frame: 110 - 100 and 105 - 100.
  InputDriver::TouchMove(0, {110, 105});
  h.Frame();
  EXPECT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_TRUE(ApproxEqual(Input::GetTouch(0).deltaPosition, {10, 5}));
  // GetTouch takes an index into the current touches, not a finger id; the id has to be read from
  // the result.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  EXPECT_TRUE(ApproxEqual(Input::MousePosition(), {110, 105, 0}));
  EXPECT_EQ(Primary(), (Polled{true, false, false}));
  h.Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  InputDriver::TouchUp(0, {110, 105});
  h.Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);  // seen for one frame
  EXPECT_EQ(Primary(), (Polled{true, false, false}));      // another finger is still down
  InputDriver::TouchUp(1, {300, 50});
  h.Frame();
  // The lifted finger still counts during its Ended frame. The primary button goes up only now,
  // when no finger is left down.
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Primary(), (Polled{false, false, true}));
  h.Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
  // An empty touch has the id 0, which is also a real finger's id, so the id alone does not show
  // whether a touch exists.
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range reads as empty
}

// Each pointer read by id, whichever went down first: a finger resting since before changes nothing
// for another, and a finger lifted and put down again in one frame is a new press.
TEST_F(InputTest, EachPointerIsReadByItsIdWithOneNumberAPress) {
  struct Read {
    bool held, down, up;
    bool operator==(const Read&) const = default;
  };
  // Takes one snapshot of the pointer, so the three flags belong to the same press.
  auto read = [](int id) {
    const PointerState p = Input::GetPointer(id);
    return Read{p.held, p.down, p.up};
  };
  InputDriver::TouchDown(7, {2, 250});
  h.Frame();
  // Press numbers grow with each new press, so comparing two of them tells which came later,
  // whatever the finger ids.
  const uint64_t palm = Input::GetPointer(7).press;
  InputDriver::TouchDown(0, {400, 300});
  h.Frame();
  const PointerState finger = Input::GetPointer(0);
  EXPECT_EQ(read(0), (Read{true, true, false}));
  EXPECT_GT(finger.press, palm);
  EXPECT_TRUE(ApproxEqual(finger.position, {400, 300, 0}));
  EXPECT_EQ(Input::LatestPress().id, 0);
  EXPECT_TRUE(Input::AnyPointerDown());
  InputDriver::TouchUp(0, {420, 310});
  h.Frame();
  EXPECT_EQ(read(0), (Read{false, false, true}));
  EXPECT_EQ(read(7), (Read{true, false, false}));
  EXPECT_TRUE(Input::AnyPointerUp());
  // A lifted finger stops being the latest press in the very frame that reports its release, and
  // the older finger still held takes its place.
  EXPECT_EQ(Input::LatestPress().id, 7);
  h.Frame();
  // Gone, it reads as up where it left, its last press kept.
  EXPECT_EQ(read(0), (Read{false, false, false}));
  EXPECT_TRUE(ApproxEqual(Input::GetPointer(0).position, {420, 310, 0}));
  EXPECT_EQ(Input::GetPointer(0).press, finger.press);
  EXPECT_FALSE(Input::AnyPointerUp());
  // Down, up and down again within one frame: a new press, held.
  InputDriver::TouchDown(0, {10, 10});
  h.Frame();
  const uint64_t first = Input::GetPointer(0).press;
  // Both events reach the same frame. The id then stands for the new press, so it reads down and
  // held with no up, and only the larger press number shows that the finger left in between.
  InputDriver::TouchUp(0, {10, 10});
  InputDriver::TouchDown(0, {50, 50});
  h.Frame();
  EXPECT_EQ(read(0), (Read{true, true, false}));
  EXPECT_GT(Input::GetPointer(0).press, first);
  EXPECT_EQ(Input::Pointers().size(), 3u);  // the palm, the lifted press and the new one
  // The mouse is a pointer of its own.
  EXPECT_EQ(read(Input::kMouse), (Read{false, false, false}));
  // Fingers drive the primary button but not this pointer: two are down here, and kMouse read as
  // up until the mouse's own button was pressed.
  InputDriver::MouseButton(0, true, {5, 6});
  h.Frame();
  EXPECT_EQ(read(Input::kMouse), (Read{true, true, false}));
  EXPECT_EQ(Input::LatestPress().id, Input::kMouse);
}

TEST_F(InputTest, KeysByNameWithEscapeAsTheBackKey) {
  // Names match whatever their case, as the lower-case ones below show, and an unknown name gives
  // None rather than an error.
  EXPECT_EQ(KeyCodeFromName("Back"), KeyCode::Escape);
  EXPECT_EQ(KeyCodeFromName("escape"), KeyCode::Escape);
  EXPECT_EQ(KeyCodeFromName("W"), KeyCode::W);
  EXPECT_EQ(KeyCodeFromName("space"), KeyCode::Space);
  EXPECT_EQ(KeyCodeFromName("3"), KeyCode::Alpha3);
  EXPECT_EQ(KeyCodeFromName("Hyper"), KeyCode::None);
  InputDriver::KeyDown(KeyCode::W);
  InputDriver::KeyDown(KeyCode::Escape);
  h.Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::AnyKeyDown());
  InputDriver::KeyDown(KeyCode::W);  // a repeat is no new press
  h.Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
  // Releases the keys still down, W and Escape, and like other events shows at the next frame. A
  // key that was never pressed gets no up edge, and AnyKey is already false while the two edges
  // are reported.
  InputDriver::ReleaseAll();
  h.Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::S));
  EXPECT_FALSE(Input::AnyKey());
}

TEST(Raycast, TheHitDrawnLastIsOnTop) {
  // Fields run from the strongest to the weakest: overlay, camera, layer, order, depth, and last
  // the distance, where the smaller value wins.
  auto hit = [](bool overlay, float cam, int layer, int order, int64_t depth, float dist) {
    RaycastHit h;
    h.sorting = {overlay, cam, layer, order, depth};
    h.distance = dist;
    return h;
  };
  RaycastHit base = hit(false, 0, 0, 0, 0, 5);
  struct Case {
    const char* what;
    RaycastHit higher;
  };
  // Each hit beats the base, which is zeros at distance 5, in one field and loses in the weaker
  // ones. The higher layer, for example, has 1 against 0 but order -9, depth -9 and distance 99,
  // so comparing the fields in another order would fail a case.
  const Case cases[] = {
      {"over the screen", hit(true, -9, -9, -9, -9, 99)},
      {"a deeper camera", hit(false, 1, -9, -9, -9, 99)},
      {"a higher sorting layer", hit(false, 0, 1, -9, -9, 99)},
      {"a higher sorting order", hit(false, 0, 0, 1, -9, 99)},
      {"later in the draw order", hit(false, 0, 0, 0, 1, 99)},
      {"nearer the camera", hit(false, 0, 0, 0, 0, 4)},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(IsAbove(c.higher, base)) << c.what;
    // Checked both ways round, since a comparison that held in both directions could not order the
    // hits.
    EXPECT_FALSE(IsAbove(base, c.higher)) << c.what;
  }
}
