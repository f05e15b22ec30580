/*
 * Checks the tree of values that JSON is read into, and the text it is written out as. The first
 * tests cover lookups that fail quietly and tables that keep their order; the later ones cover the
 * exact layout of written text, repeated keys, the cost of reading and the errors for bad input.
 * Many of them go through ParseJson and ToJson in turn, so a change to either side can show up in
 * both.
 */
#include "platform/value.h"

#include <gmock/gmock.h>

#include <cmath>
#include <ctime>

#include "platform/format.h"
#include "platform/json.h"

namespace curio {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Value, ReadingTheWrongThingGivesNothing) {
  const Value value = ParseJson(R"({"list": [1, 2.5, 1e12, "3"], "flag": true})");
  EXPECT_EQ(value["list"][0].AsInt(), 1);
  // In turn: not a whole number, too large for an int, a string, past the end, and before the
  // start.
  for (const int index : {1, 2, 3, 4, -1}) EXPECT_FALSE(value["list"][index].AsInt()) << index;
  EXPECT_FALSE(value["flag"].AsNumber());
  // Looking into something that is not a table or list gives null, so lookups can be chained
  // without a check at each step.
  EXPECT_TRUE(value["flag"]["deeper"][0].IsNull());
  // The result points at the element within the tree, not at a copy.
  EXPECT_EQ(value.FindPath("list.3"), &value["list"][3]);
  for (const char* path : {"list.4", "list.-1", "flag.x", "none.x"}) EXPECT_FALSE(value.FindPath(path)) << path;
}

TEST(Value, TablesKeepTheirOrderButCompareWithoutIt) {
  Value table;
  table.Set("b", 1);
  // Set hands back the stored value, and appending to an empty one makes it a list.
  table.Set("a", {}).Append("x");
  table.Set("b", 2);
  EXPECT_EQ(table.ToString(), R"({"b":2,"a":["x"]})");
  EXPECT_EQ(table, ParseJson(R"({"a": ["x"], "b": 2.0})"));
  EXPECT_NE(table, ParseJson(R"({"a": ["x"], "c": 2})"));
  EXPECT_THROW(table.Append(1), std::logic_error);

  // The new value lies inside the one being replaced, so it must not be destroyed before it has
  // been taken over.
  table = table["a"];
  EXPECT_EQ(table.ToString(), R"(["x"])");
}

TEST(Json, WhatIsWrittenReadsBack) {
  const Value value = Value::Table{
      {"third", 1.0 / 3}, {"text", "Zoë \"\n"}, {"list", Value::List{}}, {"table", Value::Table{}}, {"none", nullptr}};
  EXPECT_EQ(ParseJson(ToJson(value, JsonStyle::Indented)), value);
  // A character cut off after its first byte is written as the replacement character, so the
  // output stays valid UTF-8.
  EXPECT_EQ(ParseJson(ToJson("Zo\xC3")), Value("Zo\uFFFD"));
}

TEST(Json, SavesKeepTheirLayout) {
  const Value value = Value::Table{{"n", -3},
                                   {"half", 0.5},
                                   {"big", 1e12},
                                   {"tiny", 1e-7},
                                   {"nan", std::nan("")},
                                   {"text", "a\"b\n"},
                                   {"list", Value::List{true, "x"}},
                                   {"empty", Value::List{}},
                                   {"table", Value::Table{{"none", nullptr}}}};
  // A whole double keeps its ".0", which tells it from an integer, and NaN, which JSON cannot
  // express, becomes null.
  EXPECT_EQ(ToJson(value),
            R"({"n":-3,"half":0.5,"big":1000000000000.0,"tiny":1e-07,"nan":null,"text":"a\"b\n","list":[true,"x"],)"
            R"("empty":[],"table":{"none":null}})");
  EXPECT_EQ(ToJson(value, JsonStyle::Indented),
            "{\n \"n\": -3,\n \"half\": 0.5,\n \"big\": 1000000000000.0,\n \"tiny\": 1e-07,\n \"nan\": null,\n"
            " \"text\": \"a\\\"b\\n\",\n \"list\": [\n  true,\n  \"x\"\n ],\n \"empty\": [],\n \"table\": {\n"
            "  \"none\": null\n }\n}");
  const Value version = 1;
  // Fields can also be passed as pointers, and must give the same text as a table holding copies.
  EXPECT_EQ(ToJson({{"version", &version}, {"content", &value}}, JsonStyle::Indented),
            ToJson(Value::Table{{"version", version}, {"content", value}}, JsonStyle::Indented));
}

// A key that comes again keeps its first place and takes its last value, in a small table and in a large one.
TEST(Json, AKeyThatComesAgainTakesItsLastValue) {
  EXPECT_EQ(ParseJson(R"({"a": 1, "b": 2, "a": 3})").ToString(), R"({"a":3,"b":2})");
  std::string text = "{";
  for (int i = 0; i < 100; ++i) text += Cat('"', i % 40, "\": ", i, ", ");
  const Value value = ParseJson(text + R"("last": [{"x": 1, "x": {"y": 2}}]})");
  // The 100 entries have 40 different keys, and "last" is one more. Key "5" comes at 5, 45 and 85,
  // so it stays sixth and ends as 85.
  ASSERT_EQ(value.Size(), 41u);
  EXPECT_EQ(value.Fields()[5].first, "5");
  EXPECT_EQ(value["5"], 85);
  EXPECT_EQ(value["last"][0].ToString(), R"({"x":{"y":2}})");
}

// The processor's time spent on this thread: the work done, which a machine busy with other work does not stretch as
// it stretches the clock on the wall.
double WorkSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Reading a table of many keys takes about as much work per key as reading a small one.
TEST(Json, ReadingIsLinearInTheNumberOfKeys) {
  const auto seconds_to_read = [](int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) text += Cat("\"extra_key_", i, "\": ", i, ",");
    // Puts the closing brace in place of the last comma.
    text.back() = '}';
    const double start = WorkSeconds();
    EXPECT_EQ(ParseJson(text).Size(), static_cast<size_t>(keys));
    return WorkSeconds() - start;
  };
  const double small = seconds_to_read(2'000);
  // Ten times the keys should cost about 10 times the work, where a search through all earlier
  // keys would cost about 100 times. The factor of 30 lies between the two, and the 0.2 seconds
  // absorb noise when the small reading is very short.
  EXPECT_LT(seconds_to_read(20'000), 30 * small + 0.2);
}

TEST(Json, BadTextIsAnErrorNotACrash) {
  // The colon is missing on the third line, and the message must name that line after the file.
  EXPECT_THAT([] { ParseJson("{\n\"a\": 1,\n\"b\" 2\n}", "a.json"); },
              ThrowsMessage<LoadError>(StartsWith("a.json:3:")));
  // Nesting this deep must be refused with an error before recursion can use up the stack.
  const std::string bottomless = std::string(100000, '[') + std::string(100000, ']');
  for (const std::string& text : {std::string(), std::string("1e999"), bottomless}) {
    EXPECT_THROW(ParseJson(text), LoadError);
  }
}

}  // namespace
}  // namespace curio
