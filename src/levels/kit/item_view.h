#pragma once

#include <deque>

#include "levels/kit/actions.h"
#include "levels/kit/step.h"

namespace curio {

class ItemModule;

// The close-up view of one composite item, written as a list of its steps.
//
// A step's InView reaction is the state that it leaves the view in. It runs at a load, since it sets the item's icon
// too, and again when the view next opens.
class ItemView {
 public:
  // `module` is the name under which the steps can be started ("level1_inv"); `item` is without prefix ("repairkit").
  ItemView(World& world, ItemModule& owner, std::string module, std::string item, std::string icon_folder);
  ItemView(const ItemView&) = delete;

  // When the part leaves the bar: as it is dropped, or at the step's end before or after the view changes.
  enum class Spent { AtOnce, BeforeEnd, AfterEnd };

  // A part is dropped on its place, which goes at once.
  Step& Use(std::string_view step, UseOf use, Spent spent = Spent::AtOnce);
  // The same on a place that several parts share: it stays until a reaction of the view removes it.
  Step& UseShared(std::string_view step, UseOf use, Spent spent = Spent::AtOnce);
  // A press on a place, which the step's own reaction removes. Its instant reaction follows the view's.
  Step& Click(std::string_view step, std::string_view place);
  // The same, with the place gone at once.
  Step& ClickAway(std::string_view step, std::string_view place);
  // A reward, once `inside_steps` are done. It is taken by a press, or by closing the view. Taking the item's last
  // reward closes the view and uses the item up.
  Step& Take(std::string_view step, PickUpOf reward, Names inside_steps);
  // A step of no fixed shape, raised under its own name for this view.
  Step& Event(std::string_view step);

  // What an opener of the view does besides opening it. A press on an item while another view is shown closes that
  // view and opens none, so `opened` starts what the view holds (its puzzle, its search list, a loop) only when this
  // one really opened.
  struct Opening {
    Action before = {};  // whether or not the view opens: a saved board made ready, a search list filled
    Action opened = {};  // once the view has opened
    Action after = {};   // last, whether or not it opened
  };
  // Offers the opener under the module's name ("level1_inv.OpenKeycase"), for the item's press in the scene file.
  void Opener(std::string_view operation, Opening opening);

  // Replaces the item's picture in the bar by a file of its icon folder.
  Action Icon(std::string_view file) const;
  Action Start(std::string_view step) const;

  // "inv_keycase", under which the view's own reactions are bound.
  const std::string& InventoryItem() const { return inventory_item_; }
  // "deploy_inv_keycase".
  const std::string& Name() const { return view_; }
  // From the start of its opening until its closing begins. On a phone the back key may close it while a step in it
  // plays, so what the step's end sets up for the view's own contents asks this first.
  Condition IsOpen() const;
  // Once the view is declared: each step that the player sets going has its row in the chapter's walkthrough, and each
  // item used in the view is dropped there by its own drop=.
  void CheckSteps() const;

 private:
  Step& Animated(std::string_view step);
  Step& Dropped(std::string_view step, UseOf use, Spent spent, bool place_goes);
  void RemovePlaceAtStart(Step& step, std::string_view place);
  bool ObjIntersectCheck(const UseOf& use) const;

  World& world_;
  ItemModule& owner_;
  std::string module_;
  std::string item_;
  std::string inventory_item_;
  std::string view_;
  std::string icon_folder_;
  std::deque<Step> steps_;
  Names rewards_;
};

}  // namespace curio
