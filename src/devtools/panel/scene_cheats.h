#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "devtools/panel/panel_part.h"

namespace curio {

// The cheats that go through the whole scene, for checking fonts and taking clean pictures.
class SceneCheats : public PanelPart {
 public:
  using PanelPart::PanelPart;

  // Makes every text of the level show its font's name, or puts the texts back.
  void ChangeFontForScreenObjs();
  // Hides gates and sparkles, and the other effects unless told otherwise. Without an object, of the whole level.
  void DisableFX_ALL(std::string_view object = {}, bool sparkles_only = false) const;
  // Logs each text with its font. Without an object, of everything loaded.
  void ShowAllObjectsWithFonts(std::string_view object = {}) const;

 private:
  using Visit = std::function<void(const ObjectRef&)>;

  void RestoreTexts();
  void Walk(std::string_view name, const Visit& visit) const;
  void Walk(const ObjectRef& object, const Visit& visit) const;

  std::optional<std::vector<std::pair<ObjectRef, TextState>>> replaced_texts_;
};

}  // namespace curio
