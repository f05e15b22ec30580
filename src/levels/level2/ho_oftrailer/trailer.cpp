/*
 * Turns presses on twelve covers into a game of pairs with the screw as the last find.
 * TaskComplete asks Couples what a press means, saves the changed record, slides the cover aside
 * and hands the picture on the task panel to TaskPanel. The rest of a move runs from delayed
 * actions while input is locked, so the order and lengths of the delays matter as much as the
 * calls. The saved couples and the finds must agree, which IsSound checks, and Restore rebuilds
 * covers, panel and screw from the couples alone. Present puts this scene's own panel in place of
 * the shared one, and Close undoes that.
 */
#include "levels/level2/ho_oftrailer/trailer.h"

#include <algorithm>
#include <map>

#include "framework/core/profile_state.h"
#include "framework/core/reactions.h"
#include "framework/core/room_switcher.h"
#include "framework/rules/audio.h"
#include "framework/rules/cursors.h"
#include "framework/rules/searches.h"
#include "framework/rules/steps.h"
#include "platform/strings.h"

namespace curio::level2 {
namespace {

constexpr std::string_view SCREW_TASK = "propellingscrew";

struct CoverPlace {
  Vec2 closed;
  Vec2 open;
};

// By kind, for covers 1 and 2.
const std::map<std::string_view, std::array<CoverPlace, 2>>& CoverTable() {
  // Built once, on the first call. Each cover has its closed place and then its open one: cover 1
  // of "key" slides from (538, 447) to (670, 556), cover 2 from (44, 461) to (-4, 575). Each kind
  // in PAIR_KINDS needs an entry, since the lookups use at(), which throws for a missing key.
  static const std::map<std::string_view, std::array<CoverPlace, 2>> TABLE{
      {"key", {{{{538, 447}, {670, 556}}, {{44, 461}, {-4, 575}}}}},
      {"float", {{{{585, 310}, {691, 303}}, {{278, 89}, {382, 97}}}}},
      {"rodpart", {{{{950, 579}, {1133, 579}}, {{668, 220}, {770, 220}}}}},
      {"webfloat", {{{{432, 554}, {508, 662}}, {{89, 223}, {177, 237}}}}},
      {"spinner", {{{{393, 361}, {393, 270}}, {{947, 112}, {1107, 112}}}}},
      {"boat", {{{{181, 594}, {186, 460}}, {{822, 233}, {1147, 460}}}}},
  };
  return TABLE;
}

// The order of the task rows.
constexpr std::array<std::string_view, COUPLE_COUNT> TASK_ORDER{"key",     "float",    "rodpart",
                                                                "spinner", "webfloat", "boat"};

// The delays depend on each other. A cover has slid away by 0.4, before a match is carried out at
// 0.5. A refused pair starts to close at 0.4 and is shut at 0.8, before the lock opens at 1.0.
// Lengthening the slide means lengthening the others too.
constexpr double SLIDE_TIME = 0.4;
constexpr double PRESS_DELAY = 0.5;
constexpr double REFUSAL_CLOSES_AFTER = 0.4;
constexpr double REFUSAL_DELAY = 1.0;
// Also the moment the two silhouettes of a matched couple meet in the middle, so after the sixth
// couple the screw's shadow fades in as theirs fade out.
constexpr double SCREW_SHOWS_AFTER = 0.7;
constexpr double FADE_TIME = 0.3;

constexpr Vec2 LEFT_SLOT{-170, 35};
constexpr Vec2 MIDDLE_SLOT{0, 35};
constexpr Vec2 RIGHT_SLOT{170, 35};
constexpr Vec2 COUNT_PLACE{0, 30};

constexpr Color COLLECT_TINT{0.8, 0.4, 1};
constexpr int COLLECT_BLEND = 2;
constexpr double PARTICLES_LAST = 0.7;

int CoverNumber(std::string_view cover) { return cover.ends_with("_1_cover") ? 1 : 2; }

std::string KindOf(std::string_view cover) {
  for (const std::string_view kind : PAIR_KINDS) {
    // The leading underscore keeps "float" from matching inside "webfloat": a name holding
    // "_webfloat_1_cover" contains "float_1_cover" but not "_float_1_cover". A name of no known
    // kind gives an empty string.
    if (Contains(cover, Cat("_", kind, "_1_cover")) || Contains(cover, Cat("_", kind, "_2_cover"))) {
      return std::string(kind);
    }
  }
  return {};
}

Keys Fade(double from, double to) { return Eased(Curve::EaseInOut, {{0, from}, {FADE_TIME, to}}); }

}  // namespace

Trailer::Trailer(World& world, std::string_view name)
    : HiddenObjectSceneWith(world, name,
                            {.room = "rm_riverside",
                             .gate = "gho_riverside_oftrailer",
                             .ambience = {"common/audio/level2/aud_riverside_env"},
                             .own_panel = false,
                             .times_itself = true}) {}

std::string Trailer::Cover(std::string_view kind, int n) const { return Own("spr_oftrailer_", kind, "_", n, "_cover"); }

std::string Trailer::Panel() const { return Cat("obj_int_taskpanel_", hoName); }

std::string Trailer::ShadowOf(std::string_view kind, int n) const { return Own("spr_oftrailer_", kind, "_shadow_", n); }

void Trailer::SetUp() {
  for (const std::string_view kind : PAIR_KINDS) {
    for (const int n : {1, 2}) {
      const ObjectRef cover = Object(Cover(kind, n)).Input(true);
      // Inside this lambda name is the cover's object name and hides the scene's own name. Both
      // strings are copied, as the handler outlives the loop.
      cover.OnPress([this, name = std::string(cover->name), kind = std::string(kind)] { TaskComplete(name, kind); });
      world.cursors.ShowOver(cover, CURSOR_HAND);
    }
  }
  Piece("spr_oftrailer_propellingscrew").Input(false).OnPress([this] { PressScrew(); });
  // A replay does not subscribe, so winning it leaves the gate at the riverside alone.
  if (!IsReplay()) {
    world.reactions.AddSubscriber(
        win_step, [this] { Play(If(Done(win_step), Remove("gho_riverside_oftrailer"))); }, "rm_riverside");
  }
}

TaskRows Trailer::Tasks() const {
  TaskRows tasks;
  for (const std::string_view kind : TASK_ORDER) {
    // Each row lists its own cover first and its partner second, as 3 - n turns 1 into 2 and 2
    // into 1. Six kinds give twelve rows, and the screw makes the thirteenth.
    for (const int n : {1, 2}) {
      // The objects themselves never take input, so the hint shows covers alone; they are named for the check of
      // the saved finds.
      tasks.Add(Row(Cat(kind, "_", n), {{.objects = {Cover(kind, n), Cover(kind, 3 - n)}},
                                        {.objects = {Own("spr_oftrailer_", kind, "_", n)}}}));
    }
  }
  tasks.Add(Row(SCREW_TASK));
  return tasks;
}

Action Trailer::Reward() const { return Give("inv_propellingscrew", "spr_oftrailer_win"); }

bool Trailer::IsSound() const {
  const std::optional<Couples> couples = saved.Read();
  // Each matched couple stands for two finds, so two matched couples need exactly four. An open
  // couple adds none, because its objects are found only when it is matched.
  if (!couples || couples->Matched() * 2 != FindCount()) return false;
  // Each couple's covers are of its kind, and a matched one has both.
  for (size_t i = 0; i < couples->couples.size(); ++i) {
    const std::vector<std::string>& covers = couples->covers.at(i);
    const std::string& kind = couples->couples.at(i).front();
    const auto is_of_kind = [&](const std::string& cover) {
      return cover == Cover(kind, 1) || cover == Cover(kind, 2);
    };
    if (!std::ranges::all_of(covers, is_of_kind) || (covers.size() == 2 && covers.front() == covers.back())) {
      return false;
    }
  }
  return true;
}

void Trailer::Restore() {
  const Couples couples = saved.Load();
  if (!couples.couples.empty()) {
    if (couples.IsOpen()) {
      Object(ShadowOf(couples.Choose(), 1)).AttachTo(Panel()).Pos(LEFT_SLOT);
    }
    // The count and the silhouette of an open cover take turns on the panel, so the count is
    // scaled to nothing while a cover is open.
    ShowCount(couples.IsOpen() ? 0 : 1);
    if (couples.Matched() == COUPLE_COUNT) {
      ShowScrewShadow(false);
      Piece("spr_oftrailer_propellingscrew").Input(true);
    }
  }
  for (const std::vector<std::string>& covers : couples.covers) {
    for (const std::string& cover : covers) {
      // Puts the cover where its slide would have ended, without animating. Covers of the open
      // couple are included, so the first cover of an unfinished pair stays open after a restart.
      Object(cover).Input(false).Alpha(0).Pos(Nth(CoverTable().at(KindOf(cover)), CoverNumber(cover)).open);
    }
  }
}

void Trailer::Present(const TaskRows&) {
  Object(Panel()).AttachTo("int_taskpanel_impl");
  TaskPanelUpdate();
}

void Trailer::Open() {
  HiddenObjectSceneWith::Open();
  if (world.profile_state.see_tutorial) Play(Tutor("tutorial_page_22"));
}

void Trailer::Close() {
  HiddenObjectSceneWith::Close();
  // Undoes what TaskPanelUpdate did to the shared panel, which would otherwise stay hidden after
  // this scene.
  Object("obj_int_taskpanel").Alpha(1).Visible(true);
  Object(Panel()).Detach();
}

void Trailer::TaskComplete(const std::string& cover, const std::string& kind) {
  // The back key frees the input under the lock of a match, but a cover pressed before the couple is whole would be
  // judged against the couple still open.
  if (matching_) return;
  Couples couples = saved.Load();
  const Couples::Move move = couples.Judge(kind);
  if (move == Couples::Move::SCREW) return PressScrew();

  // The record changes first: the panel counts from it.
  const bool last_couple = couples.couples.size() == COUPLE_COUNT;
  // Judge must come before these changes, since it reads the couple that Refuse removes. For a
  // match the couple stays open in the record until the delayed step below, and just the completed
  // count moves ahead: with two couples matched and a third open it becomes 3, and comes to 3
  // again if the match has to be repeated.
  const std::string first = move == Couples::Move::REFUSAL ? couples.Refuse() : "";
  if (move == Couples::Move::FIRST_COVER) couples.Open(kind, cover);
  // Counted from the couples: a match cut short by a restart, or by leaving under the freed lock, is pressed again.
  if (move == Couples::Move::MATCH) couples.completed = couples.Matched() + 1;
  StoreAndHint(couples);

  MoveCoveringObjects(cover, true);
  Play(Lock(true));
  const ObjectRef pressed = Object(cover);
  switch (move) {
    case Couples::Move::FIRST_COVER:
      Play(After(PRESS_DELAY, Lock(false)));
      TaskPanel(PanelAnimation::NOT_COMPLETED_COUPLE, kind);
      pressed.Input(false);
      return;
    case Couples::Move::MATCH:
      // The couple is whole only once both objects are found, still under the lock.
      matching_ = true;
      Play(After(
          PRESS_DELAY,
          [this, cover, kind] {
            matching_ = false;
            // Loaded afresh rather than captured, so that the match is added to the record as it
            // stands when the delay ends. The two finds and the matched couple are written in this
            // one step, which keeps the totals that IsSound compares in agreement.
            Couples matched = saved.Load();
            matched.Match(kind, cover);
            // The back key frees the input under the lock, so the player may have left the search meanwhile: then
            // the finds go to its own record, out of view, and its panel counts them at the next entry.
            const bool shown = world.room.GetCurrent() == name;
            for (const int n : {1, 2}) {
              const std::string object = Own("spr_oftrailer_", kind, "_", n);
              const std::string task = Cat(kind, "_", n);
              if (shown) {
                world.searches.HoTaskFind(object, task);
              } else {
                world.steps.Record(win_step).found.push_back({.task = task, .object = object, .item = ""});
                Object(object).Input(false).Detach();
              }
            }
            StoreAndHint(matched);
          },
          Lock(false)));
      TaskPanel(PanelAnimation::RIGHT_COMPLETED_COUPLE, kind);
      pressed.Input(false);
      if (last_couple) {
        Piece("spr_oftrailer_propellingscrew").Input(true);
        Play(After(SCREW_SHOWS_AFTER, [this] { ShowScrewShadow(true); }));
      }
      return;
    case Couples::Move::REFUSAL:
      // Both covers close together, but the second is told to stay silent so that the wrong-click
      // sound plays once.
      Play(After(REFUSAL_CLOSES_AFTER, [this, first, cover] {
        MoveCoveringObjects(first, false);
        MoveCoveringObjects(cover, false, true);
      }));
      Play(After(REFUSAL_DELAY, Lock(false)));
      // The silhouette on the panel belongs to the first cover, so its kind is passed on, not that
      // of the cover just pressed.
      TaskPanel(PanelAnimation::WRONG_COMPLETED_COUPLE, KindOf(first));
      // The first cover lost its input when it was opened and needs it back. The cover just
      // pressed never lost it in this case.
      Object(first).Input(true);
      return;
    case Couples::Move::SCREW: return;
  }
}

void Trailer::PressScrew() {
  // Reached from the screw itself, or from a cover press once Judge finds six couples and none
  // open.
  world.searches.HoTaskFind(Own("spr_oftrailer_propellingscrew"), SCREW_TASK);
  Piece("spr_oftrailer_propellingscrew_shadow").Animate(Property::Alpha, Fade(1, 0));
}

void Trailer::StoreAndHint(const Couples& couples) {
  saved.Save(couples);
  // Keeps the step's record on the kind whose partner is wanted; it becomes empty when no cover is
  // open. Saving the couples elsewhere without this would leave the old kind there.
  world.steps.Record(win_step).choose = couples.Choose();
}

void Trailer::MoveCoveringObjects(const std::string& cover, bool open, bool no_sound) {
  const CoverPlace& place = Nth(CoverTable().at(KindOf(cover)), CoverNumber(cover));
  // The slide starts from the table's place, not from where the cover is now, so a call for a
  // cover that is not at that end makes it jump.
  const Vec2 from = open ? place.closed : place.open;
  const Vec2 to = open ? place.open : place.closed;
  Object(cover).Animate(Property::Pos, Eased(Curve::EaseInOut, {{0, from}, {SLIDE_TIME, to}}));
  // An open cover fades as it slides aside: some open places lie past the scene's edges.
  Object(cover).Animate(Property::Alpha,
                        Eased(Curve::EaseInOut, {{0, open ? 1.0 : 0.0}, {SLIDE_TIME, open ? 0.0 : 1.0}}));
  if (!open && !no_sound) Play(Sfx("aud_clk_wrong"));
}

void Trailer::TaskPanelUpdate() {
  Object("obj_int_taskpanel").Alpha(0).Visible(false);
  const ObjectRef count = Piece("txt_oftrailer_taskpanel").Pos(COUNT_PLACE).AttachTo(Panel());
  // Left counts an open couple as begun. With two couples matched and a third open it gives 3;
  // after a refusal the open one is gone and it gives 4. TaskPanelUpdate therefore has to run
  // after the record is saved. At zero the text is made transparent.
  const int left = saved.Load().Left();
  count.Text("str_int_taskpanel_pattern_couples",
             {"1", "1", "1", platform.strings.Get("str_taskpanel_couple_ho"), Cat(left)});
  if (left == 0) count.Alpha(0);
}

void Trailer::TaskPanel(PanelAnimation animation, const std::string& kind) {
  const std::string panel = Panel();
  const ObjectRef count = Piece("txt_oftrailer_taskpanel");
  const ObjectRef first = Object(ShadowOf(kind, 1));
  switch (animation) {
    case PanelAnimation::NOT_COMPLETED_COUPLE:
      first.AttachTo(panel).Pos(LEFT_SLOT).Animate(Property::Alpha, Fade(0, 1));
      count.Animate(Property::Scale, Fade(1, 0));
      return;
    case PanelAnimation::RIGHT_COMPLETED_COUPLE: {
      const ObjectRef second = Object(ShadowOf(kind, 2)).AttachTo(panel).Pos(RIGHT_SLOT);
      second.Animate(Property::Alpha, Fade(0, 1));
      for (const ObjectRef& shadow : {first, second}) {
        const double x = shadow->pos.x;
        // The repeated x holds each silhouette still for 0.3, while the second one fades in. Both
        // then glide from -170 and 170 to the middle, arriving at 0.7, when the step below
        // replaces them with particles.
        shadow.Animate(Property::X, Eased(Curve::EaseInOut, {{0, x}, {FADE_TIME, x}, {SCREW_SHOWS_AFTER, 0}}));
      }
      Play(After(SCREW_SHOWS_AFTER, [this, first, second, panel, kind, count] {
        for (const ObjectRef& shadow : {first, second}) shadow.Animate(Property::Alpha, Fade(1, 0));
        const ObjectRef particles = scene.Create(Kind::Particles, Own("fx_oftrailer_", kind)).AttachTo(panel);
        particles.Resource("assets/interface/resources/effects_collect")
            .Blend(COLLECT_BLEND)
            .Tint(COLLECT_TINT)
            .Alpha(1)
            .Visible(true)
            .Input(false)
            .Z(1)
            .Pos(first.PosIn(Object(panel)));
        particles.Play();
        particles.Animate(Property::Alpha, {{0, 1}, {0.4, 1}, {PARTICLES_LAST, 0}},
                          [particles] { particles.Delete(); });
        TaskPanelUpdate();
        count.Animate(Property::Scale, Fade(0, 1));
      }));
      return;
    }
    case PanelAnimation::WRONG_COMPLETED_COUPLE:
      // Detached only when the fade ends, since leaving the panel earlier would cut the fade
      // short.
      first.Animate(Property::Alpha, Fade(1, 0), [first] { first.Detach(); });
      TaskPanelUpdate();
      count.Animate(Property::Scale, Fade(0, 1));
      return;
  }
}

void Trailer::ShowScrewShadow(bool animated) {
  const ObjectRef shadow = Piece("spr_oftrailer_propellingscrew_shadow").AttachTo(Panel()).Pos(MIDDLE_SLOT);
  if (animated) shadow.Animate(Property::Alpha, Fade(0, 1));
}

void Trailer::ShowCount(double scale) const { Piece("txt_oftrailer_taskpanel").Scale(scale); }

}  // namespace curio::level2
