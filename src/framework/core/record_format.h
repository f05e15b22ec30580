#pragma once

// Formats say how typed data looks as a Value, once for both directions. A format has
//
//   Value Write(const T&) const;
//   bool Read(const Value&, T&, ReadContext&) const;   // false, with T untouched, for a wrong type or range
//
// and they nest: Record{[](auto& io, auto& door) { io("open", door.open, BIT); io("keys", door.keys, ListOf{TEXT}); }}.
// A missing field keeps its default; so does a bad one, which is also noted.

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/value.h"

namespace curio::format {

class ReadContext {
 public:
  template <class T, class Format>
  bool Read(std::string_view key, const Value& value, T& out, const Format& format) {
    const size_t length = path_.size();
    path_.append(length > 0 ? "." : "").append(key);
    const bool good = format.Read(value, out, *this);
    if (!good && bad_count++ < MAX_NOTED) bad_fields.push_back(path_);
    path_.resize(length);
    return good;
  }

  // A damaged file may hold millions of bad entries: the first ones are noted, and the rest only counted.
  static constexpr std::size_t MAX_NOTED = 100;
  std::vector<std::string> bad_fields;  // dotted paths
  std::size_t bad_count = 0;

 private:
  std::string path_;
};

template <class T>
bool Take(const std::optional<T>& read, T& out) {
  if (read) out = *read;
  return read.has_value();
}

// true or false
inline constexpr struct Flag {
  Value Write(bool flag) const { return flag; }
  bool Read(const Value& value, bool& out, ReadContext&) const { return Take(value.AsBool(), out); }
} FLAG;

inline constexpr struct Text {
  Value Write(const std::string& text) const { return text; }
  bool Read(const Value& value, std::string& out, ReadContext&) const { return Take(value.AsString(), out); }
} TEXT;

// A whole number, which may stand for an enumerator or a bool.
struct Whole {
  int min;
  int max;

  template <class T>
  Value Write(T number) const {
    return static_cast<int>(number);
  }
  template <class T>
  bool Read(const Value& value, T& out, ReadContext&) const {
    const std::optional<int> number = value.AsInt();
    if (!number || *number < min || *number > max) return false;
    out = static_cast<T>(*number);
    return true;
  }
};
inline constexpr Whole BIT{0, 1};

struct Real {
  double min;
  double max;

  Value Write(double number) const { return number; }
  bool Read(const Value& value, double& out, ReadContext&) const {
    const std::optional<double> number = value.AsNumber();
    return number && *number >= min && *number <= max && Take(number, out);
  }
};

// An enumerator by its name.
template <size_t N>
struct OneOf {
  std::array<std::string_view, N> names;

  template <class Enum>
  Value Write(Enum choice) const {
    return names.at(static_cast<size_t>(choice));
  }
  template <class Enum>
  bool Read(const Value& value, Enum& out, ReadContext&) const {
    const auto found = std::find(names.begin(), names.end(), value.AsString());
    if (found == names.end()) return false;
    out = static_cast<Enum>(found - names.begin());
    return true;
  }
};

// Bad entries of a list or a map are left out.
template <class Format>
struct ListOf {
  Format entry;

  template <class List>
  Value Write(const List& list) const {
    Value::List items;
    for (const auto& item : list) items.push_back(entry.Write(item));
    return items;
  }
  template <class List>
  bool Read(const Value& value, List& out, ReadContext& context) const {
    if (!value.AsList()) return false;
    out.clear();
    for (size_t i = 0; i < value.Size(); ++i) {
      typename List::value_type item{};
      if (context.Read(std::to_string(i), value[i], item, entry)) out.insert(out.end(), std::move(item));
    }
    return true;
  }
};

template <class Format>
struct MapOf {
  Format entry;

  template <class Map>
  Value Write(const Map& map) const {
    Value::Table fields;
    for (const auto& [key, item] : map) fields.emplace_back(key, entry.Write(item));
    return fields;
  }
  template <class Map>
  bool Read(const Value& value, Map& out, ReadContext& context) const {
    if (!value.AsTable()) return false;
    out.clear();
    for (const auto& [key, field] : value.Fields()) {
      typename Map::mapped_type item{};
      if (context.Read(key, field, item, entry)) out[key] = std::move(item);
    }
    return true;
  }
};

// Any table, as it is; an empty one reads as null.
inline constexpr struct AnyTable {
  Value Write(const Value& table) const { return table; }
  bool Read(const Value& value, Value& out, ReadContext&) const {
    out = value.Size() > 0 ? value : Value{};
    return true;
  }
} ANY_TABLE;

class RecordWriter {
 public:
  template <class T, class Format>
  void operator()(std::string_view key, const T& field, const Format& format) {
    fields.emplace_back(key, format.Write(field));
  }
  template <class T, class Format>
  void operator()(std::string_view key, const std::optional<T>& field, const Format& format) {
    if (field) (*this)(key, *field, format);
  }
  // Left out while it is false or empty.
  template <class T, class Format>
  void Sparse(std::string_view key, const T& field, const Format& format) {
    if constexpr (std::is_same_v<T, bool>) {
      if (field) (*this)(key, field, format);
    } else {
      if (!field.empty()) (*this)(key, field, format);
    }
  }
  // A table whose entries lie beside the named fields. It comes last.
  template <class T, class Format>
  void Rest(const T& table, const Format& format) {
    Value::Table rest = format.Write(table).TakeFields();
    fields.insert(fields.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
  }

  Value::Table fields;
};

class RecordReader {
 public:
  RecordReader(const Value& table, ReadContext& context) : table_(table), context_(context) {}

  template <class T, class Format>
  void operator()(std::string_view key, T& field, const Format& format) {
    Read(key, field, format);
  }
  template <class T, class Format>
  void operator()(std::string_view key, std::optional<T>& field, const Format& format) {
    T read{};
    if (Read(key, read, format)) field = std::move(read);
  }
  template <class T, class Format>
  void Sparse(std::string_view key, T& field, const Format& format) {
    Read(key, field, format);
  }
  template <class T, class Format>
  void Rest(T& table, const Format& format) {
    Value::Table rest;
    for (const auto& field : table_.Fields()) {
      if (std::find(named_.begin(), named_.end(), &field.second) == named_.end()) rest.push_back(field);
    }
    format.Read(std::move(rest), table, context_);
  }

 private:
  template <class T, class Format>
  bool Read(std::string_view key, T& field, const Format& format) {
    const Value* value = table_.Find(key);
    if (!value) return false;
    named_.push_back(value);
    return context_.Read(key, *value, field, format);
  }

  const Value& table_;
  ReadContext& context_;
  std::vector<const Value*> named_;
};

template <class Describe>
struct Record;

// Writes only what lies along a dotted path: each table on the way keeps just the fields of the path's next name, in
// their order, so that looking the path up gives what it gives in the whole, at a fraction of the work. Lists, and
// what the path ends in, are written whole.
template <class Format, class T>
Value WriteAlong(const Format& format, const T& value, std::string_view) {
  return format.Write(value);
}
template <class Describe, class T>
Value WriteAlong(const Record<Describe>& format, const T& record, std::string_view path);
template <class Entry, class Map>
Value WriteAlong(const MapOf<Entry>& format, const Map& map, std::string_view path);

// The name that a dotted path begins with, and the rest.
inline std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
  const size_t dot = path.find('.');
  return {path.substr(0, dot), dot == std::string_view::npos ? "" : path.substr(dot + 1)};
}

class PathWriter {
 public:
  explicit PathWriter(std::string_view path) : path_(path), step_(SplitPath(path)) {}

  template <class T, class Format>
  void operator()(std::string_view key, const T& field, const Format& format) {
    if (key == step_.first) fields.emplace_back(key, WriteAlong(format, field, step_.second));
  }
  template <class T, class Format>
  void operator()(std::string_view key, const std::optional<T>& field, const Format& format) {
    if (field) (*this)(key, *field, format);
  }
  template <class T, class Format>
  void Sparse(std::string_view key, const T& field, const Format& format) {
    if constexpr (std::is_same_v<T, bool>) {
      if (field) (*this)(key, field, format);
    } else {
      if (!field.empty()) (*this)(key, field, format);
    }
  }
  template <class T, class Format>
  void Rest(const T& table, const Format& format) {
    Value::Table rest = WriteAlong(format, table, path_).TakeFields();
    for (auto& field : rest) {
      if (field.first == step_.first) fields.push_back(std::move(field));
    }
  }

  Value::Table fields;

 private:
  std::string_view path_;
  std::pair<std::string_view, std::string_view> step_;
};

template <class Describe>
struct Record {
  Describe describe;

  template <class T>
  Value Write(const T& record) const {
    RecordWriter writer;
    describe(writer, record);
    return std::move(writer.fields);
  }
  template <class T>
  bool Read(const Value& value, T& out, ReadContext& context) const {
    if (!value.AsTable()) return false;
    RecordReader reader(value, context);
    describe(reader, out);
    return true;
  }
};

template <class Describe, class T>
Value WriteAlong(const Record<Describe>& format, const T& record, std::string_view path) {
  if (path.empty()) return format.Write(record);
  PathWriter writer(path);
  format.describe(writer, record);
  return std::move(writer.fields);
}

template <class Entry, class Map>
Value WriteAlong(const MapOf<Entry>& format, const Map& map, std::string_view path) {
  if (path.empty()) return format.Write(map);
  const auto [name, rest] = SplitPath(path);
  Value::Table fields;
  for (const auto& [key, item] : map) {
    if (key == name) fields.emplace_back(key, WriteAlong(format.entry, item, rest));
  }
  return fields;
}

}  // namespace curio::format
