#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/node.h"

namespace curio {

class ScriptTable;

// What a scene file says about where an object goes, beyond a plain position.
struct Placement {
  bool has_pos = false;
  bool scatter = false;
  bool takes_size = false;
  std::optional<Rect> area;
  std::string at;
};

// An object while its attributes are read, and what its attributes say beyond it.
struct Draft {
  Properties& object;
  Placement placement;
  std::string holds;  // a template for its first children
};

// An unknown attribute or a malformed value is a script error.
void ApplyAttribute(Draft& draft, std::string_view name, std::string_view value, ScriptTable& scripts);

// An attribute's name looked up once, for one that is applied again and again. Unknown names are kept, to be refused
// when applied.
class AttributeName {
 public:
  explicit AttributeName(std::string_view name);
  std::string_view Text() const { return name_; }

 private:
  friend void ApplyAttribute(Draft&, const AttributeName&, std::string_view, ScriptTable&);
  std::string_view name_;
  int setter_;
};
void ApplyAttribute(Draft& draft, const AttributeName& name, std::string_view value, ScriptTable& scripts);

// Derives what the attributes imply.
void Complete(Draft& draft);

}  // namespace curio
