/*
 * Fixes what callers may rely on when reading JSON from outside: a body either parses within the
 * limits or gives no value and an error text, and a field of the wrong kind reads as absent. The
 * tests parse a body, wrap it in a view and compare the typed reads with expected optionals.
 * Writing is covered as well, for field order and for invalid UTF-8.
 */
#include <gtest/gtest.h>

#include "engine/net/Json.h"

using namespace engine;

namespace {

// Numbers and strings share one text form, so 200, 200.0, 2e2 and "200" compare equal as "200",
// while letter case is kept. Booleans, null and containers have no text form, and a root that is
// an array has no "status".
TEST(Json, StatusReadsByItsTextForm) {
  struct Case {
    const char* body;
    std::optional<std::string> text;
  } cases[] = {
      {R"({"status":200})", "200"},     {R"({"status":"200"})", "200"},       {R"({"status":200.0})", "200"},
      {R"({"status":2e2})", "200"},     {R"({"status":"success"})", "success"}, {R"({"status":"Success"})", "Success"},
      {R"({"status":-1})", "-1"},       {R"({"status":0.5})", "0.5"},        {R"({"status":true})", std::nullopt},
      {R"({"status":null})", std::nullopt}, {R"({"status":[200]})", std::nullopt}, {R"({"status":{}})", std::nullopt},
      {R"({"other":1})", std::nullopt}, {R"([200])", std::nullopt},
  };
  for (auto& c : cases) {
    auto j = ParseJson(c.body);
    ASSERT_TRUE(j) << c.body;
    EXPECT_EQ(JsonView(*j)["status"].Text(), c.text) << c.body;
  }
}

TEST(Json, HostileBodiesGiveAbsentNeverAThrow) {
  std::string deep(100000, '[');
  std::string deepInString = "\"" + std::string(1000, '[') + "\"";
  // Well-formed JSON with a value of 2,097,152 characters, so its size is the only ground for
  // refusing it.
  std::string huge = "{\"a\":\"" + std::string(2 << 20, 'x') + "\"}";
  // Nesting is accepted up to 64 levels and refused at 65; brackets inside a string do not count
  // towards it.
  struct Case {
    const char* name;
    std::string text;
    bool parses;
  } cases[] = {
      {"deep nesting", deep, false},
      {"deep nesting closed", std::string(65, '[') + std::string(65, ']'), false},
      {"brackets inside a string", deepInString, true},
      {"64 levels", std::string(64, '[') + std::string(64, ']'), true},
      {"huge", huge, false},
      {"empty", "", false},
      {"not JSON", "<html>502 Bad Gateway</html>", false},
      {"truncated", R"({"status":"success","data":{"apps":[)", false},
      {"invalid UTF-8", "{\"a\":\"\xff\xfe\"}", false},
      {"trailing text", R"({"a":1} x)", false},
  };
  for (auto& c : cases) {
    std::string error;
    auto j = ParseJson(c.text, &error);
    EXPECT_EQ(j.has_value(), c.parses) << c.name;
    if (!c.parses) {
      EXPECT_FALSE(error.empty()) << c.name;
    }
  }
}

TEST(Json, WrongTypesAndMissingFieldsReadAsAbsent) {
  const char* bodies[] = {
      R"({"status":"success","data":"apps"})",
      R"({"status":"success","data":{"apps":{"0":1}, "num":"many"}})",
      R"({"status":"success","data":{"apps":[7, null, "x"], "num":1e300}})",
      R"({"status":"success","data":[1,2,3]})",
      R"("just a string")",
      R"(null)",
  };
  for (const char* b : bodies) {
    auto j = ParseJson(b);
    // A bare string or null is a complete document, so even "null" must give a value here, unlike
    // a failed parse.
    ASSERT_TRUE(j) << b;
    JsonView data = JsonView(*j)["data"];
    // Lookups chain without checks in between: where data is a string or apps is an object, the
    // steps after it stay absent down to app_name.
    JsonView app = data["apps"][0];
    EXPECT_FALSE(app["app_name"].String()) << b;
    EXPECT_EQ(app["app_name"].StringOr("?"), "?") << b;
    // "many" is not a number and 1e300 does not fit an integer, so both read as absent.
    EXPECT_FALSE(data["num"].Int()) << b;
    EXPECT_FALSE(data["apps"][-1].Present()) << b;
    EXPECT_FALSE(data["apps"][99].Present()) << b;
    EXPECT_FALSE(JsonView(*j)["status"]["deeper"].Present()) << b;
  }
}

TEST(Json, RecordsKeepTheirFieldOrderAndReadAnyNumberFormat) {
  // ordered_json keeps insertion order; the plain json type sorts its keys and would put "alpha"
  // first.
  nlohmann::ordered_json record;
  record["zName"] = "兔子";
  record["level"] = 3;
  record["coins"] = 12.5;
  record["alpha"] = true;
  EXPECT_EQ(DumpJson(record), R"({"zName":"兔子","level":3,"coins":12.5,"alpha":true})");

  // Fractions are cut towards zero, so 3.9 gives 3 and -2.5 gives -2. Text may have spaces around
  // the number but nothing else, and 18446744073709551615 is beyond long long, so it is absent
  // rather than wrapped.
  struct Case {
    const char* text;
    std::optional<long long> level;
  } cases[] = {
      {R"({"level":3})", 3},      {R"({"level":3.0})", 3},        {R"({"level":3e0})", 3},
      {R"({"level":"3"})", 3},    {R"({"level":" 3 "})", 3},      {R"({"level":3.9})", 3},
      {R"({"level":-2.5})", -2},  {R"({"level":18446744073709551615})", std::nullopt},
      {R"({"level":"3x"})", std::nullopt}, {R"({})", std::nullopt},
  };
  for (auto& c : cases) {
    auto j = ParseOrderedJson(c.text);
    ASSERT_TRUE(j) << c.text;
    OrderedJsonView v(*j);
    EXPECT_EQ(v["level"].Int(), c.level) << c.text;
    EXPECT_EQ(v["level"].IntOr(7), c.level.value_or(7)) << c.text;
    EXPECT_EQ(v["missing"].DoubleOr(1.5), 1.5);
  }
  auto back = ParseOrderedJson(DumpJson(record));
  ASSERT_TRUE(back);
  EXPECT_EQ(OrderedJsonView(*back)["coins"].Double(), 12.5);
  EXPECT_EQ(OrderedJsonView(*back)["alpha"].Bool(), true);
  // The first key is still "zName" after writing and reading back, so the order survives the round
  // trip.
  EXPECT_EQ(back->begin().key(), "zName");
}

// The library's dump throws on invalid UTF-8 by default. Here the stray FF byte comes out as EF BF
// BD, which is U+FFFD, and the text around it is kept.
TEST(Json, DumpReplacesInvalidUtf8InsteadOfThrowing) {
  nlohmann::json j;
  j["a"] = std::string("ok\xff");
  EXPECT_EQ(DumpJson(j), "{\"a\":\"ok\xEF\xBF\xBD\"}");
}

}  // namespace
