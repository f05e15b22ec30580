#pragma once

// What happens while a magnifier's lens is carried over a location. The lens widgets bind their drag handles to the
// operations exposed here.

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/module.h"

namespace curio {

struct LoupeSpot;

class Magnifier : public Module {
 protected:
  // `kind` is "loupe" or "loupeext", as in the names of the lens's objects.
  Magnifier(World& world, std::string_view kind, std::span<const LoupeSpot> spots);

  void PickUp();
  // Whether the lens works here. If not, the player is told so.
  bool TryOnShownLocation();
  // Ends the drag because everything is revealed.
  void ForceDrop(Callback drop_handler);
  void PutDown();

  bool IsInLocation() const;
  // Null unless the shown location has something to reveal.
  const LoupeSpot* ShownSpot() const;
  ObjectRef Glass() const;
  // The name under which the location offers the operation that completes its step.
  static std::string Completion(const LoupeSpot& spot);

  bool forced_drop_ = false;

 private:
  ObjectRef Handle() const;

  std::string kind_;
  std::span<const LoupeSpot> spots_;
};

// Reveals the one hidden spot of a location.
class SpotMagnifier : public Magnifier {
 public:
  explicit SpotMagnifier(World& world);

  void Init();
  void LoupeStartDrag();
  void LoupeDrag();
  void LoupeDragDrop();

 private:
  void LoupeEventCheck(const LoupeSpot& spot);

  bool revealing_ = false;
};

// Reveals a location's hidden points one by one. Each point is a step.
class PointsMagnifier : public Magnifier {
 public:
  explicit PointsMagnifier(World& world);

  void Init();
  void LoupeExtStartDrag();
  void LoupeExtDrag();
  // `keep`: the drop is forced by the last point.
  void LoupeExtDragDrop(bool keep);
  // Shows what the step flags say has been revealed.
  void LoupeExtSave();

 private:
  struct Point;

  Point PointOf(const LoupeSpot& spot, int number) const;
  void BeginReveal(const LoupeSpot& spot, int number);
  void EndReveal(const LoupeSpot& spot, int number);
  void CancelReveal(const LoupeSpot& spot, int number);
  void LoupeExtEventCheck(const LoupeSpot& spot);

  std::set<int> revealing_;
};

}  // namespace curio
