#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace curio {

class Log;

// The player's own files: versioned JSON documents in one folder. A write replaces a file whole or not at all, and a
// file that cannot be understood is set aside, never overwritten. Without a folder they live in memory only.
class UserFiles {
 public:
  using Check = std::function<bool(const Value&)>;

  UserFiles(std::string folder, const Log& log);

  bool Exists(const std::string& name) const;
  // The names of the files there.
  std::vector<std::string> Names() const;
  // Empty for a missing file. One that is unreadable, of another version or fails the check is set aside.
  std::optional<Value> Read(const std::string& name, const Check& is_sound);
  // The content as the file holds it now, changing nothing: empty for a missing file, LoadError for a bad one.
  std::optional<Value> Peek(const std::string& name) const;
  // A failure is logged.
  bool Write(const std::string& name, const Value& content);
  void Remove(const std::string& name);
  // Renames the file to NAME.damaged-N.
  bool SetAside(const std::string& name, std::string_view reason);

 private:
  std::string Path(const std::string& name) const;

  std::string folder_;
  const Log& log_;
  std::map<std::string, Value> memory_;
  std::set<std::string> still_to_set_aside_;
};

}  // namespace curio
