#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/platform_options.h"
#include "platform/scene.h"
#include "platform/temp_folder.h"

namespace curio {

// A platform with no game on it, and a diary for handlers to write to.
class BarePlatform : public testing::Test {
 protected:
  using Entries = std::vector<std::string>;

  BarePlatform() {
    platform.log.SetErrorSink([this](std::string_view line) { errors.emplace_back(line); });
    scene.on_slip = [this](const std::string& what) { slips.push_back(what); };
  }

  // Loads the elements as a scene file and puts its top objects on screen.
  void Show(const std::string& elements) {
    folder.Write("test.xml", "<scene>" + elements + "</scene>");
    scene.Load("assets/test");
    for (const ObjectRef& object : Object(STORAGE_ROOT).Children()) object.AttachTo(LEVEL_ROOT);
  }

  ObjectRef Object(std::string_view name) { return scene.Find(name); }

  void Wait(double seconds) {
    for (long i = std::lround(seconds / TICK_SECONDS); i > 0; --i) platform.Tick();
  }

  Callback Note(std::string entry) {
    return [this, entry] { diary.push_back(entry); };
  }
  Entries Noted() { return std::exchange(diary, {}); }

  TempFolder folder;
  Platform platform{Prepare(folder)};
  Scene& scene = platform.scene;
  Entries diary;
  Entries errors;
  Entries slips;

 private:
  static PlatformOptions Prepare(const TempFolder& folder) {
    folder.Write("config.json", "{}");
    folder.Write("defaults.xml", R"(<scene><defaults match="spr_*" kind="sprite" size="100 100"/></scene>)");
    return {.assets_folder = folder.Path()};
  }
};

}  // namespace curio
