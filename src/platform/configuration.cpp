/*
 * Holds the settings as one tree of values, parsed from a JSON file and read by dotted key or by
 * fixed name. Load replaces the whole tree, so anything Set before it is lost.
 */
#include "platform/configuration.h"

#include <algorithm>

#include "platform/assets.h"
#include "platform/format.h"
#include "platform/json.h"

namespace curio {
namespace {

constexpr std::string_view CONFIGURATION_FILE = "assets/config.json";
constexpr int DEFAULT_INVENTORY_SIZE = 5;

// Returns the table with one entry changed, one step of the key per call: "server.host" takes the
// "server" table, sets "host" in it and puts it back. A step that is missing or holds something
// other than a table becomes a new table, losing its old value.
Value WithEntry(Value table, std::string_view key, Value value) {
  const auto dot = key.find('.');
  const std::string_view head = key.substr(0, dot);
  if (!table.AsTable()) table = Value::Table{};
  if (dot != key.npos) value = WithEntry(table[head], key.substr(dot + 1), std::move(value));
  table.Set(head, std::move(value));
  return table;
}

}  // namespace

void Configuration::Load(const Assets& assets) {
  Value root = ParseJson(assets.Read(CONFIGURATION_FILE), CONFIGURATION_FILE);
  if (!root.AsTable()) throw LoadError(CONFIGURATION_FILE, 1, "expected a table");
  // Assigned only after parsing and the check succeed, so a failed load keeps the earlier
  // settings.
  root_ = std::move(root);
}

void Configuration::Set(std::string_view key, Value value) { root_ = WithEntry(root_, key, std::move(value)); }

Value Configuration::Get(std::string_view key) const {
  const Value* value = root_.FindPath(key);
  return value ? *value : Value{};
}

std::string Configuration::Text(std::string_view key) const {
  const Value value = Get(key);
  return value.IsNull() ? "" : value.ToString();
}

std::string Configuration::ProjectVersion() const { return Text("project_version"); }

std::string Configuration::ComponentVersion(std::string_view component) const {
  return Text(Cat("versions.", component));
}

double Configuration::HintTime(std::string_view mode, double fallback) const {
  return root_["hint_time"][mode].AsNumber().value_or(fallback);
}

double Configuration::SkipTime(std::string_view mode, double fallback) const {
  return root_["skip_time"][mode].AsNumber().value_or(fallback);
}

int Configuration::InventorySize() const {
  // No usable integer gives 5, while 0 or a negative number gives 1.
  return std::max(1, root_["inventory_size"].AsInt().value_or(DEFAULT_INVENTORY_SIZE));
}

}  // namespace curio
