#pragma once

// The lenses of the magnifiers, which show a location's hidden layer. The rules handle the dragging.

#include <array>
#include <string>
#include <string_view>

#include "framework/interface/widget.h"

namespace curio {

// A location (without "rm_") that has something to reveal, and the step that revealing it completes.
struct LoupeSpot {
  std::string_view room;
  std::string_view cur_event;
  int points_count = 1;
};

class Lens : public Widget {
 public:
  void Init(double z) override;

  // Only in an ordinary location with no close-up view open.
  void Show();
  void Hide();

  bool show = false;  // from the start of the one fade to the end of the other

 protected:
  // `kind` ends the names of the widget and of the hidden layers; `handlers` begins those of the drag operations.
  Lens(World& world, std::string_view kind, std::string_view handlers);

  virtual void PutLayerAway(const ObjectRef& layer, const std::string& location) = 0;

 private:
  ObjectRef Layer(std::string_view location) const;

  std::string kind_;
  std::string handlers_;
};

// Finds the one spot of a location.
class Loupe : public Lens {
 public:
  static constexpr std::array<LoupeSpot, 4> list{{
      {"secretroomofparrallelworld", "use_wondermagnifier_1"},
      {"terrace", "use_wondermagnifier_2"},
      {"roomofvillainessfrom", "use_wondermagnifier_3"},
      {"darkcorridorofparallelworld", "use_wondermagnifier_4"},
  }};

  explicit Loupe(World& world) : Lens(world, "loupe", "Loupe") {}

 private:
  void PutLayerAway(const ObjectRef& layer, const std::string& location) override;
};

// Finds several points in a location.
class Loupeext : public Lens {
 public:
  static constexpr std::array<LoupeSpot, 2> list{{
      {"livingroom", "vid_livingroom_loupe", 5},
      {"terrace_4", "vid_terrace_4_loupe", 7},
  }};

  explicit Loupeext(World& world) : Lens(world, "loupeext", "LoupeExt") {}

 private:
  void PutLayerAway(const ObjectRef& layer, const std::string& location) override;
};

}  // namespace curio
