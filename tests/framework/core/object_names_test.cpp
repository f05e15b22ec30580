/*
 * Pins how an object's name is cut into prefix and rest, and how a chapter and a module name lead
 * to the module's folders and scene file.
 */
#include "framework/core/object_names.h"

#include <gtest/gtest.h>

namespace curio {
namespace {

// A name that ends at its underscore still yields a value, while one without an underscore yields
// nullopt for both halves. A prefix has to match whole, so "mgx" does not count as "mg".
TEST(ObjectNames, SplitAtTheFirstUnderscore) {
  EXPECT_EQ(GetObjectPrefix("spr_int_frame_subroom"), "spr");
  EXPECT_EQ(GetObjectName("spr_int_frame_subroom"), "int_frame_subroom");
  EXPECT_EQ(GetObjectName("zz_"), "");
  EXPECT_EQ(GetObjectName("menu"), std::nullopt);
  EXPECT_EQ(GetObjectPrefix("menu"), std::nullopt);
  EXPECT_FALSE(HasPrefix("mgx_screen", "mg"));
}

// The folders and the scene file that the loader reads and that the messages for newcomers name.
TEST(ObjectNames, AModulesFilesLieInItsChaptersFolders) {
  // Usually the scene drops the module's prefix, as rm_street gives mod_street. The inventory
  // module differs: its code lies in items/, its assets directly in the chapter's folder, and its
  // scene keeps the full name.
  const struct {
    std::string_view chapter, module, code, assets, scene;
  } cases[] = {
      {"level1", "rm_street", "src/levels/level1/rm_street/", "assets/levels/level1/rm_street/",
       "assets/levels/level1/rm_street/mod_street"},
      {"level2", "mg_mill_wheel", "src/levels/level2/mg_mill_wheel/", "assets/levels/level2/mg_mill_wheel/",
       "assets/levels/level2/mg_mill_wheel/mod_mill_wheel"},
      {"menu", "rm_credits", "src/levels/menu/rm_credits/", "assets/levels/menu/rm_credits/",
       "assets/levels/menu/rm_credits/mod_credits"},
      {"level3", "level3_inv", "src/levels/level3/items/", "assets/levels/level3/",
       "assets/levels/level3/mod_level3_inv"},
  };
  for (const auto& [chapter, module, code, assets, scene] : cases) {
    const ModuleFiles files = FilesOf(chapter, module);
    EXPECT_EQ(files.code, code) << module;
    EXPECT_EQ(files.assets, assets) << module;
    EXPECT_EQ(files.scene, scene) << module;
    EXPECT_EQ(files.SceneFile(), std::string(scene) + ".xml") << module;
  }
}

}  // namespace
}  // namespace curio
