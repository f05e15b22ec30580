#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/module.h"

namespace curio {

// The tap panel's scrolling list. It is built afresh each time it opens, and closes after a tap on a row.
class TouchList : public Module {
 public:
  struct Entry {
    std::string name;
    Callback callFunc;  // an entry without one gets no row, but keeps its number
  };

  // `folder` holds the rows' picture and font. `on_close` runs whenever the list closes.
  TouchList(World& world, std::string_view folder, Callback on_close)
      : Module(world), folder_(folder), on_close_(std::move(on_close)) {}

  void Init();

  // The type is part of the rows' names: "room", "progress", "example" or "placement".
  void CheIOS_list_update(const std::vector<Entry>& list, std::string_view list_type);
  void CheIOS_clk();

 private:
  void AddRow(const Entry& entry, std::string_view list_type, int number, int place);
  void CheIOS_drag() const;

  const std::string folder_;
  const Callback on_close_;
  double value_ = 0;  // how far the list moves for each unit that the thumb does
};

// How the tap panel switches its parts: by alpha and input.
inline ObjectRef Reveal(const ObjectRef& object, bool shown) { return object.Alpha(shown ? 1 : 0).Input(shown); }

}  // namespace curio
