#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/dialog.h"

namespace curio {

// Lists the profiles, to choose, add or delete one. A list longer than the slots scrolls by the arrows beside them.
class ProfileDialog : public Dialog {
 public:
  static constexpr std::string_view NAME = "profile";
  static constexpr int PROFILES_COUNT = 6;

  explicit ProfileDialog(World& world) : Dialog(world, NAME) {}

  void Open(std::string_view, Vec2) override { Refresh(); }
  void ButtonMouseDown(std::string_view button, std::string_view param) override;

  // Fills the slots and selects the current profile's, scrolled into view.
  void Refresh();
  void SelectCurrentProfile();
  // Selects that profile's place, scrolled into view, where it is listed.
  void SelectProfile(std::string_view profile);
  // Empty when the selected place is.
  std::string SelectedName() const { return NameIn(current); }

  int current = 1;  // the selected profile's place in the list, from 1; its slot while the list fits the slots

 private:
  std::string NameIn(int place) const;
  void ShowSlots();
  void FitName(const ObjectRef& name, int slot);
  void Scroll(int by);
  void NameDown(int slot);
  void OkDown();
  // Of a profile found again under a number, once no window is up.
  void AskForTheName(const std::string& profile);
  void NewDown();
  void DeleteDown();

  int scrolled_ = 0;                 // the profiles above the first slot
  std::optional<double> name_size_;  // of the names that fit their rows, as the scene has it
};

}  // namespace curio
