/*
 * Carries a chapter's last room from its scene check to the switch. Init checks the copied scene
 * and makes the room black, PreOpen fades it in while the interface goes, and Open runs the
 * LeaveChapter action at once. The names of its objects and reactions are derived from the room's
 * own name.
 */
#include "levels/kit/hand_over.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/object_names.h"
#include "framework/core/reactions.h"
#include "framework/interface/interface.h"
#include "framework/rules/audio.h"
#include "framework/rules/hints.h"
#include "platform/display.h"
#include "platform/format.h"

namespace curio {

// What it needs, in words that name the scene file, followed by what that file holds.
std::string HandOver::Needs(std::string_view what) const {
  const std::string bare = BareName(name);
  return Cat("the hand-over room ", name, " needs ", what, ": the room itself, with the group obj_", bare,
             "_anims of its effects inside it. Copy chapter 1's assets/levels/level1/rm_demo/mod_demo.xml and name its "
             "objects after the room");
}

std::string HandOver::SceneFile() const { return FilesOf(world.chapter.Level(), name).SceneFile(); }

std::string HandOver::WithoutItsScene() const {
  return Needs(Cat("its scene file ", SceneFile(), ", which cannot be read"));
}

void HandOver::Init() {
  const std::string bare = BareName(name);
  // Its scene is copied from another chapter's, and would otherwise fail far off, at a change of the performance mode.
  const std::string effects = Cat("obj_", bare, "_anims");
  // The first object that is missing stops the load with its name in the message; for "rm_demo"
  // the two are "rm_demo" and "obj_demo_anims".
  for (const std::string& needed : {std::string(name), effects}) {
    if (!Object(needed)) throw ScriptError(Needs(Cat("the object ", needed, " in its scene, ", SceneFile())));
  }
  // Black is where the fade of PreOpen begins, so the room does not show at full brightness before
  // it.
  Object(name).Tint({0, 0, 0});
  world.hints.Set("opn_" + bare, {.room = name});
  const auto apply_performance_mode = [this, bare] {
    Object(Cat("obj_", bare, "_anims")).Active(platform.display.Performance() == PerformanceMode::Full);
  };
  world.reactions.AddSubscriber("update_performance_mode_" + bare, apply_performance_mode, name);
}

void HandOver::PreOpen() {
  // The keys pair a time with a value: black until 0.3, by when the widgets have faded, then up to
  // full at 0.5.
  Object(name).Animate(Property::Tint, {{0, 0}, {0.3, 0}, {0.5, 1}});

  using enum InterfaceWidget;
  for (const InterfaceWidget widget :
       {BtnMenu,    BtnHint,    BtnSkip,  BtnInfo,       BtnReset,     Inventory,    TaskPanel,
        BtnMap,     DialogHo,   Popup,    Window,        Map,          DeployInv,    DialogHint,
        DialogTask, ButtonTask, BtnGuide, Collectibles2, Collectibles, Achievements, Morph}) {
    world.interface.WidgetSetVisible(widget, false, Fade::Yes, 0.3);
    // Input is cut now and does not wait for the 0.3 fade, so a widget that is still fading takes
    // no press.
    world.interface.WidgetSetInput(widget, false);
  }
  world.audio.PlayAudio(AudioType::Env, "common/audio/aud_demo_env", {.loop = true});
  world.audio.PlayAudio(AudioType::Mus, "common/audio/aud_maintheme_mus", {.loop = true});
}

void HandOver::Open() { LeaveChapter(next_).Run(world); }

}  // namespace curio
