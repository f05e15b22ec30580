/*
 * Goes through object trees, parents before children, and swaps texts, hides effects or logs fonts
 * on the way. The cheats share Walk and differ in the visitor they hand to it. FontOf decides what
 * counts as a text, by the path of the object's resource. The replaced texts are kept between
 * calls, and their presence turns the next font call into a restoring one.
 */
#include "devtools/panel/scene_cheats.h"

#include <algorithm>

#include "platform/format.h"

namespace curio {
namespace {

constexpr std::string_view EFFECTS[] = {"fx_", "pfx_"};
constexpr std::string_view SPARKLES_AND_GATES[] = {"gfx_", "grm_", "gmg_", "gho_", "gzz_"};

// Backslashes become slashes first, so assets\fonts\main.fnt gives main.fnt. A resource outside
// the folder gives nothing.
std::optional<std::string> FontOf(const Node& node) {
  const std::string path = Replace(node.resource, "\\", "/");
  if (!path.starts_with("assets/fonts")) return std::nullopt;
  return Replace(path, "assets/fonts/", "");
}

}  // namespace

void SceneCheats::ChangeFontForScreenObjs() {
  if (replaced_texts_) return RestoreTexts();
  Log({">>>> ChangeFontForScreenObjs"});
  // Set before the walk, so that even a level without texts counts as switched and the next call
  // restores.
  replaced_texts_.emplace();
  Walk(LEVEL_ROOT, [this](const ObjectRef& object) {
    const std::optional<std::string> font = FontOf(*object);
    if (!font) return;
    replaced_texts_->emplace_back(object, object->text);
    object.RawText(Cat("[", ToUpper(*font), "]"));
  });
  Log({"<<<< ChangeFontForScreenObjs"});
}

void SceneCheats::RestoreTexts() {
  Log({">>>> ChangeFontForScreenObjs >>>> RETURN FONTS AND VALUES"});
  for (const auto& [object, was] : *replaced_texts_) {
    // A raw text goes back as it stands, while the others need their params again.
    if (was.raw) {
      object.RawText(was.text);
    } else {
      object.Text(was.text, was.params);
    }
  }
  replaced_texts_.reset();
}

void SceneCheats::DisableFX_ALL(std::string_view object, bool sparkles_only) const {
  if (object.empty()) {
    Log({">>>> DisableFX_ALL"});
    DisableFX_ALL(LEVEL_ROOT, sparkles_only);
    return Log({"<<<< DisableFX_ALL"});
  }
  Walk(object, [sparkles_only](const ObjectRef& found) {
    const auto begins_name = [&](std::string_view prefix) { return found->name.starts_with(prefix); };
    // With sparkles_only, pfx_smoke stays and gfx_smoke is hidden; without it, both are hidden.
    const bool is_effect = !sparkles_only && std::ranges::any_of(EFFECTS, begins_name);
    if (is_effect || std::ranges::any_of(SPARKLES_AND_GATES, begins_name)) found.Visible(false);
  });
}

void SceneCheats::ShowAllObjectsWithFonts(std::string_view object) const {
  if (object.empty()) {
    Log({">>>> ShowAllObjectsWithFonts"});
    for (const Node* layer : scene.Layers()) ShowAllObjectsWithFonts(layer->name);
    ShowAllObjectsWithFonts(STORAGE_ROOT);
    return Log({"<<<< ShowAllObjectsWithFonts"});
  }
  Walk(object, [this](const ObjectRef& found) {
    if (FontOf(*found)) Log({Cat("\t\t", found->name, "\t\t", found->resource)});
  });
}

void SceneCheats::Walk(std::string_view name, const Visit& visit) const {
  if (const ObjectRef object = Object(name)) return Walk(object, visit);
  Log({Cat("ERROR: obj not finded >> ", name)});
}

void SceneCheats::Walk(const ObjectRef& object, const Visit& visit) const {
  visit(object);
  for (const ObjectRef& child : object.Children()) {
    // A child named like its parent is reported and left out, with everything below it. The
    // comparison reaches no further up than the direct parent.
    if (child->name == object->name) {
      Log({"ERROR: PARRENT IN CHILD!!!"});
    } else {
      Walk(child, visit);
    }
  }
}

}  // namespace curio
