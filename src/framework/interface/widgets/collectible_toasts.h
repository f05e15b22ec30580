#pragma once

// The toasts that tell of a taken collectible item, coin or morphing object.

#include <string>
#include <string_view>

#include "framework/interface/widgets/rolling_counter.h"
#include "framework/interface/widgets/toast.h"

namespace curio {

// A toast that leads to its collection's room. The first one brings a tutorial page, and stays until that is closed.
class CollectionToast : public Toast {
 protected:
  struct Collection {
    std::string_view room;
    std::string_view tutorial_page;
    double zone_closing_time;
  };

  CollectionToast(World& world, std::string_view name, Slide slide, Collection collection)
      : Toast(world, name, slide), collection_(collection) {}

  void OnShown() override;
  void OnHiding() override;
  void OnHidden() override;
  void GoToRoom();

 private:
  bool IsTutorialDue() const;

  Collection collection_;
};

class ItemToast : public CollectionToast {
 public:
  explicit ItemToast(World& world);

  void Init(double z) override;
  // The name is the chapter and the item's number, "1_2".
  void Show(std::string_view name);

 private:
  void WideScreenUpdate() override { KeepToSide(-1); }
  void OnShown() override;
  void OnHidden() override;
};

class CoinToast : public CollectionToast {
 public:
  explicit CoinToast(World& world);

  void Init(double z) override;
  // Counts up to the profile's number of coins.
  void Show();

 private:
  void WideScreenUpdate() override { KeepToSide(1); }
  void OnShown() override;

  RollingCounter counter_;
};

class MorphToast : public Toast {
 public:
  explicit MorphToast(World& world);

  // Also stores the total in the profile.
  void Show(int total);

 private:
  void WideScreenUpdate() override { KeepToSide(1); }
  void OnShown() override;

  RollingCounter counter_;
};

}  // namespace curio
