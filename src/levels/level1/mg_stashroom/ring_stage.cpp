// The stash's second stage: exchanging the parts of the ring.

#include "framework/rules/cursors.h"
#include "levels/level1/mg_stashroom/stash_room.h"

namespace curio::level1 {
namespace {

constexpr double POSITION_STEP = 0.5233;
constexpr std::array<double, PartRing::PARTS> ANGLES{0,      0.5233,  1.0466, 1.5699, 2.0932, 2.6165,
                                                     3.1398, 3.66968, 4.1864, 4.7097, 5.233,  5.7563};
constexpr double MOVING_Z = 3;

// Positions count from 1: in the starting order part 3 is at position 3 and stands at 1.0466.
double AngleOf(const PartRing& ring, int part) { return Nth(ANGLES, ring.PositionOf(part)); }

bool ClicksOnLanding(const PartRing& ring, int part) { return std::ceil(AngleOf(ring, part) / POSITION_STEP) == part; }

Action Glow(std::string glow, Keys keys) {
  return Animate(std::move(glow), Property::Alpha, Eased(Curve::EaseInOut, std::move(keys)));
}

// Holds the old angle for 0.2 seconds, while the clicked part's glow comes up, and reaches the new
// one at 1.0.
Action Swing(std::string part, double from, double to) {
  return Animate(std::move(part), Property::Angle, {{0, from}, {0.2, from}, {1.0, to, Curve::EaseInOut}});
}

}  // namespace

void StashRoom::InitMMg2() {
  for (const int part : lock_.ring.order) {
    Object(Part(part)).OnPress([this, part] { ClkPart(part); });
    world.cursors.HintOver(Object(Part(part)), CURSOR_HAND);
  }
}

void StashRoom::PlaceParts() const {
  for (const int part : lock_.ring.order) Object(Part(part)).Angle(AngleOf(lock_.ring, part));
}

// The selection is taken out first and set again only by a first click, so after a second click
// nothing is selected, whether it hit the same part or another.
void StashRoom::ClkPart(int part) {
  Play(Sfx("common/audio/level1/aud_clk_chip3"));
  const std::optional<int> selected = std::exchange(selected_part_, std::nullopt);
  if (!selected) {
    selected_part_ = part;
    Play(Locked(Glow(PartGlow(part), {{0, 0}, {0.3, 1}})));
  } else if (*selected == part) {
    Play(Locked(Glow(PartGlow(part), {{0, 1}, {0.3, 0}})));
  } else {
    ExchangeParts(*selected, part);
  }
}

// The ring's order stays as it was until AfterExchange, so both angles here are the old ones and
// each part swings to the other's. Input is locked meanwhile, as a click would act on an order the
// picture has already left.
void StashRoom::ExchangeParts(int selected, int clicked) {
  const double selected_angle = AngleOf(lock_.ring, selected);
  const double clicked_angle = AngleOf(lock_.ring, clicked);
  const auto at_z = [both = Names{Part(selected), Part(clicked)}](double z) {
    return Change(both, [z](const ObjectRef& part) { part.Z(z); });
  };
  Play(Sfx("common/audio/level1/aud_chip_replace2"), Lock(true), at_z(MOVING_Z),
       Meanwhile(Glow(PartGlow(clicked), {{0, 0}, {0.2, 1}, {1.0, 1}, {1.2, 0}})),
       Meanwhile(Glow(PartGlow(selected), {{0, 1}, {1.0, 1}, {1.2, 0}})),
       Meanwhile(Swing(Part(clicked), clicked_angle, selected_angle)),
       Swing(Part(selected), selected_angle, clicked_angle), at_z(0),
       [this, selected, clicked] { AfterExchange(selected, clicked); });
}

void StashRoom::AfterExchange(int selected, int clicked) {
  lock_.ring.Exchange(selected, clicked);
  // A solved ring keeps the input lock through the fading of both glows; WinEnd releases it.
  if (lock_.ring.IsSolved()) {
    const Keys out{{0, 1}, {0.2, 0}};
    return Play(Meanwhile(Glow(PartGlow(clicked), out)), Glow(PartGlow(selected), out), WinEnd());
  }
  Play(Lock(false));
  saved_.Save(lock_);
  for (const int part : {clicked, selected}) {
    if (ClicksOnLanding(lock_.ring, part)) Play(Sfx(variant_.landing_sound));
  }
}

// Turns only the pictures and leaves lock_.ring alone. Part 12 goes to position 1, at angle 0, and
// part 1 to position 12. The 0.5 seconds match the timer Skip waits on.
void StashRoom::TurnRingToSolution() const {
  const PartRing solved = PartRing::Solved();
  for (const int part : solved.order) {
    Object(Part(part)).AnimateTo(Property::Angle, AngleOf(solved, part), 0.5, Curve::EaseInOut);
  }
}

void StashRoom::ResetMMg2() {
  // The glow has to go before the selection is cleared, since its name comes from the selected
  // part.
  if (selected_part_) Object(PartGlow(*selected_part_)).Alpha(0);
  selected_part_.reset();
  lock_.ring = {};
  saved_.Save(lock_);
  PlaceParts();
}

}  // namespace curio::level1
