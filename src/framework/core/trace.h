#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/module.h"

namespace curio {

enum class LogLevel { Unknown, Info, Message, Warning, Error };

// The game's three ways of writing to the platform's debug log.
class Trace : public Module {
 public:
  using Module::Module;

  void Init();

  // As it is, in every build.
  void Debug(std::string_view text) const;
  // Behind the level's tag, and only in a developer build in editor mode.
  void LogTrace(LogLevel level, std::string_view text) const;
  void LogTrace(std::string_view text) const { LogTrace(LogLevel::Unknown, text); }
  // Behind a time stamp, in every build. Script text knows it as cmn.LogTrace.
  void LogStamped(const std::vector<Value>& arguments) const;

 private:
  std::array<bool, 5> logtrace_enabled_{};
};

// One line an entry, nested tables indented below theirs. Empty for anything but a table or a list.
std::string TableToString(const Value& table_in, int table_depth = 0, std::string_view symbol_lf = "\n",
                          std::string_view symbol_ct = "\t");
// One level only, each entry on a new line behind the prefix.
std::string TableString(const Value& table, std::string_view prefix);

}  // namespace curio
