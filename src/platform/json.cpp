#include "platform/json.h"

#include <nlohmann/json.hpp>

#include "platform/format.h"

namespace curio {
namespace {

using Json = nlohmann::ordered_json;

constexpr int MAX_DEPTH = 64;

Value FromJson(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_array()) {
    Value::List list;
    for (const Json& item : json) list.push_back(FromJson(item));
    return list;
  }
  if (json.is_object()) {
    Value::Table table;
    for (const auto& [key, field] : json.items()) table.emplace_back(key, FromJson(field));
    return table;
  }
  return {};
}

Json FromValue(const Value& value) {
  if (const auto flag = value.AsBool()) return *flag;
  if (const auto whole = value.AsInt()) return *whole;
  if (const auto number = value.AsNumber()) return *number;
  if (const auto text = value.AsString()) return *text;
  if (value.IsNull()) return nullptr;
  Json json = value.AsList() ? Json::array() : Json::object();
  for (const Value& item : value.Items()) json.push_back(FromValue(item));
  // The keys of a table are distinct already; searching for each one would take quadratic time.
  for (const auto& [key, field] : value.Fields()) json.get_ref<Json::object_t&>().emplace_back(key, FromValue(field));
  return json;
}

}  // namespace

Value ParseJson(std::string_view text, std::string_view source) {
  const auto limit_depth = [source](int depth, Json::parse_event_t, Json&) {
    if (depth > MAX_DEPTH) throw LoadError(source, "nested too deeply");
    return true;
  };
  try {
    return FromJson(Json::parse(text, limit_depth));
  } catch (const Json::parse_error& error) {
    throw LoadError(source, LineAt(text, error.byte - 1), "malformed JSON");
  } catch (const Json::out_of_range&) {
    throw LoadError(source, "a number is too large");
  }
}

std::string ToJson(const Value& value, JsonStyle style) {
  return FromValue(value).dump(style == JsonStyle::Indented ? 1 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace curio
