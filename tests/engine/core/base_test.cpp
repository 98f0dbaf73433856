/*
 * Checks the engine's helpers for maths, text and random numbers against fixed values. Only the
 * random test builds a Harness, because the seed comes in through its options.
 */
#include <gtest/gtest.h>

#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "engine/host/Harness.h"
#include "engine/time/Random.h"

using namespace engine;

TEST(MathTest, RoundingPingPongAndInterpolation) {
  struct R {
    float in;
    int out;
  };
  // Halves go to the even neighbour: 2.5 gives 2, but 3.5 gives 4. 0.49999997f catches rounding
  // done by adding 0.5f and flooring, since that float sum is already 1.
  for (R r : {R{2.5f, 2}, R{3.5f, 4}, R{-2.5f, -2}, R{0.49999997f, 0}, R{1.5f, 2}}) EXPECT_EQ(Mathf::RoundToInt(r.in), r.out) << r.in;
  // With length 2, 3.5 is 1.5 past the top and so comes back down to 0.5.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3.5f, 2), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(1.25f, 2), 1.25f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15);
  Quat a = Quat::Euler(0, 0, 0), b = Quat::Euler(0, 0, 90);
  EXPECT_NEAR(Quat::Lerp(a, b, 0.5f).EulerAngles().z, 45, 1e-3);
  EXPECT_TRUE(ApproxEqual(Vec3(1, 1, 1), Vec3(1.00005f, 1, 1)));
  EXPECT_FALSE(ApproxEqual(Vec3(1, 1, 1), Vec3(1.001f, 1, 1)));
}

TEST(TextTest, ParsingAndLowerCasing) {
  EXPECT_EQ(ToLowerAscii("Play_Btn 换装"), "play_btn 换装");
  EXPECT_EQ(ParseInt(" 42 "), 42);
  EXPECT_FALSE(ParseInt("4x2"));
  EXPECT_FALSE(ParseInt(""));
  EXPECT_FALSE(ParseInt("99999999999999999999"));
  EXPECT_DOUBLE_EQ(*ParseDouble("2.5"), 2.5);
  EXPECT_FALSE(ParseDouble("nan"));
  EXPECT_EQ(Split("a|b||c", "|"), (std::vector<std::string>{"a", "b", "", "c"}));
}

TEST(RandomTest, SeededRunsReplayAndStayInRange) {
  std::vector<float> first;
  {
    // This harness ends with the block, before the second one starts from the same seed.
    Harness h(HarnessOptions{.seed = 77});
    for (int i = 0; i < 20; ++i) first.push_back(Random::Value());
  }
  Harness h(HarnessOptions{.seed = 77});
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Value(), first[static_cast<size_t>(i)]);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 5000; ++i) {
    int v = Random::Range(2, 5);
    EXPECT_GE(v, 2);
    EXPECT_LT(v, 5);
    sawLow |= v == 2;
    // For ints the upper bound is excluded, so 4 is the highest value of Range(2, 5).
    sawHigh |= v == 4;
    float f = Random::Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(Random::Range(3, 3), 3);
  EXPECT_NEAR(Random::Rotation().Normalized().w * Random::Rotation().Normalized().w, 0.5f, 0.5f);
}
