#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace curio {

enum class PlatformKind { Pc, Mac, Ios, Android };

// The kind named "pc", "mac", "ios" or "android".
std::optional<PlatformKind> ParsePlatformKind(std::string_view name);

// The machine that the game believes it runs on, and the kind of build.
struct Device {
  PlatformKind platform = PlatformKind::Pc;
  std::string model;
  bool tablet = false;
  std::string language = "en";
  std::string os_version = "Curio 14.0";
  std::string build_version = "1";
  bool developer_build = false;
  bool editor_mode = false;

  std::string_view PlatformName() const;
  bool IsIos() const { return platform == PlatformKind::Ios; }
  bool IsAndroid() const { return platform == PlatformKind::Android; }
  // A phone or a tablet.
  bool IsMobile() const { return IsIos() || IsAndroid(); }
  // The one model whose screen needs a layout of its own.
  bool IsTallPhone() const { return IsIos() && model == "iPhone X"; }
};

}  // namespace curio
