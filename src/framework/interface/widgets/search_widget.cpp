/*
 * Gives the search widgets their shared effects for a find and their shared way to write rows and
 * send hints. Dissolve is the longest path: it lifts the found object, lays a glitter over it,
 * fades both together and then deletes them before calling back. The rest are single steps that a
 * derived widget calls as it needs them.
 */
#include "framework/interface/widgets/search_widget.h"

#include "framework/core/trace.h"
#include "framework/interface/interface.h"
#include "framework/rules/effects.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/strings.h"

namespace curio {
namespace {

constexpr int CLICK_SOUNDS = 3;
constexpr double GLITTER_Z = 10;
constexpr int ADDITIVE_BLEND = 2;

}  // namespace

void SearchWidget::PlayFindSounds() const {
  if (sound_clk_play) PlaySfx(Cat("common/audio/aud_hoclk", platform.random.Int(1, CLICK_SOUNDS), "_sfx"));
  if (sound_play) PlaySfx("common/audio/aud_hide_sfx");
}

ObjectRef SearchWidget::CreateGlitter(std::string_view name, const ObjectRef& object) const {
  return scene.Create(Kind::Particles, name)
      .AttachTo(object.Parent())
      .Resource(Effects::PICK_UP_PARTICLES)
      .Pos(object->pos + object->draw_offset)
      .Z(GLITTER_Z)
      .Blend(ADDITIVE_BLEND)
      .Mask(object->name)
      .Play();
}

void SearchWidget::Dissolve(const ObjectRef& object, Callback on_end) const {
  world.interface.LiftToTop(object, object.PosIn(Object(INT_TOP)));
  const ObjectRef glitter = CreateGlitter(Cat("pfx_", Name(), "_collect_", object->name), object);
  // Both stay opaque for the first half second and fade out over the second half.
  const Keys fade{{0, 1}, {0.5, 1}, {1, 0}};
  object.Animate(Property::Alpha, fade);
  // The glitter reports the end, since the location may delete its object meanwhile.
  glitter.Animate(Property::Alpha, fade, [object, glitter, on_end] {
    glitter.Delete();
    object.Delete();
    Call(on_end);
  });
}

void SearchWidget::WriteRow(const ObjectRef& text, std::string_view pattern, std::string_view name_id, int count,
                            Color color) const {
  // A count of 3 picks the "_multiple" text and a count of 1 the plain one; the count is passed as
  // the last argument in both cases.
  text.Text(Cat(pattern, count > 1 ? "_multiple" : ""),
            {Cat(color.r), Cat(color.g), Cat(color.b), platform.strings.Get(name_id), Cat(count)})
      .TextColor(color);
}

void SearchWidget::SendHint(const std::optional<std::vector<HoHintTarget>>& hint) const {
  // Only a missing hint counts as no objects; a list that is present but empty is still sent as a
  // hint.
  if (hint) return Send(msg::Command_Effect_ShowHoHint{*hint});
  world.trace.Debug("Warning! No available tasks for hinterface.");
  Send(msg::Event_HoHint_NoObjects{});
}

}  // namespace curio
