#pragma once

#include <map>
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
  // The top zone that is not closing already.
  void Close();
  void CloseAll();

  // True while a zone grows or shrinks, and during the Open or Close that ends it.
  bool IsAnim() const;
  bool IsAnyOnScreen() const { return !shown_.empty(); }

 private:
  struct Shown {
    std::string name;
    Vec2 from;
    Vec2 place;
    bool closing = false;
  };

  Shown* TopOpenZone();
  void BeginClose(Shown& zone, bool nested);
  void Opened(const std::string& zone);
  void Closed(const std::string& zone);
  void Notify(const std::string& zone, Callback ZoomZone::*handler);

  ZoneSkin* skin_ = nullptr;
  std::map<std::string, ZoomZone, std::less<>> zones_;
  std::vector<Shown> shown_;  // bottom first
};

}  // namespace curio
