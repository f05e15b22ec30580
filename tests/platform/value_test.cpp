#include "platform/value.h"

#include <gmock/gmock.h>

#include <cmath>

#include "platform/json.h"

namespace curio {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Value, ReadingTheWrongThingGivesNothing) {
  const Value value = ParseJson(R"({"list": [1, 2.5, 1e12, "3"], "flag": true})");
  EXPECT_EQ(value["list"][0].AsInt(), 1);
  for (const int index : {1, 2, 3, 4, -1}) EXPECT_FALSE(value["list"][index].AsInt()) << index;
  EXPECT_FALSE(value["flag"].AsNumber());
  EXPECT_TRUE(value["flag"]["deeper"][0].IsNull());
  EXPECT_EQ(value.FindPath("list.3"), &value["list"][3]);
  for (const char* path : {"list.4", "list.-1", "flag.x", "none.x"}) EXPECT_FALSE(value.FindPath(path)) << path;
}

TEST(Value, TablesKeepTheirOrderButCompareWithoutIt) {
  Value table;
  table.Set("b", 1);
  table.Set("a", {}).Append("x");
  table.Set("b", 2);
  EXPECT_EQ(table.ToString(), R"({"b":2,"a":["x"]})");
  EXPECT_EQ(table, ParseJson(R"({"a": ["x"], "b": 2.0})"));
  EXPECT_NE(table, ParseJson(R"({"a": ["x"], "c": 2})"));
  EXPECT_THROW(table.Append(1), std::logic_error);

  table = table["a"];
  EXPECT_EQ(table.ToString(), R"(["x"])");
}

TEST(Json, WhatIsWrittenReadsBack) {
  const Value value = Value::Table{
      {"third", 1.0 / 3}, {"text", "Zoë \"\n"}, {"list", Value::List{}}, {"table", Value::Table{}}, {"none", nullptr}};
  EXPECT_EQ(ParseJson(ToJson(value, JsonStyle::Indented)), value);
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
  EXPECT_EQ(ToJson(value),
            R"({"n":-3,"half":0.5,"big":1000000000000.0,"tiny":1e-07,"nan":null,"text":"a\"b\n","list":[true,"x"],)"
            R"("empty":[],"table":{"none":null}})");
  EXPECT_EQ(ToJson(value, JsonStyle::Indented),
            "{\n \"n\": -3,\n \"half\": 0.5,\n \"big\": 1000000000000.0,\n \"tiny\": 1e-07,\n \"nan\": null,\n"
            " \"text\": \"a\\\"b\\n\",\n \"list\": [\n  true,\n  \"x\"\n ],\n \"empty\": [],\n \"table\": {\n"
            "  \"none\": null\n }\n}");
  const Value version = 1;
  EXPECT_EQ(ToJson({{"version", &version}, {"content", &value}}, JsonStyle::Indented),
            ToJson(Value::Table{{"version", version}, {"content", value}}, JsonStyle::Indented));
}

TEST(Json, BadTextIsAnErrorNotACrash) {
  EXPECT_THAT([] { ParseJson("{\n\"a\": 1,\n\"b\" 2\n}", "a.json"); },
              ThrowsMessage<LoadError>(StartsWith("a.json:3:")));
  const std::string bottomless = std::string(100000, '[') + std::string(100000, ']');
  for (const std::string& text : {std::string(), std::string("1e999"), bottomless}) {
    EXPECT_THROW(ParseJson(text), LoadError);
  }
}

}  // namespace
}  // namespace curio
