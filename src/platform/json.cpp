#include "platform/json.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <type_traits>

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

namespace {

// Writes the same text as the library's own dump, without building its tree first: a save is mostly whole numbers,
// flags and plain texts, and those are written here. The rest goes through the library, so that fractions and
// escapes come out exactly as before.
class Writer {
 public:
  explicit Writer(JsonStyle style) : indented_(style == JsonStyle::Indented) {}

  void Write(const Value& value, int depth) {
    if (const auto flag = value.AsBool()) {
      out_ += *flag ? "true" : "false";
    } else if (const auto whole = value.AsInt()) {
      char digits[16];
      out_.append(digits, std::to_chars(digits, digits + sizeof digits, *whole).ptr);
    } else if (value.AsNumber()) {
      out_ += FromValue(value).dump();
    } else if (const std::string* text = value.AsText()) {
      WriteText(*text);
    } else if (const Value::List* list = value.AsList()) {
      WriteEntries('[', ']', list->size(), depth, [&](size_t i) { Write((*list)[i], depth + 1); });
    } else if (const Value::Table* table = value.AsTable()) {
      WriteTable(*table, depth);
    } else {
      out_ += "null";
    }
  }

  // Pairs of a key and a value, or of a key and a pointer to one.
  template <class Entries>
  void WriteTable(const Entries& table, int depth) {
    WriteEntries('{', '}', table.size(), depth, [&](size_t i) {
      const auto& [key, field] = *(table.begin() + i);
      WriteText(key);
      out_ += indented_ ? ": " : ":";
      if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(field)>>) {
        Write(*field, depth + 1);
      } else {
        Write(field, depth + 1);
      }
    });
  }

  std::string Take() { return std::move(out_); }

 private:
  template <class Entry>
  void WriteEntries(char open, char close, size_t count, int depth, const Entry& entry) {
    out_ += open;
    if (count == 0) {
      out_ += close;
      return;
    }
    for (size_t i = 0; i < count; ++i) {
      if (i > 0) out_ += ',';
      NewLine(depth + 1);
      entry(i);
    }
    NewLine(depth);
    out_ += close;
  }

  void NewLine(int depth) {
    if (!indented_) return;
    out_ += '\n';
    out_.append(depth, ' ');
  }

  void WriteText(std::string_view text) {
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
      return c >= 0x20 && c != '"' && c != '\\' && static_cast<unsigned char>(c) < 0x80;
    });
    if (!plain) {
      out_ += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
      return;
    }
    out_ += '"';
    out_ += text;
    out_ += '"';
  }

  bool indented_;
  std::string out_;
};

}  // namespace

std::string ToJson(const Value& value, JsonStyle style) {
  Writer writer(style);
  writer.Write(value, 0);
  return writer.Take();
}

std::string ToJson(std::initializer_list<std::pair<std::string_view, const Value*>> table, JsonStyle style) {
  Writer writer(style);
  writer.WriteTable(table, 0);
  return writer.Take();
}

}  // namespace curio
