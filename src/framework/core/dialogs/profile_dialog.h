#pragma once

#include <string>
#include <string_view>

#include "framework/core/dialog.h"

namespace curio {

// Lists the profiles, to choose, add or delete one.
class ProfileDialog : public Dialog {
 public:
  static constexpr std::string_view NAME = "profile";
  static constexpr int PROFILES_COUNT = 6;

  explicit ProfileDialog(World& world) : Dialog(world, NAME) {}

  void Open(std::string_view, Vec2) override { Refresh(); }
  void ButtonMouseDown(std::string_view button, std::string_view param) override;

  // Fills the slots and selects the current profile's.
  void Refresh();
  void SelectCurrentProfile();
  // Empty when the selected slot is.
  std::string SelectedName() const { return NameIn(current); }

  int current = 1;  // the selected slot, from 1

 private:
  std::string NameIn(int slot) const;
  void NameDown(int place_number);
  void OkDown();
  void NewDown();
  void DeleteDown();
};

}  // namespace curio
