/*
 * Compiles script text into handlers and runs them against a table of named operations. Compile
 * parses at once, so malformed text throws there, while names and argument types are checked only
 * as the handler runs, call by call: the calls before a failing one have already taken effect.
 */
#include "platform/script_table.h"

#include <algorithm>
#include <memory>

#include "platform/format.h"
#include "platform/script_parser.h"

namespace curio {
namespace {

template <class T>
T Require(std::optional<T> read, const Value& value, std::string_view wanted) {
  if (!read) throw ScriptError(Cat("a script argument should be ", wanted, ", not ", value.ToString()));
  return *read;
}

}  // namespace

// What Compile makes of script text, kept whole so that a handler can be asked what it calls.
struct ScriptTable::Compiled {
  // Not owned: the table must outlive each handler compiled from it and stay at the same address.
  ScriptTable* table;
  // Copies of a handler share one parsed list.
  std::shared_ptr<const std::vector<ScriptCall>> calls;

  void operator()() const {
    for (const ScriptCall& call : *calls) table->Invoke(call.name, call.arguments);
  }
};

std::vector<std::string> ScriptTable::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

Callback ScriptTable::Compile(std::string_view text) {
  auto calls = std::make_shared<const std::vector<ScriptCall>>(ParseScript(text));
  // Text without calls, such as a lone semicolon, gives an empty handler, for which Calls answers
  // false.
  if (calls->empty()) return {};
  return Compiled{this, std::move(calls)};
}

std::optional<bool> ScriptTable::Calls(const Callback& handler, std::string_view name) {
  if (!handler) return false;
  const Compiled* compiled = handler.target<Compiled>();
  if (!compiled) return std::nullopt;
  return std::ranges::any_of(*compiled->calls, [name](const ScriptCall& call) { return call.name == name; });
}

void ScriptTable::Invoke(std::string_view name, const Arguments& arguments) {
  const auto found = entries_.find(name);
  if (found == entries_.end()) throw ScriptError(Cat("script text calls ", name, ", which does not exist"));
  const Operation operation = found->second.operation;  // it may define itself anew
  operation(arguments);
}

// A handler kept beyond the level still holds the names erased here, and throws if it runs before
// they are defined again.
void ScriptTable::EndLevel() {
  std::erase_if(entries_, [](const auto& it) { return it.second.lifetime == Lifetime::Level; });
}

void ScriptTable::Read(const Value& value, std::string& out) { out = Require(value.AsString(), value, "a text"); }
void ScriptTable::Read(const Value& value, double& out) { out = Require(value.AsNumber(), value, "a number"); }
void ScriptTable::Read(const Value& value, int& out) { out = Require(value.AsInt(), value, "a whole number"); }

void ScriptTable::Read(const Value& value, bool& out) {
  // Nil, which a missing argument also becomes, reads as false here and does not reach Require.
  out = !value.IsNull() && Require(value.AsBool(), value, "true or false");
}

}  // namespace curio
