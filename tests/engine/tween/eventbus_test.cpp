// Typed events: synchronous broadcast in registration order, changes during a broadcast, dead listeners.
#include <functional>

#include "TweenTestSupport.h"
#include "engine/object/World.h"
#include "engine/object/EventBus.h"

using namespace tween_tests;

namespace {

struct GameEvent {
  std::string EventName;
};
struct OtherEvent {
  std::string EventName;
};

// Listens while enabled, as the game's listeners do.
class Ear : public Component, public EventListener<GameEvent> {
 public:
  std::function<void()> onHear;
  void OnEnabled() override { EventBus::AddListener<GameEvent>(this); }
  void OnDisabled() override { EventBus::RemoveListener<GameEvent>(this); }
  void OnEvent(const GameEvent& e) override {
    Note(Name() + ":" + e.EventName);
    if (onHear) onHear();
  }
};

// Never unregisters: only the bus's own check keeps it from being called once destroyed.
class Forgetful : public Component, public EventListener<GameEvent>, public EventListener<OtherEvent> {
 public:
  void OnCreated() override {
    EventBus::AddListener<GameEvent>(this);
    EventBus::AddListener<OtherEvent>(this);
  }
  void OnEvent(const GameEvent& e) override { Note(Name() + ":" + e.EventName); }
  void OnEvent(const OtherEvent& e) override { Note(Name() + " other:" + e.EventName); }
};

using Lines = std::vector<std::string>;

class EventBusTest : public TweenTest {
 protected:
  Ear* AddEar(const std::string& name) { return Make(name)->AddComponent<Ear>(); }
};

}  // namespace

TEST_F(EventBusTest, BroadcastReachesEveryListenerAtOnceInTheOrderTheyRegistered) {
  Ear* a = AddEar("A");
  AddEar("B");
  AddEar("C");
  EventBus::Broadcast(GameEvent{"Ping"});
  EXPECT_EQ(Journal(), (Lines{"A:Ping", "B:Ping", "C:Ping"}));  // inside the call, no frame needed
  Journal().clear();
  a->SetEnabled(false);
  EventBus::Broadcast(GameEvent{"Pong"});
  a->SetEnabled(true);  // back, now last
  EventBus::Broadcast(GameEvent{"Again"});
  EXPECT_EQ(Journal(), (Lines{"B:Pong", "C:Pong", "B:Again", "C:Again", "A:Again"}));
  EXPECT_EQ(EventBus::ListenerCount<GameEvent>(), 3u);
  EXPECT_EQ(EventBus::ListenerCount<OtherEvent>(), 0u);
}

TEST_F(EventBusTest, ListenersAddedDuringABroadcastWaitAndRemovedOnesAreNotCalled) {
  Ear* a = AddEar("A");
  Ear* b = AddEar("B");
  Ear* c = AddEar("C");
  a->onHear = [&] {
    c->SetEnabled(false);  // another, later in the list
    AddEar("D");           // joins during the broadcast
    a->onHear = nullptr;
  };
  b->onHear = [&] { b->SetEnabled(false); };  // itself
  EventBus::Broadcast(GameEvent{"One"});
  EXPECT_EQ(Journal(), (Lines{"A:One", "B:One"}));
  Journal().clear();
  EventBus::Broadcast(GameEvent{"Two"});
  EXPECT_EQ(Journal(), (Lines{"A:Two", "D:Two"}));
}

TEST_F(EventBusTest, DestroyedListenersAreNeverCalled) {
  AddEar("A");
  Ear* b = AddEar("B");
  SceneObject* f = Make("F");
  f->AddComponent<Forgetful>();
  Destroy(b->GetObject());  // its OnDisabled comes at the end of the frame
  Destroy(f);
  EventBus::Broadcast(GameEvent{"Now"});
  EventBus::Broadcast(OtherEvent{"Now"});
  EXPECT_EQ(Journal(), (Lines{"A:Now"}));
  Frames(2);
  Journal().clear();
  EventBus::Broadcast(GameEvent{"Later"});
  EventBus::Broadcast(OtherEvent{"Later"});
  EXPECT_EQ(Journal(), (Lines{"A:Later"}));
  EXPECT_EQ(EventBus::ListenerCount<OtherEvent>(), 0u);
}
