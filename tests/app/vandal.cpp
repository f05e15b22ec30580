/*
 * Breaks a saved text in one of two ways, with every choice drawn from the seeded generator.
 * DamageBytes works on the raw text and may leave it unparsable. DamageUnder rebuilds the parsed
 * document by recursion, following the dotted path first and choosing at random below it, until
 * one entry is replaced or dropped. Both add a line to the shared report as they go.
 */
#include "app/vandal.h"

#include "platform/format.h"
#include "platform/json.h"

namespace curio {
namespace {

constexpr int LONGEST_RUN = 200;  // of damaged bytes
constexpr char ODD_VALUES[] =
    R"([null, true, false, 0, 1, -1, 0.5, 99, 1000000, 2147483647, -2147483648, 1e300, "", "x",
                                  "../..", "');", [], [0], [[]], ["x"], {}, {"x": 1}])";

}  // namespace

// The text must not be empty, as the position is drawn from 0 to size - 1.
std::string Vandal::DamageBytes(std::string text) {
  const size_t at = random_.Int(0, static_cast<int>(text.size()) - 1);
  const size_t run = random_.Int(1, LONGEST_RUN);
  const int deed = random_.Int(0, 4);
  report_ += Cat("\n  byte damage of kind ", deed, " at ", at);
  switch (deed) {
    case 0: return text.substr(0, at);
    case 1: text.at(at) ^= static_cast<char>(1 << random_.Int(0, 7)); return text;
    // Near the end the text grows: with 10 bytes, a position of 8 and a run of 5, two bytes give
    // way to five zeros, which makes 13.
    case 2: return text.replace(at, run, run, '\0');
    case 3: return text.erase(at, run);
    default: return text.insert(at, text.substr(at, run));
  }
}

// The closing dot makes only whole keys match: "ab." does not lie on the way to "a.b.", but "a."
// does.
Value Vandal::DamageUnder(const Value& document, const std::string& path) { return Descend(document, "", path + "."); }

// Keeps to the way to the goal as far as that exists, and from there on chooses at random.
Value Vandal::Descend(const Value& value, const std::string& path, const std::string& goal) {
  Value::Table entries = value.Fields();
  for (const Value& item : value.Items()) entries.emplace_back(Cat(entries.size()), item);
  const auto inner_path = [&](const auto& entry) { return Cat(path, entry.first, "."); };
  auto entry = std::ranges::find_if(entries, [&](const auto& it) { return goal.starts_with(inner_path(it)); });
  const bool on_the_way = entry != entries.end();

  // A value without entries has to be replaced, as there is nothing to descend into. One with
  // entries is replaced one time in six, and only below the goal, so the goal's own container
  // stays.
  if (!on_the_way && (entries.empty() || (path.size() > goal.size() && random_.Int(0, 5) == 0))) {
    Value other = Replacement(value);
    report_ += Cat("\n  ", path, " becomes ", ToJson(other).substr(0, LONGEST_RUN));
    return other;
  }
  if (!on_the_way) entry = entries.begin() + random_.Int(0, static_cast<int>(entries.size()) - 1);
  // An entry on the way to the goal is never dropped, only descended into.
  if (!on_the_way && random_.Int(0, 9) == 0) {
    report_ += Cat("\n  ", inner_path(*entry), " is dropped");
    entries.erase(entry);
  } else {
    entry->second = Descend(entry->second, inner_path(*entry), goal);
  }

  if (value.AsTable()) return entries;
  // The index keys are left behind here, so the items after a dropped one move up.
  Value::List items;
  for (const auto& [index, item] : entries) items.push_back(item);
  return items;
}

Value Vandal::Replacement(const Value& value) {
  return random_.Int(0, 2) == 0 ? random_.Pick(ParseJson(ODD_VALUES).Items()) : NearMiss(value);
}

// Of the same type, and so the likeliest to get past a check.
Value Vandal::NearMiss(const Value& value) {
  if (const auto flag = value.AsBool()) return !*flag;
  // Never adds zero, so 5 becomes 3, 4, 6, 7 or 15.
  if (const auto number = value.AsNumber()) return *number + random_.Pick(std::array{-2, -1, -1, 1, 1, 2, 10});
  // Whatever has no items, such as a text or an empty list, becomes one of the words.
  if (value.Items().empty()) return random_.Pick(words_);
  Value::List items = value.Items();
  if (random_.Int(0, 1) == 0) items.push_back(random_.Pick(items));
  random_.Shuffle(items);
  return items;
}

}  // namespace curio
