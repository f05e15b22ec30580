#pragma once

#include "levels/kit/hidden_object_scene.h"

namespace curio::level3 {

inline constexpr int INVASION_PAGES = 4;
inline constexpr int INVASION_PAGE_SIZE = 4;

// Which page is in play, and how many objects each page still has to have placed. Pages count from 1.
struct InvasionState {
  int cur_page = 1;
  std::array<int, INVASION_PAGES> cur_item{4, 4, 4, 4};

  static void Describe(auto& io, auto& state) {
    io("cur_page", state.cur_page, format::Whole{1, INVASION_PAGES});
    io("cur_item", state.cur_item, format::ArrayOf<format::Whole>{{0, INVASION_PAGE_SIZE}});
  }
};

// Xiao's tablet in chapter 3: four pages, and on each four objects are dragged onto their places while a voice tells
// the page's part of the story. A finished page slides away for the next; the fourth ends the scene without a dialog.
class ReasonOfInvasion : public HiddenObjectSceneWith<InvasionState> {
 public:
  ReasonOfInvasion(World& world, std::string_view name);

  void Open() override;
  bool PlayHoVideo() override;

 private:
  void SetUp() override;
  TaskRows Tasks() const override;
  Action Reward() const override { return {}; }
  void Begin() override;
  void Restore() override;
  bool IsSound() const override;

  std::string Dragged(int page, int k) const;
  std::string Place(int page, int k) const;
  void SetTask(int finished_page);
  void GetObj(int page, int k);
  void DropObj(int page, int k);
  void TaskComplete(int page, int k);
  void TaskCompleteEnd(int page, int k);
  void ShowPoints(int placed);
  void ScrollAnim(int page);
  void SetInfo();
  void StopVoice();
};

}  // namespace curio::level3
