/*
 * Runs the animal companions: their slots, styles and clips, and the carrying of the active one.
 * By default a press on a normal click area leads through PickUp to Carry, which starts a drag;
 * letting go leads to Drop, which clears the carried state and calls func_use_ to decide what
 * happens next. Clips are named from companion, kind and current style, so styles_ decides which
 * objects are touched. Perform plays an action's clip with input off and then brings the companion
 * back to Idle.
 */
#include "framework/interface/widgets/pet.h"

#include <algorithm>

#include "framework/core/profile_state.h"
#include "framework/rules/audio.h"
#include "framework/rules/cursors.h"
#include "framework/rules/narration.h"
#include "platform/display.h"
#include "platform/format.h"
#include "platform/messages.h"
#include "platform/pointer.h"
#include "platform/random.h"

namespace curio {
namespace {

constexpr double POSITION = 0;
constexpr int OTHER_IDLE_ODDS = 4;
constexpr std::array<std::string_view, 2> COMPANIONS{"raccoon", "falcon"};
constexpr std::array STYLES{PetStyle::Normal, PetStyle::Lock, PetStyle::None};
// In the order of PetStyle's values, because NameOf uses the value as the index.
constexpr std::array<std::string_view, 3> STYLE_NAMES{"normal", "lock", "none"};
// StopClips goes through this list, so a kind missing here would stay visible when the next clip
// starts.
constexpr std::array<std::string_view, 9> CLIP_KINDS{"static", "static2", "ready",  "ready2", "use",
                                                     "return", "signal",  "cancel", "wrong"};

std::string_view NameOf(PetStyle style) { return STYLE_NAMES.at(static_cast<size_t>(style)); }
std::string Body(std::string_view pet) { return Cat("obj_int_pet_", pet); }
std::string Shadow(std::string_view pet) { return Cat("spr_int_pet_", pet, "_shadow"); }
std::string CarriedPicture(std::string_view pet) { return Cat("spr_", pet, "_cursor"); }
std::string CarryAmbience(std::string_view pet) { return Cat("common/audio/aud_", pet, "_inv_env"); }

}  // namespace

void Pet::Init(double z) {
  Attach(z);
  for (const std::string_view pet : COMPANIONS) BindClickAreas(std::string(pet));
  Object(GetUseObj()).Bind(On::Drop, [this] { Drop(); });
  Subscribe<msg::LayoutChanged>([this] { Place(); });
  Place();
}

void Pet::Place() const { Root().X(platform.display.IsWideScreen() ? POSITION - Display::WIDE_MARGIN : POSITION); }

void Pet::BindClickAreas(const std::string& pet) {
  for (const PetStyle style : STYLES) {
    SetDefFunc(pet, style);
    const auto hover = [this, pet, style](bool over) {
      // Carry replaces the cursor with CURSOR_NULL, and passing over a click area must not bring
      // it back while a companion is carried.
      if (!carried_) world.cursors.SetDirectly(over ? CURSOR_HAND : CURSOR_DEFAULT);
      if (style == PetStyle::Normal) FadeSlotFocus(pet, over);
    };
    ClickArea(pet, style).OnHover([hover] { hover(true); }, [hover] { hover(false); });
  }
}

void Pet::FadeSlotFocus(std::string_view pet, bool over) const {
  const ObjectRef focus = Object(pet == slots_.back() ? "anm_int_pet_2_focus" : "anm_int_pet_1_focus");
  over ? FadeGlowIn(focus) : FadeGlowOut(focus);
}

void Pet::AddPet(std::string_view pet, PetStyle style) {
  if (!slots_.front().empty()) Object(Body(slots_.front())).AttachTo("obj_int_pet_storage");
  slots_.front() = pet;
  Object(Body(pet)).AttachTo("obj_int_pet_1");
  SetStyle(pet, style);
}

void Pet::SwapSlots() {
  std::swap(slots_.front(), slots_.back());
  if (!slots_.front().empty()) Object(Body(slots_.front())).AttachTo("obj_int_pet_1");
  if (!slots_.back().empty()) Object(Body(slots_.back())).AttachTo("obj_int_pet_2");
}

void Pet::SetStyle(std::string_view pet, PetStyle style) {
  // Must come before the style changes, since Clip builds names from the stored style: going from
  // Normal to Lock, a running anm_raccoon_static_normal would otherwise no longer be found.
  StopClips(pet);
  styles_[std::string(pet)] = style;
  for (const PetStyle each : STYLES) {
    Object(Cat("obj_", pet, "_", NameOf(each))).Visible(each == style);
    ClickArea(pet, each).Visible(each == style).Input(each == style);
  }
  Idle(std::string(pet));
}

void Pet::FuncUse(Callback func_use) {
  if (func_use) func_use_ = std::move(func_use);
}

void Pet::PickUp(std::string_view pressed) {
  Carry();
  Input(false);
  PlayClip(GetCurrentPet(), "ready", [this] {
    Input(true);
    PlayClip(GetCurrentPet(), "ready2");
  });
  PlaySfx(SoundPath("aud_clk_pet"));
  FadeSlotFocus(pressed, false);
}

void Pet::Carry() {
  carried_ = true;
  world.cursors.SetDirectly(CURSOR_NULL);
  Object(CarriedPicture(GetCurrentPet())).Visible(true);
  // Attached first, so that the pointer's position, converted to the root's coordinates, is set
  // under the right parent.
  const ObjectRef carried = Object(GetUseObj()).Visible(true).AttachTo(INTERFACE_ROOT);
  carried.Pos(Object(INTERFACE_ROOT).ToLocal(platform.pointer.Pos()));
  platform.pointer.StartDrag(carried);
}

void Pet::Drop() {
  const ObjectRef carried = Object(GetUseObj());
  // PosIn is worked out before AttachTo changes the parent, so the object stays where it was let
  // go.
  carried.Pos(carried.PosIn(Object("obj_int_pet"))).AttachTo("obj_int_pet");
  Object(CarriedPicture(GetCurrentPet())).Visible(false);
  world.cursors.SetDirectly(CURSOR_DEFAULT);
  // Cleared before func_use_ runs: DoNotDrop sets it again through Carry, and PetDisturbed refuses
  // while it is set.
  carried_ = false;
  world.audio.StopAudio(AudioType::Env, CarryAmbience(GetCurrentPet()));
  world.audio.StopAudio(AudioType::Sfx, SoundPath("aud_clk_pet"));
  Call(func_use_);
}

void Pet::DoNotDrop() {
  Carry();
  if (GetCurrentPet() == "dragon") world.audio.PlayAudio(AudioType::Env, CarryAmbience("dragon"), {.loop = true});
  PlayClip(GetCurrentPet(), "ready2");
}

// Unlike Perform, this neither turns input off nor goes on to idle, so the idle clip comes back
// only with a later action such as PetReturn.
void Pet::PetFly(Callback endfunc) {
  PlayClip(GetCurrentPet(), "use", std::move(endfunc));
  Object(Shadow(GetCurrentPet())).Animate(Property::Alpha, {{0, 1}, {0.4, 1}, {0.8, 0}});
}

void Pet::PetReturn(Callback func_after) {
  PlaySfx(SoundPath("aud_pet_comes_back"));
  Perform(GetCurrentPet(), "return", std::move(func_after));
  Object(Shadow(GetCurrentPet())).Animate(Property::Alpha, {{0, 0}, {0.4, 0}, {0.8, 1}});
}

void Pet::PetWrongUse() {
  PlaySfx(SoundPath("aud_declk_pet"));
  carried_ = false;
  const std::string& pet = GetCurrentPet();
  // Letting go over the companion's own click area counts as putting it back, with no remark and
  // no wrong-action sound.
  if (Object(GetUseObj()).Overlaps(ClickArea(pet, StyleOf(pet)))) return Perform(pet, "cancel");

  world.narration.WrongApply();
  PlaySfx(SoundPath("aud_pet_wrong_action"));
  Perform(pet, "wrong");
}

void Pet::PetDisturbed(std::string_view pet, Callback func_after) {
  if (carried_ || signalling_) return;
  signalling_ = true;
  PlaySfx(SoundPath("aud_pet_signals"));
  Perform(std::string(pet), "signal", [this, func_after] {
    signalling_ = false;
    Call(func_after);
  });
}

void Pet::PetSignal(std::string_view pet) {
  if (pet.empty()) pet = GetCurrentPet();
  if (StyleOf(pet) == PetStyle::Normal) PetDisturbed(pet);
}

void Pet::Input(bool state) {
  Object("obj_int_pet_input_dummy").Input(!state);
  Object("obj_int_pet").Input(state);
}

void Pet::Active(bool state) { Object("obj_int_pet").Enabled(state); }

void Pet::SetFreeze(bool flag) { Object("spr_int_pet_freeze").Visible(flag); }

void Pet::SetCustomFunc(std::string_view pet, PetStyle style, Callback func) {
  ClickArea(pet, style).OnPress(std::move(func));
}

void Pet::SetDefFunc(std::string_view pet, PetStyle style) {
  // The handler owns a copy of the name, as the text behind the view may be gone by the time of
  // the press.
  SetCustomFunc(pet, style, [this, pet = std::string(pet), style] {
    if (style == PetStyle::Normal) return PickUp(pet);
    world.narration.ShowBbt(Cat("bbt_", pet, "_", NameOf(style)));
  });
}

std::optional<std::string> Pet::GetHintObj(std::string_view pet) {
  if (std::ranges::find(COMPANIONS, pet) == COMPANIONS.end()) return std::nullopt;
  return Cat("obj_", pet, "_clk_normal");
}

PetStyle Pet::StyleOf(std::string_view pet) const {
  const auto style = styles_.find(pet);
  return style == styles_.end() ? PetStyle::None : style->second;
}

ObjectRef Pet::ClickArea(std::string_view pet, PetStyle style) const {
  return Object(Cat("obj_", pet, "_clk_", NameOf(style)));
}

ObjectRef Pet::Clip(std::string_view pet, std::string_view kind) const {
  return Object(Cat("anm_", pet, "_", kind, "_", NameOf(StyleOf(pet))));
}

void Pet::StopClips(std::string_view pet) const {
  for (const std::string_view kind : CLIP_KINDS) {
    if (const ObjectRef clip = Clip(pet, kind)) clip.Stop().Visible(false).Active(false);
  }
}

// A companion shows one clip at a time.
void Pet::PlayClip(std::string_view pet, std::string_view kind, Callback on_end) const {
  StopClips(pet);
  Clip(pet, kind).Visible(true).Active(true).Play("DoAnim", std::move(on_end));
}

// Plays a clip with the widget's input off, then goes back to idling.
void Pet::Perform(const std::string& pet, std::string_view kind, Callback then) {
  Input(false);
  // The name is copied because callers may pass GetCurrentPet's reference to a slot, which a swap
  // could change before the clip ends. Idle comes before `then`, so a clip that the callback
  // starts for this companion replaces the idle one.
  PlayClip(pet, kind, [this, pet, then] {
    Input(true);
    Idle(pet);
    Call(then);
  });
}

// The other idle is a surprise that comes only once.
void Pet::Idle(const std::string& pet) {
  // The draw from 1 to 4 must give 1, and is made only while the surprise is unseen and the
  // companion has such a clip in its present style. The flag is shared by all companions.
  const bool other = !other_idle_seen_ && Clip(pet, "static2") && platform.random.Int(1, OTHER_IDLE_ODDS) == 1;
  other_idle_seen_ = other_idle_seen_ || other;
  PlayClip(pet, other ? "static2" : "static", [this, pet] { Idle(pet); });
}

// Outside the main story the companion has another voice.
std::string Pet::SoundPath(std::string_view name) const {
  // For aud_clk_pet this gives common/audio/aud_clk_pet in the main story and
  // common/audio/aud_clk_pet1 elsewhere.
  return Cat("common/audio/", name, world.profile_state.currentprogress == ProgressType::Std ? "" : "1");
}

}  // namespace curio
