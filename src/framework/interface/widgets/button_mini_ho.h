#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/interface/widgets/search_widget.h"

namespace curio {

// A search for several objects of one kind inside a zone.
struct ZoneSearch {
  std::string task;     // the step that it completes
  std::string ho_name;  // the zone, without "zz_"
  int item_count = 0;
  bool noDialog = false;  // it ends without the completion dialog
};

// The small panel of such a search: a picture of what is sought and a count. It keeps the finds in the step's record
// and the step's hint on the next object. At the end it calls the location's exposed operation named after the step.
class ButtonMiniHo : public SearchWidget {
 public:
  explicit ButtonMiniHo(World& world) : SearchWidget(world, "int_button_mini_ho") {}

  void Init(double z) override;

  // `picture` is an object whose resource the panel shows. The hint offers the objects in the order given.
  void Show(const ZoneSearch& search, std::string_view picture, std::vector<std::string> obj_array,
            std::optional<Vec2> pos = {});
  void Hide();

  // `picture_loc` is the object's mark in the location, which goes with it.
  void MiniHoTaskFind(const ZoneSearch& search, std::string_view item, std::string_view picture_loc = {});
  void RefreshHint(std::string_view task);
  // Deletes the marks `picture_loc` + "_" + n of the objects found, n being the last character of their names.
  void UpdateLocation(std::string_view task, std::string_view picture_loc);

  void DialogHo_Show(std::string_view ho_name, std::string_view task);
  void DialogHo_Hide(std::string_view task);

 private:
  std::vector<std::string> Found(std::string_view task) const;
  void WriteCount(const ZoneSearch& search) const;
  bool CompleteIfAllFound(const ZoneSearch& search);
  void CallLocation(std::string_view task);
  void Raise(std::string_view task);
  void BindDialog(const Callback& press) const;

  std::vector<std::string> hint_array_;
};

}  // namespace curio
