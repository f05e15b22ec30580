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

// Builds the Value as the parser goes, without the library's tree in between. A key that comes again keeps the place
// of its first entry and takes the last value, as the tree did; a large table looks for repeated keys once, when it is
// complete, so that reading takes time in proportion to the keys (give or take a sort).
class Reader : public nlohmann::json_sax<Json> {
 public:
  Reader(std::string_view text, std::string_view source) : text_(text), source_(source) {}

  Value Take() { return std::move(result_); }

  bool null() override { return Add({}); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(number_integer_t number) override { return Add(static_cast<double>(number)); }
  bool number_unsigned(number_unsigned_t number) override { return Add(static_cast<double>(number)); }
  bool number_float(number_float_t number, const string_t&) override { return Add(number); }
  bool string(string_t& text) override { return Add(std::move(text)); }
  bool binary(binary_t&) override { return Add({}); }

  bool start_object(std::size_t) override { return Open(true); }
  bool key(string_t& key) override {
    open_.back().key = std::move(key);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
    if (error.id == NUMBER_OUT_OF_RANGE) throw LoadError(source_, "a number is too large");
    throw LoadError(source_, LineAt(text_, position - 1), "malformed JSON");
  }

 private:
  static constexpr int NUMBER_OUT_OF_RANGE = 406;
  static constexpr std::size_t SEARCHED_SIZE = 16;

  struct Container {
    bool is_table;
    Value::List list;
    Value::Table table;
    std::string key;

    // A small table is searched for the key at once; a larger one is rid of repeated keys when it is complete.
    void Insert(Value value) {
      if (table.size() < SEARCHED_SIZE) {
        const auto same = std::ranges::find(table, key, &Value::Table::value_type::first);
        if (same != table.end()) {
          same->second = std::move(value);
          return;
        }
      }
      table.emplace_back(std::move(key), std::move(value));
    }

    void DropRepeatedKeys() {
      if (table.size() <= SEARCHED_SIZE) return;
      std::vector<std::size_t> order(table.size());
      for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
      std::ranges::stable_sort(order, {}, [this](std::size_t i) -> const std::string& { return table[i].first; });
      std::vector<bool> dropped(table.size());
      bool any = false;
      for (std::size_t run = 0, next = 1; run < order.size(); run = next++) {
        while (next < order.size() && table[order[next]].first == table[order[run]].first) ++next;
        if (next - run == 1) continue;
        table[order[run]].second = std::move(table[order[next - 1]].second);
        for (std::size_t later = run + 1; later < next; ++later) dropped[order[later]] = true;
        any = true;
      }
      if (!any) return;
      std::size_t kept = 0;
      for (std::size_t i = 0; i < table.size(); ++i) {
        if (dropped[i]) continue;
        if (kept != i) table[kept] = std::move(table[i]);
        ++kept;
      }
      table.resize(kept);
    }
  };

  bool Open(bool is_table) {
    if (open_.size() >= MAX_DEPTH) throw LoadError(source_, "nested too deeply");
    open_.push_back({.is_table = is_table});
    return true;
  }

  bool Close() {
    Container done = std::move(open_.back());
    open_.pop_back();
    done.DropRepeatedKeys();
    return done.is_table ? Add(std::move(done.table)) : Add(std::move(done.list));
  }

  bool Add(Value value) {
    if (open_.empty()) {
      result_ = std::move(value);
    } else if (open_.back().is_table) {
      open_.back().Insert(std::move(value));
    } else {
      open_.back().list.push_back(std::move(value));
    }
    return true;
  }

  std::string_view text_;
  std::string_view source_;
  std::vector<Container> open_;
  Value result_;
};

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
  Reader reader(text, source);
  Json::sax_parse(text, &reader);
  return reader.Take();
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
