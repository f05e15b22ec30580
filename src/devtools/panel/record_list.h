#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devtools/panel/panel_part.h"

namespace curio {

// A long list in columns, of which five are in view; two arrows shift it a column at a time. Its objects are made once
// and reused, and those out of view are detached.
class RecordList : public PanelPart {
 public:
  static constexpr int LINE_MAX_COUNT = 35;
  static constexpr int COLUMN_MAX_COUNT = 5;
  static constexpr double RECORD_WIDTH = 160;

  // Binds the arrows. `close` is run after a row's own action.
  void Init(Callback close);
  // From the first column.
  void Show();

 protected:
  struct Record {
    std::string text;
    Color back;
    Color ink = BLACK;
    Callback action;
  };

  // `type` is "room" or "progress". Up to `overhang` last rows may stick out into a further column.
  RecordList(World& world, std::string_view type, int overhang) : PanelPart(world), type_(type), overhang_(overhang) {}

  virtual std::vector<Record> Records() = 0;
  // Rows count from 1.
  virtual void Hover(int row, bool over) = 0;

  int FirstRowInView() const { return shift_ * LINE_MAX_COUNT + 1; }
  ObjectRef Back(int row) const;

 private:
  void MoveList(int columns);
  void Fill();
  ObjectRef CreateColumn(int column) const;
  void CreateRecord(int row, const Record& record, const ObjectRef& column);
  void CreateRecordObjects(const std::string& base) const;
  std::string MarkersOf(std::string_view step) const;
  ObjectRef Arrow(std::string_view side) const;
  void SetArrow(std::string_view side, bool flag) const { Arrow(side).Visible(flag).Input(flag); }
  ObjectRef Hub() const;

  const std::string type_;
  const int overhang_;
  Callback close_;
  int shift_ = 0;  // columns scrolled out on the left
};

}  // namespace curio
