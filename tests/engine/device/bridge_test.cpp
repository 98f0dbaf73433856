/*
 * Checks how calls go out to the plug-in and how its callbacks come back. Outgoing calls are
 * recorded by DesktopPlugin with name, argument, frame and time. Incoming ones are queued by Post,
 * from whichever thread, and handed over when a frame runs, to the table registered by a component
 * on the named object. Each test gets a new harness with an empty scene, so frame numbers count
 * from zero and a message posted before the first frame arrives at frame 1.
 */
#include <gtest/gtest.h>

#include <thread>

#include "DeviceTestSupport.h"
#include "engine/device/DesktopPlugin.h"
#include "engine/device/DeviceSettings.h"
#include "engine/object/World.h"
#include "engine/reflect/CallbackList.h"

using namespace engine;
using namespace devicetest;

namespace {

using BridgeTest = DeviceTest;

TEST_F(BridgeTest, CallsAreRecordedWithExactNamesArgumentsAndTime) {
  auto& plugin = DesktopPlugin::Get();
  // In silent mode the desktop plug-in records the calls but answers none of them.
  plugin.settings.silent = true;
  h->Frames(3);
  PluginBridge::Call("ShowBanner");
  PluginBridge::Call("addFirebaseInfo", "level_3 完成");
  PluginBridge::Call("onApp", "");
  h->Frame();
  PluginBridge::Call("showReview");

  ASSERT_EQ(plugin.Calls().size(), 4u);
  EXPECT_EQ(plugin.CallNames(), (std::vector<std::string>{"ShowBanner", "addFirebaseInfo", "onApp", "showReview"}));
  EXPECT_EQ(plugin.Calls()[0].argument, std::nullopt);
  EXPECT_EQ(plugin.Calls()[1].argument, "level_3 完成");
  EXPECT_EQ(plugin.Calls()[2].argument, "");  // an empty argument is not no argument
  EXPECT_EQ(plugin.Calls()[0].frame, 3u);
  EXPECT_EQ(plugin.Calls()[3].frame, 4u);
  // The stamp is the engine clock, not the wall clock: after the fourth frame it reads exactly
  // four steps.
  EXPECT_DOUBLE_EQ(plugin.Calls()[3].time, 4 * Harness::kStep);
  EXPECT_EQ(plugin.CountCalls("onApp"), 1);
  EXPECT_TRUE(h->Logs().Contains("Plug-in call " + DeviceSettings::Get().pluginClass + ".addFirebaseInfo(\"level_3 完成\")"));
}

TEST_F(BridgeTest, CallbacksArriveBetweenFramesAtTheRegisteredHandlerOnly) {
  auto* receiver = MakeReceiver({"SetCountry", "CloseMusic"});
  // A second component on the same object offers no table; its methods stay out of reach.
  auto* bystander = receiver->GetObject()->AddComponent<CallbackRecorder>();
  // Moves the clock to frame 1, so the posts below are delivered at frame 2.
  h->Frame();
  PluginBridge::Post("MyADManager", "SetCountry", "US");
  PluginBridge::Post("MyADManager", "CloseMusic");
  PluginBridge::Post("MyADManager", "Secret", "x");
  // Post has only queued the messages; a handler must not run inside the caller.
  EXPECT_TRUE(receiver->received.empty());
  h->Frame();
  EXPECT_EQ(receiver->received, (std::vector<std::string>{"SetCountry(US)@2", "CloseMusic()@2"}));
  EXPECT_TRUE(bystander->received.empty());
  EXPECT_TRUE(h->Logs().Contains("Plug-in callback MyADManager.Secret dropped: no handler of that name"));

  // The general call by name does reach the method: the bridge is the narrower door.
  CallByName(receiver->GetObject(), "Secret");
  EXPECT_EQ(receiver->received.back(), "Secret");
}

TEST_F(BridgeTest, UnknownNamesAndMissingObjectsAreLoggedAndDropped) {
  auto* receiver = MakeReceiver({"SetCountry"});
  SceneObject::Create("Plain");
  PluginBridge::Post("Nobody", "SetCountry", "US");
  PluginBridge::Post("Plain", "SetCountry", "US");
  // Handler names match exactly, case included, so this misses SetCountry.
  PluginBridge::Post("MyADManager", "setcountry", "US");
  PluginBridge::Post("MyADManager", "", "US");
  h->Frames(2);
  EXPECT_TRUE(receiver->received.empty());
  EXPECT_TRUE(h->Logs().Contains("Plug-in callback Nobody.SetCountry dropped: no object Nobody"));
  EXPECT_TRUE(h->Logs().Contains("Plug-in callback Plain.SetCountry dropped: Plain takes no plug-in callbacks"));
  EXPECT_TRUE(h->Logs().Contains("Plug-in callback MyADManager.setcountry dropped: no handler of that name"));
  // A dropped callback is logged below error level, since the plug-in may send names the game does
  // not use.
  EXPECT_EQ(h->Logs().ErrorCount(), 0);

  // A destroyed owner takes its table with it.
  Destroy(receiver->GetObject());
  // The destruction has to take effect before the next post is delivered; the reason logged is
  // then the missing object, not a missing handler.
  h->Frame();
  PluginBridge::Post("MyADManager", "SetCountry", "US");
  h->Frame();
  EXPECT_TRUE(h->Logs().Contains("Plug-in callback MyADManager.SetCountry dropped: no object MyADManager"));
}

TEST_F(BridgeTest, HandlersMayReregisterAndTheirOwnPostsWaitForTheNextFrame) {
  auto* receiver = MakeReceiver({"A"});
  std::vector<std::string> seen;
  // Replaces the table MakeReceiver set up. The lambdas capture by reference, so seen and receiver
  // must outlive the frames run below.
  PluginBridge::RegisterHandlers(receiver, {{"A",
                                             [&](const std::string&) {
                                               seen.push_back("A@" + std::to_string(Clock::FrameCount()));
                                               // Swaps the table while a handler from the old one
                                               // is still running, so the delivery code must not
                                               // depend on the old table staying in place.
                                               PluginBridge::RegisterHandlers(receiver, {{"B", [&](const std::string&) {
                                                                                           seen.push_back("B@" + std::to_string(Clock::FrameCount()));
                                                                                         }}});
                                               PluginBridge::Post("MyADManager", "B");
                                             }}});
  PluginBridge::Post("MyADManager", "A");
  // A is delivered in frame 1 and posts B, which must not join the batch being delivered and so
  // comes in frame 2. The third frame would show a repeated delivery.
  h->Frames(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"A@1", "B@2"}));
  EXPECT_TRUE(receiver->received.empty());  // the replaced table is gone
}

TEST_F(BridgeTest, CallbacksFromOtherThreadsArriveInOrderOnTheMainThread) {
  auto* receiver = MakeReceiver({"getBannerHeight"});
  std::thread plugin([] {
    for (int i = 0; i < 200; ++i) PluginBridge::Post("MyADManager", "getBannerHeight", std::to_string(i));
  });
  // Joining first guarantees that all 200 posts are queued before the frame runs, so a single
  // frame has to deliver them all.
  plugin.join();
  h->Frame();
  ASSERT_EQ(receiver->received.size(), 200u);
  EXPECT_EQ(receiver->received.front(), "getBannerHeight(0)@1");
  EXPECT_EQ(receiver->received.back(), "getBannerHeight(199)@1");
}

TEST_F(BridgeTest, ANewEngineStartsWithoutTheOldOnesCallbacks) {
  PluginBridge::Post("MyADManager", "SetCountry", "US");
  h->Restart();
  ASSERT_TRUE(h->LoadSceneText("S", R"({"objects": []})"));
  // The new receiver has the very name and handler the old post was addressed to, so a queue that
  // survived the restart would show up here.
  auto* receiver = MakeReceiver({"SetCountry"});
  h->Frames(2);
  EXPECT_TRUE(receiver->received.empty());
}

}  // namespace
