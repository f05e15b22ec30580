#pragma once

#include <array>
#include <map>
#include <optional>

#include "levels/kit/hidden_object_scene.h"
#include "levels/kit/zone.h"

namespace curio::levelext {

inline constexpr int UNDERGROUND_STRIPS = 3;  // also the parts of the amulet

// Indexed by strip or amulet part less one.
struct UndergroundState {
  std::array<bool, UNDERGROUND_STRIPS> part_done{};      // the strip shows its five pictures and has slid away
  std::array<bool, UNDERGROUND_STRIPS> used_taskpart{};  // the part sits in its socket of the casket
  std::map<std::string, bool> part_use;                  // the tasks whose picture has come; kept, never read

  static void Describe(auto& io, auto& state) {
    constexpr format::ArrayOf<format::Flag> FLAGS{};
    io("part_done", state.part_done, FLAGS);
    io("used_taskpart", state.used_taskpart, FLAGS);
    io("part_use", state.part_use, format::MapOf<format::Flag>{});
  }
};

// Beneath the hall: fifteen objects, five of them under things that a click moves aside. Each find flies to its
// picture on one of three strips of the scene's own panel, and a strip with all five slides off a part of an amulet.
// The three parts go into the sockets of a casket, seen close up in a zone of the scene, and the open casket holds the
// green book that ends the search.
class Underground : public HiddenObjectSceneWith<UndergroundState> {
 public:
  struct Variant {
    bool stops_drag_at_gate;  // a part dropped on the casket's gate stays where it was let go
  };
  static constexpr Variant STORY{.stops_drag_at_gate = true};
  static constexpr Variant REPLAY{.stops_drag_at_gate = false};

  Underground(World& world, std::string_view name, Variant variant);

  void PreClose() override;
  void Close() override;

 private:
  using State = UndergroundState;

  void SetUp() override;
  TaskRows Tasks() const override;
  Action Reward() const override;
  void Begin() override;
  void Restore() override;
  void Present(const TaskRows& rows) override;
  bool IsSound() const override;

  void DefineCasket();
  void TaskComplete(int task);
  void Fly(int task, Callback arrived);
  void ShowPicture(int task);
  void SlideStrip(int strip);
  bool IsStripFound(int strip) const;
  void FreeParts() const;

  void ClkTask(int task);
  void Uncover(int task, double cover_y) const;

  void StartDrag(int part) const;
  void UseBoxAmulet(int part);
  void PlacePart(int part);
  // Where a part rests until it is used: its place on the panel.
  void BackToPanel(int part) const;
  void ReturnStrayParts() const;

  void OpenCasket();
  void ShowOpenCasket() const;
  void ClkUseLetter();
  void GetBook();

  ObjectRef Part(int part) const { return Piece("spr_underground_taskpanel_2_taskpart", part); }
  ObjectRef Strip(int strip) const { return Piece("spr_underground_taskpanel_task", strip); }

  const Variant variant_;
  std::optional<Zone> casket_;
  std::array<Vec2, UNDERGROUND_STRIPS> part_home_{};
  std::array<bool, UNDERGROUND_STRIPS> strip_sliding_{};
  bool open_ = false;  // the casket's zone was opened by a part dropped on its gate
  int count_fly_ = 0;
};

}  // namespace curio::levelext
