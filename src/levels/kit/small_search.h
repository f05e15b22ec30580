#pragma once

// The small searches for hidden objects that lie in a zone of a location or in the close-up view of a composite item.
// The rules keep the finds in the win step's record; everything else follows from the names:
//
//   zone search "porch":  step "win_porch", objects "spr_porch_ho_obj_<k>", tasks "obj_<k>", pictures
//                         "spr_porch_ho_taskpanel_obj_<k>" in the strip "obj_porch_ho_taskpanel"
//   view search "fannybag": step "win_mini_ho_fannybag", objects "spr_fannybag_mini_ho_obj<k>", tasks "obj<k>"

#include "levels/kit/picture_strip.h"

namespace curio {

class Zone;

struct SearchInZoneOf {
  std::string search;  // "bicycle"
  int objects = 0;
  StripSlots slots;  // of the pictures; those beyond the slots shown wait below, and their objects take no press
  Vec2 panel;        // where the small-search panel stands
};

// A search in a zone. The small-search panel shows a strip of the next few pictures in place of its text rows. The
// search shows at each opening of the zone while it runs and hides at each closing; the completion dialog's closing
// hides the panel and raises the location's reaction of the win. At a load the zone's reaction takes the found
// objects and pictures out.
class SearchInZone : public Module {
 public:
  SearchInZone(World& world, Zone& zone, SearchInZoneOf of);

  // Starts the search: at the end of the step that opens it, with the zone open.
  Action Begin();

  const std::string win_step;

 private:
  std::string TaskName(int number) const;
  std::string ObjectName(int number) const;
  void ShowPanel();
  void TaskComplete(int number);
  void RemoveFound();
  void HoHide();
  void GivePanelBack() const;

  const SearchInZoneOf of_;
  const std::string zone_;
  const std::string strip_group_;
  FadingStrip strip_;
};

// A search in a close-up view, with the list of the view. The view's opener shows the list when the view opened; the
// rules hide it as the view closes. At a load the view's reaction takes the found objects out. The last find locks the
// input until the completion dialog shows, so that closing the view cannot forfeit the reward.
class SearchInView : public Module {
 public:
  // `item` is without prefix ("fannybag").
  SearchInView(World& world, std::string item, int objects);

  // Starts the search, with the view open.
  Action Begin() const;
  // The opener of the view: the rules open it, or close the view that is open instead; only if the view opened and
  // the search is `ready` and not won, the list shows.
  Action Open(Condition ready) const;

  const std::string win_step;

 private:
  std::string TaskName(int number) const;
  void ShowList() const;
  void TaskComplete(int number) const;

  const std::string item_;
  const std::string inventory_item_;
  const int objects_;
};

}  // namespace curio
