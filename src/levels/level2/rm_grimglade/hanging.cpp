// Marta in the net: a tall picture seen in two views, the pruners' place in the upper one and Marta in the lower.
// The arrows switch between them until the net is cut, and the hints point at the arrow towards the step.

#include "framework/core/navigation.h"
#include "framework/rules/cursors.h"
#include "framework/rules/hints.h"
#include "levels/kit/saved_field.h"
#include "levels/level2/marta_away.h"
#include "levels/level2/rm_grimglade/grimglade.h"
#include "platform/format.h"

namespace curio::level2 {
namespace {

// Drives a zoomed-in zone whose picture, MOVING, slides between two heights. HangingSetBack is the
// hub: it picks the view, places the picture, leaves one arrow live, stores the choice in
// current_back_ and redirects the hints. An arrow press and the pruners' step both note the old
// height first, call it, and then animate from that height, because it moves the picture at once.
// Cutting the net fixes the zone on view 2, and the two clicks on Marta follow there.
constexpr const char* MOVING = "obj_hanging_moving";
constexpr double VIEW_2_Y = -542;
constexpr double ARROW_FADE = 0.3;

// An arrow is numbered after the view it is shown in, not the one it leads to: arrow 1 belongs to
// view 1 and goes to view 2.
std::string Arrow(int view) { return Cat("obj_hanging_arrow", view); }
double ViewY(int view) { return view == 1 ? 0 : VIEW_2_Y; }

}  // namespace

void Grimglade::DeclareHanging() {
  Zone& hanging = AddZone("zz_hanging", "gzz_grimglade_hanging",
                          {"get_bettylamp_2", "use_longpruners", "clk_marta_1", "clk_marta_2"});
  // Only the first opening picks a view; later ones keep the one in current_back_. The arrow
  // handler relies on a view being set by then.
  hanging.OnPreOpen([this] {
    if (!current_back_) HangingSetBack(1);
  });
  // Any close after the tear starts the attack, until that event is done; clk_marta_1 closes the
  // zone itself to get here.
  hanging.OnClose(If(Done("clk_marta_1") && NotDone("see_attack_arachnid"), Start("see_attack_arachnid")));

  for (int arrow : {1, 2}) {
    Object(Arrow(arrow))
        .OnPress([this] { ClkHangingArrow(); })
        .OnHover([this, arrow] { HoverHangingArrow(arrow, true); }, [this, arrow] { HoverHangingArrow(arrow, false); });
  }

  PickUp("get_bettylamp_2", hanging,
         {.item = "inv_bettylamp_2",
          .from = "spr_hanging_bettylamp_2",
          .picture = "assets/levels/level2/rm_grimglade/zz_hanging/inv/inv_bettylamp_2"})
      .Instantly(PlusOn("inv_bettylamp_2_plus"))
      .InLocation(Remove("spr_grimglade_hanging_lamp"))
      .InZone(Remove("gfx_hanging_bettylamp_2"));

  // Plays toggles the view, so it must begin in view 1 to end in view 2. The zone reaction names
  // view 2 instead, since a second toggle would lead back to 1. The arrows are switched off after
  // that call because HangingSetBack turns one on again.
  Step& pruners =
      Use("use_longpruners", hanging, {.item = "inv_longpruners", .place = "obj_hanging_use_longpruners"})
          .Plays(
              [this] {
                // Read before the toggle, which overwrites the height that the scroll has to start
                // from.
                scroll_from_ = Object(MOVING)->pos.y;
                HangingSetBack();
              },
              Sfx("common/audio/level2/aud_use_longpruners_grimglade"), Transparent("anm_hanging_marta"),
              Opaque("anm_hanging_use_longpruners"), Meanwhile(Clip("anm_hanging_use_longpruners", "use")),
              ScrollHangingDown())
          .InLocation(Remove("spr_grimglade_hanging_girl_1"), Opaque("spr_grimglade_hanging_girl_3"))
          .InZone([this] { HangingSetBack(2); }, Remove("anm_hanging_marta", "anm_hanging_use_longpruners"),
                  Opaque("anm_hanging_open_marta"), InputOn("obj_hanging_clk_marta_1"),
                  Remove("obj_hanging_use_longpruners"), InputOff(Arrow(1), Arrow(2)), Invisible(Arrow(1), Arrow(2)));
  // Dropped on the gate, the pruners open the net at the view where they are used, whichever was seen last.
  Offer("use_longpruners", [this, &pruners] {
    // Must be read before Start, which may itself open the zone. A net that was already open keeps
    // its view.
    const bool was_open = world.navigation.GetCurrentSubRoom() == "zz_hanging";
    pruners.Start();
    if (!was_open && world.navigation.GetCurrentSubRoom() == "zz_hanging") HangingSetBack(1);
  });

  Click("clk_marta_1", hanging, "obj_hanging_clk_marta_1")
      .Plays(Sfx("common/audio/level2/aud_tear_net"), Clip("anm_hanging_open_marta", "open_marta"))
      .InLocation(Remove("spr_grimglade_hanging_girl_3"), Opaque("spr_grimglade_hanging_girl_2"))
      .InZone(Remove("obj_hanging_clk_marta_1"), AtFrame("anm_hanging_open_marta", 99999))
      .Then(CloseZone("zz_hanging"));

  // The glade shows one stage at a time: girl_1 gives way to girl_3 at the cut, girl_3 to girl_2
  // at the tear, and girl_2 to the empty web here.
  Click("clk_marta_2", hanging, "obj_hanging_clk_marta_2")
      .Plays(Sfx("common/audio/aud_part_zz"))
      .InLocation(Remove("spr_grimglade_hanging_girl_2"), Opaque("spr_grimglade_hanging_web"),
                  Opaque("anm_grimglade_transfer"), Activate("anm_grimglade_transfer"),
                  Enable("obj_grimglade_transport_busy"), MARTA_AWAY.Set(true))
      .InZone(Remove("obj_hanging_clk_marta_2", "anm_hanging_open_marta"));
}

void Grimglade::HangingSetBack(std::optional<int> view) {
  // Without an argument the view flips: 1 gives 2, while 2 or no view yet gives 1.
  const int shown = view.value_or(current_back_ == 1 ? 2 : 1);
  Object("spr_hanging_back1").Input(false);
  Object("spr_hanging_back2").Input(false);
  for (int arrow : {1, 2}) Object(Arrow(arrow)).Input(false).Visible(false);
  Object(Cat("spr_hanging_back", shown)).Input(true);
  // Full alpha is restored because an earlier press may have faded this arrow to 0.
  Object(Arrow(shown)).Input(true).Visible(true).Alpha(1);
  Object(MOVING).Y(ViewY(shown));
  current_back_ = shown;
  Object("spr_hanging_bettylamp_2").Input(shown == 2).Active(shown == 2);

  // Each step's hint points at it when its view is shown, and otherwise at the arrow that leads there.
  const auto point = [this](const std::string& step, HintType type, const std::string& object, std::string item = {}) {
    const HintRecord* found = world.hints.Find(step);
    if (!found) return;
    // Works on a copy so that the hint's other fields survive. The item is overwritten even when
    // empty, so the pruners are not left in a hint that now points at an arrow.
    HintRecord record = *found;
    record.type = type;
    record.inv_obj = std::move(item);
    (type == HintType::Get ? record.get_obj : record.use_place) = object;
    world.hints.Set(step, std::move(record));
  };
  if (shown == 1) {
    point("use_longpruners", HintType::Use, "obj_hanging_use_longpruners", "inv_longpruners");
    for (const char* step : {"get_bettylamp_2", "clk_marta_1", "clk_marta_2"}) point(step, HintType::Click, Arrow(1));
  } else {
    point("use_longpruners", HintType::Click, Arrow(2));
    point("get_bettylamp_2", HintType::Get, "spr_hanging_bettylamp_2");
    point("clk_marta_1", HintType::Click, "obj_hanging_clk_marta_1");
    point("clk_marta_2", HintType::Click, "obj_hanging_clk_marta_2");
  }
}

void Grimglade::ClkHangingArrow() {
  // Both ends are fixed before the sequence runs, as HangingSetBack changes current_back_ and the
  // height midway. It also hides the old arrow, so both are made visible again for the cross-fade.
  // From view 1, arrow 1 fades out, arrow 2 fades in and the picture goes from 0 to -542 in 0.3
  // seconds, with input locked throughout.
  const int from = current_back_.value_or(1);
  const int to = from == 1 ? 2 : 1;
  const double start = Object(MOVING)->pos.y;
  Sequence(
      Lock(true), Meanwhile(Animate(Arrow(from), Property::Alpha, {{0, 1}, {ARROW_FADE, 0}})),
      [this] { HangingSetBack(); }, Visible(Arrow(1), Arrow(2)),
      Meanwhile(Animate(Arrow(to), Property::Alpha, {{0, 0}, {ARROW_FADE, 1}})), Sfx("common/audio/aud_part_zz"),
      Animate(MOVING, Property::Y, {{0, start}, {ARROW_FADE, ViewY(to)}}), Lock(false))
      .Run(world);
}

// A fixed time for the highlight, however far it has to go.
void Grimglade::HoverHangingArrow(int arrow, bool entered) {
  world.cursors.SetCursor(entered ? CURSOR_HAND : CURSOR_DEFAULT);
  const ObjectRef light = Object(Cat("spr_hanging_arrow", arrow, "_light"));
  // An arrow without a light still changes the cursor.
  if (!light) return;
  light.Animate(Property::Alpha, {{0, light->alpha}, {ARROW_FADE, entered ? 1.0 : 0.0}});
}

// The view holds while the net is cut, then follows Marta down.
Action Grimglade::ScrollHangingDown() {
  return Action::Timed([this](const Performance&, Callback done) {
    // The toggle has already put the picture at its destination, so its present height is the
    // target. From view 1 it is set back to 0, stays there until 2.7 seconds and reaches -542 at
    // 3.3; done then lets the step finish.
    const double to = Object(MOVING)->pos.y;
    Object(MOVING).Animate(Property::Y, {{0, scroll_from_}, {2.7, scroll_from_}, {3.3, to}}, std::move(done));
  });
}

}  // namespace curio::level2
