#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/events.h"
#include "framework/interface/widget.h"

namespace curio {

// What the small searches' widgets share: the sounds and the glitter of a find, text rows, and handing on a hint.
class SearchWidget : public Widget {
 public:
  using Widget::Widget;

  // A widget that keeps the click sounds off says so in its constructor.
  bool sound_play = true;
  bool sound_clk_play = true;

 protected:
  void PlayFindSounds() const;
  // Particles in the object's shape, beside it in its parent.
  ObjectRef CreateGlitter(std::string_view name, const ObjectRef& object) const;
  // Lifts the object above the interface, where it glitters and fades for a second. Both are deleted at the end.
  void Dissolve(const ObjectRef& object, Callback on_end) const;
  // The row reads `pattern`, or `pattern` + "_multiple" for a count above one.
  void WriteRow(const ObjectRef& text, std::string_view pattern, std::string_view name_id, int count,
                Color color) const;
  void SendHint(const std::optional<std::vector<HoHintTarget>>& hint) const;
};

}  // namespace curio
