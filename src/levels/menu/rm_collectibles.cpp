/*
 * Shows the collectible items as exhibits, dark until the profile records them as found, with a
 * name card on hover and a big view on a press. PreOpen reads the found state anew at every
 * opening, and by switching input off it keeps missing items from leading to InfoShow or ShowItem.
 * The big view fades in and out under a lock. current_item_ names the item whose ambience is
 * playing, and both HideItem and Close need it to stop the right sound.
 */
#include "levels/menu/rm_collectibles.h"

#include "framework/core/profile_state.h"
#include "framework/interface/frames.h"
#include "framework/rules/audio.h"
#include "framework/rules/control_feedback.h"
#include "framework/rules/locks.h"
#include "platform/format.h"

namespace curio::menu {
namespace {

struct Item {
  std::string_view id;  // the chapter, and the item's number in it
  Vec2 place;           // in the big view
  // Which progress holds the item's step: the 4_x items are looked up in Ext, the others in Std.
  ProgressType progress = ProgressType::Std;
};

// The handlers bound in Init keep references to these elements, so the table must outlive the
// room, as a constant at namespace scope does.
constexpr Item ITEMS[] = {
    {"1_1", {512, 214}},
    {"1_2", {505, 358}},
    {"1_3", {499, 217}},
    {"2_1", {476, 318}},
    {"2_2", {522, 305}},
    {"2_3", {523, 345}},
    {"3_1", {498, 318}},
    {"3_2", {497, 241}},
    {"3_3", {477, 397}},
    {"4_1", {517, 271}, ProgressType::Ext},
    {"4_2", {512, 201}, ProgressType::Ext},
    {"4_3", {424, 338}, ProgressType::Ext},
};

constexpr Color MISSING_TINT{0.1, 0.1, 0.1};
constexpr double MISSING_ALPHA = 0.5;

constexpr std::string_view BIG_VIEW = "obj_collectibles_screen";
constexpr double BIG_VIEW_FADE_TIME = 0.3;

constexpr std::string_view CARD = "obj_collectibles_window";
constexpr std::string_view CARD_TITLE = "txt_collectibles_window_title";
constexpr FrameCells CARD_CELLS{.corner = {51, 25}, .mid = {8, 4}};
constexpr Vec2 CARD_MARGINS{25, 25};

std::string Exhibit(std::string_view id) { return Cat("vid_collectibles_collect_", id); }
std::string NameText(std::string_view id) { return Cat("str_collectibles_name_", id); }
std::string Ambience(std::string_view id) { return Cat("common/audio/aud_collect_", id, "_big"); }

// For 4_1 this looks up the step get_collect_item_4_1 in the Ext progress. Having no record counts
// as not taken, just like a step that isn't done.
bool IsTaken(const ProfileState& state, const Item& item) {
  const StepRecord* step = state.Progress(item.progress).Find(Cat("get_collect_item_", item.id));
  return step && step->done;
}

}  // namespace

void CollectiblesRoom::Init() {
  for (const Item& item : ITEMS) {
    Object(Exhibit(item.id))
        .OnPress([this, &item] { ShowItem(item.id, item.place); })
        .OnHover([this, &item] { InfoShow(item.id); }, [this] { InfoHide(); });
  }
  world.cursors.HintOver(Object("spr_collectibles_black_back").OnPress([this] { HideItem(); }), CURSOR_DOWN);
  Object("spr_collectibles_current")
      .OnHover([this] { world.cursors.SetDirectly(CURSOR_LOUPE); }, [this] { InfoHide(); });

  BindButton("obj_collectibles_btn_close", "anm_collectibles_btn_close_focus", [this] { Hide(); },
             {.cursor = CURSOR_DOWN});
  world.feedback.BindButtonHover(Object("obj_collectibles_btn_exit").OnPress([this] { Hide(); }),
                                 "collectibles_btn_exit");
  SubscribePerformance(Applies::AtOnce);
}

void CollectiblesRoom::PreOpen() {
  BeginVisit();
  for (const Item& item : ITEMS) {
    const bool taken = IsTaken(world.profile_state, item);
    Object(Exhibit(item.id)).Input(taken).Tint(taken ? Color{1, 1, 1} : MISSING_TINT).Alpha(taken ? 1 : MISSING_ALPHA);
    // The reverse of the exhibit: shown while the item is missing, gone once it is taken.
    Object(Cat("spr_collectibles_collect_", item.id, "_light")).Alpha(taken ? 0 : 1);
  }
  PlayMainTheme();
}

void CollectiblesRoom::Close() {
  // The room may close with the big view still up. It is then dropped without a fade, and its
  // looping ambience has to be stopped here.
  if (current_item_) {
    Object(BIG_VIEW).Alpha(0).Input(false);
    world.audio.StopAudio(AudioType::Env, Ambience(*current_item_));
    current_item_.reset();
  }
  EndVisit();
  ResumeChapterMusic();
}

void CollectiblesRoom::InfoShow(std::string_view id) {
  // The text goes in first because the card is sized from it: a title of 200 by 30 makes a card of
  // 225 by 55.
  const Vec2 size = Object(CARD_TITLE).Text(NameText(id))->size + CARD_MARGINS;
  FrameGridSet(scene, "collectibles_window", size, CARD_CELLS);
  const ObjectRef exhibit = Object(Exhibit(id));
  // The anchor lies half the exhibit's height above its position: y 300 with a height of 80 gives
  // y 260.
  ShowCard(CARD, KeepOnScreen({exhibit->pos.x, exhibit->pos.y - exhibit->size.y / 2}, size));
}

void CollectiblesRoom::InfoHide() {
  Object(CARD_TITLE).RawText("");
  HideCard(CARD);
}

void CollectiblesRoom::ShowItem(std::string_view id, Vec2 place) {
  world.locks.Lock(true);
  Object("txt_collectibles_current_item").Text(NameText(id));
  Object("vid_collectiles_current_item")
      .Resource(Cat("assets/levels/menu/rm_collectibles/anims/collect_", id, "/collect_", id, "_big"))
      .Loop(true)
      .Play()
      .Pos(place);
  // The callback runs after ShowItem has returned, so it owns a copy of the id. The item becomes
  // current only here, and until then HideItem does nothing.
  Object(BIG_VIEW).Animate(Property::Alpha, {{0, 0}, {BIG_VIEW_FADE_TIME, 1}}, [this, id = std::string(id)] {
    current_item_ = id;
    world.locks.Lock(false);
    world.audio.PlayAudio(AudioType::Env, Ambience(id), {.loop = true});
    Object(BIG_VIEW).Input(true);
  });
  world.audio.PlaySfx("common/audio/aud_open_zz");
}

void CollectiblesRoom::HideItem() {
  if (!current_item_) return;
  world.locks.Lock(true);
  Object(BIG_VIEW).Animate(Property::Alpha, {{0, 1}, {BIG_VIEW_FADE_TIME, 0}}, [this] {
    current_item_.reset();
    world.locks.Lock(false);
    Object(BIG_VIEW).Input(false);
  });
  // Needs the id that the fade's callback clears later, so the reset can't be moved up before this
  // line.
  world.audio.StopAudio(AudioType::Env, Ambience(*current_item_));
  world.audio.PlaySfx("common/audio/aud_close_zz");
}

}  // namespace curio::menu
