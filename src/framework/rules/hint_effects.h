#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/module.h"

namespace curio {

struct HintRecord;

// Followed by a zone, the name of the button that closes it.
inline constexpr std::string_view ZONE_CLOSE_BUTTON = "obj_int_frame_subroom_button_";

// The glows with which a hint points at an object of the scene or an item in the bar.
class HintEffects : public Module {
 public:
  using Module::Module;

  void Init();

  // Does nothing while the target glows already, or if it does not exist. The glow hangs on the place that the record
  // names, if one is given; with `deploy`, for a close-up view, on the target itself.
  void HintShowAnim(std::string_view target, bool deploy = false, const HintRecord* record = nullptr);
  // Removes every glow.
  void DeleteHintFx();
  // Removes the glow of one target.
  void HintShowAnimEnd(std::string_view target);
  // Forgets the latest glow that was hung on a location or zone, and deletes its particles.
  void HintAdditionalFunc(std::string_view room);
  void HoHint_NoObjects() {}

  // The objects that glow now, in the order in which they were pointed at: a use hint's item, then its place.
  std::vector<std::string> Targets() const;

  // Whether an item's glow makes a sound. The end of each such glow switches it on again.
  bool play_sfx = true;

 private:
  bool Exists(std::string_view target) const;
  std::string ParentFor(const HintRecord* record) const;
  void CreateHintObj(const std::string& target, const std::string& parent);
  void CreateInvHintPartSys(const std::string& target);
  ObjectRef CreateHolder(const std::string& target);
  void CreateSinglePartySys(std::string_view target, const ObjectRef& holder, std::string_view prototype);
  void HintHideInventoryEnd(std::string_view target);
  void DeleteIfPresent(std::string_view name) const;

  std::set<std::string, std::less<>> show_hint_;               // targets that must not be given a second glow
  std::map<std::string, std::string, std::less<>> latest_on_;  // parent -> target
  std::vector<std::string> targets_;                           // of the glows made since the last removal
};

}  // namespace curio
