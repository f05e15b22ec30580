#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/callback.h"
#include "platform/lifetime.h"
#include "platform/value.h"

namespace curio {

// The operations that script text can call. Script text is a list of calls with literal arguments:
//
//   rm_street.use_wrench(); cmn.GotoSubRoom('zz_shed', 'under_frame', nil, {240, -180})
//
// A name is looked up each time the call runs.
class ScriptTable {
 public:
  using Arguments = std::vector<Value>;
  using Operation = std::function<void(const Arguments&)>;

  // The parameters of `operation` may be strings, numbers, bools, Values, and optionals of those; its result is
  // ignored.
  //   Define("cmn.GotoRoom", [this](const std::string& room) { GotoRoom(room); });
  template <class Function>
  void Define(std::string name, Function operation, Lifetime lifetime = Lifetime::Level) {
    entries_[std::move(name)] = {Adapt(operation, &Function::operator()), lifetime};
  }

  bool Has(std::string_view name) const { return entries_.contains(name); }
  std::vector<std::string> Names() const;

  // Malformed text, an unknown name and an argument of the wrong type are script errors.
  Callback Compile(std::string_view text);
  void Run(std::string_view text) { Call(Compile(text)); }
  // Whether a handler calls the operation: false for none, empty for a handler made in code, which cannot be read.
  static std::optional<bool> Calls(const Callback& handler, std::string_view name);
  void Invoke(std::string_view name, const Arguments& arguments = {});

  void EndLevel();

 private:
  struct Compiled;
  struct Entry {
    Operation operation;
    Lifetime lifetime = Lifetime::Level;
  };

  static void Read(const Value& value, std::string& out);
  static void Read(const Value& value, double& out);
  static void Read(const Value& value, int& out);
  static void Read(const Value& value, bool& out);
  static void Read(const Value& value, Value& out) { out = value; }
  static void Read(const Value& value, std::string_view& out) = delete;  // take a const std::string&
  template <class T>
  static void Read(const Value& value, std::optional<T>& out) {
    if (!value.IsNull()) Read(value, out.emplace());
  }

  template <class T>
  static T Argument(const Arguments& arguments, size_t index) {
    T out{};
    Read(index < arguments.size() ? arguments[index] : Value{}, out);
    return out;
  }

  template <class Function, class Result, class... Parameters>
  static Operation Adapt(Function function, Result (Function::*)(Parameters...) const) {
    return [function]([[maybe_unused]] const Arguments& arguments) {
      [&]<size_t... INDEX>(std::index_sequence<INDEX...>) {
        function(Argument<std::decay_t<Parameters>>(arguments, INDEX)...);
      }
      (std::index_sequence_for<Parameters...>{});
    };
  }

  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace curio
