#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/interface/widget.h"

namespace curio {

// Whether a companion can be picked up, is locked, or is away.
enum class PetStyle { Normal, Lock, None };

// An animal companion that the player picks up and drops on the scene like an item. The location's use function says
// what a drop does: PetFly and later PetReturn, PetWrongUse, or DoNotDrop.
class Pet : public Widget {
 public:
  explicit Pet(World& world) : Widget(world, "int_pet") {}

  void Init(double z) override;

  // Makes it the active companion, in place of the one before.
  void AddPet(std::string_view pet, PetStyle style);
  void SetStyle(std::string_view pet, PetStyle style);
  void SwapSlots();

  // Until one is given, every drop is a wrong use.
  void FuncUse(Callback func_use);
  void DoNotDrop();
  void PetFly(Callback endfunc);
  void PetReturn(Callback func_after = {});
  void PetWrongUse();
  // Draws the player's attention, unless the companion is carried or signalling; `func_after` then never runs.
  void PetDisturbed(std::string_view pet, Callback func_after = {});
  // The same for a usable companion, by default the active one.
  void PetSignal(std::string_view pet = {});

  void Input(bool state);
  void Active(bool state);
  void SetFreeze(bool flag);
  // What a press on the companion does in that style.
  void SetCustomFunc(std::string_view pet, PetStyle style, Callback func);
  void SetDefFunc(std::string_view pet, PetStyle style);

  static std::string_view GetUseObj() { return "obj_int_pet_use"; }
  static std::optional<std::string> GetHintObj(std::string_view pet);
  const std::string& GetCurrentPet() const { return slots_.front(); }
  bool IsGetPet() const { return carried_; }

 private:
  void Place() const;
  void BindClickAreas(const std::string& pet);
  void FadeSlotFocus(std::string_view pet, bool over) const;
  void PickUp(std::string_view pressed);
  void Carry();
  void Drop();

  PetStyle StyleOf(std::string_view pet) const;
  ObjectRef ClickArea(std::string_view pet, PetStyle style) const;
  ObjectRef Clip(std::string_view pet, std::string_view kind) const;
  void StopClips(std::string_view pet) const;
  void PlayClip(std::string_view pet, std::string_view kind, Callback on_end = {}) const;
  void Perform(const std::string& pet, std::string_view kind, Callback then = {});
  void Idle(const std::string& pet);
  std::string SoundPath(std::string_view name) const;

  std::array<std::string, 2> slots_;  // "" when empty; the first is the active one
  std::map<std::string, PetStyle, std::less<>> styles_;
  Callback func_use_ = [this] { PetWrongUse(); };
  bool carried_ = false;
  bool signalling_ = false;
  bool other_idle_seen_ = false;
};

}  // namespace curio
