#pragma once

#include <string>
#include <string_view>

#include "framework/core/module.h"

namespace curio {

// Opens and closes the close-up view of a composite item, and on closing hands out what the item still owes.
class CloseUps : public Module {
 public:
  using Module::Module;

  void Init();

  // Takes the inventory item ("inv_repairkit"). While a view is shown, it closes that instead and answers false.
  bool ShowDeployInv(std::string_view inventory_item);
  // Does nothing while no view is shown.
  void HideDeployInv();

  // The item of the shown view, without prefix ("repairkit"); empty while none is fully shown.
  std::string ShownItem() const;

 private:
  // The loops that a chapter's entry lists for the item's view.
  void StopHums(std::string_view item);
  void LeavePuzzlesNamedAfter(std::string_view item);
  void HandOutRewards(std::string_view item);
};

}  // namespace curio
