#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/module.h"
#include "framework/core/zoom_zone.h"

namespace curio {

class ZoneSkin;

// Shows zoom zones over the dimmed, frozen location. Players get here through Navigation.
class ZonePresenter : public Module {
 public:
  using Module::Module;

  void Init();

  // A fresh set of handlers for the zone, to be filled in. The reference stays good.
  ZoomZone& Define(std::string_view zone);
  // Null for a zone that was never defined.
  ZoomZone* Find(std::string_view zone);

  void Open(std::string_view zone, const ZoneOptions& options);
  // Closes the top zone and answers its name; nothing happens if there is none or it is closing already.
  std::optional<std::string> Close();
  void CloseAll();

  // True while a zone grows or shrinks, and during the Open or Close that ends it.
  bool IsAnim() const;

 private:
  enum class State { Opening, Open, Closing };

  struct Shown {
    std::string name;
    Vec2 from;
    Vec2 place;
    State state = State::Opening;
  };

  Shown* FindShown(std::string_view zone);
  std::vector<std::string> ShownNames() const;
  void BeginClose(Shown& shown, bool nested);
  void Opened();
  void Closed(const std::string& zone);
  void Forget(std::string_view zone);
  void Notify(const std::string& zone, Callback ZoomZone::*handler);

  ZoneSkin* skin_ = nullptr;
  std::map<std::string, ZoomZone, std::less<>> zones_;
  std::vector<Shown> shown_;  // bottom first
};

}  // namespace curio
