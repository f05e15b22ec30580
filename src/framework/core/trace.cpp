/*
 * Formats script values and plain text into lines for the platform log. LogTrace filters by level
 * through a table of switches that Init fills, while Debug and LogStamped write whatever they get.
 * Init also exposes two script functions, one for plain text and one for up to four values, which
 * Describe turns into text with the help of TableToString.
 */
#include "framework/core/trace.h"

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/log.h"

namespace curio {
namespace {

// Indexed by LogLevel, so the order must match the enum.
constexpr std::array LEVEL_TAGS{"[ cmn.UNKNOWN ]", "[ cmn.INFO ]   ", "[ cmn.MESSAGE ]", "[ cmn.WARNING ]",
                                "[ cmn.ERROR ]  "};

bool IsTable(const Value& value) { return value.AsTable() || value.AsList(); }

// A list is keyed by position, from 1.
Value::Table Entries(const Value& table) {
  Value::Table entries = table.Fields();
  for (const Value& item : table.Items()) entries.emplace_back(Cat(entries.size() + 1), item);
  return entries;
}

std::string TextOf(const Value& value) { return IsTable(value) ? Cat("table[", value.Size(), "]") : value.ToString(); }

std::string TimeStamp(const LocalTime& time) {
  return Cat(time.year, "-", PadNumber(time.month, 2), "-", PadNumber(time.day, 2), " ", PadNumber(time.hour, 2), ":",
             PadNumber(time.minute, 2), ":", PadNumber(time.second, 2));
}

// A lone table is printed without a heading; among several arguments it first gets a line such as
// table[3], and plain values are joined as in "a; b; ".
std::string Describe(const std::vector<Value>& arguments) {
  if (arguments.size() == 1) return IsTable(arguments[0]) ? TableToString(arguments[0], 1) : arguments[0].ToString();
  std::string text;
  for (const Value& argument : arguments) {
    text += IsTable(argument) ? Cat("\n", TextOf(argument), "\n", TableToString(argument, 1))
                              : Cat(argument.ToString(), "; ");
  }
  return text;
}

}  // namespace

void Trace::Init() {
  if (platform.device.developer_build && platform.device.editor_mode) {
    // In enum order: Info stays off even here, and without this assignment every level is off.
    logtrace_enabled_ = {true, false, true, true, true};
  }
  Expose("common.LogTrace", [this](const std::string& text) { LogTrace(text); });
  Expose("cmn.LogTrace", [this](const Value& first, const Value& second, const Value& third, const Value& fourth) {
    // Nulls at the end count as not given, but one in between stays: (a, null, b, null) is logged
    // as three values.
    std::vector arguments{first, second, third, fourth};
    while (!arguments.empty() && arguments.back().IsNull()) arguments.pop_back();
    LogStamped(arguments);
  });
}

void Trace::Debug(std::string_view text) const { platform.log.Write(text); }

void Trace::LogTrace(LogLevel level, std::string_view text) const {
  const auto index = static_cast<size_t>(level);
  if (logtrace_enabled_.at(index)) platform.log.Write(LEVEL_TAGS.at(index), " || ", text);
}

void Trace::LogStamped(const std::vector<Value>& arguments) const {
  platform.log.Write(TimeStamp(platform.clock.Local()), " ", Describe(arguments));
}

std::string TableToString(const Value& table_in, int table_depth, std::string_view symbol_lf,
                          std::string_view symbol_ct) {
  if (!IsTable(table_in)) return "";
  std::string indent;
  for (int i = 0; i < table_depth; ++i) indent += symbol_ct;
  std::string text(table_depth == 0 ? symbol_lf : "");
  for (const auto& [key, value] : Entries(table_in)) {
    const char* quote = value.AsString() ? "'" : "";
    text += Cat(indent, key, " = ", quote, TextOf(value), quote, symbol_lf);
    // Needs no check for a nested table, since anything else comes back as an empty string. Only
    // depth 0 puts a line feed in front, so nested entries follow straight on their heading.
    text += TableToString(value, table_depth + 1, symbol_lf, symbol_ct);
  }
  return text;
}

std::string TableString(const Value& table, std::string_view prefix) {
  std::string text;
  for (const auto& [key, value] : Entries(table)) text += Cat("\n", prefix, key, "=>", TextOf(value));
  return text;
}

}  // namespace curio
