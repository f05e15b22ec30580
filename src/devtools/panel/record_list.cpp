#include "devtools/panel/record_list.h"

#include <algorithm>

#include "framework/rules/cursors.h"
#include "framework/rules/hints.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr std::string_view RECORD_FONT = "assets/shared/cheater/courier_new";
constexpr double RECORD_FONT_SIZE = 12;
constexpr double RECORD_HEIGHT = 20;
constexpr Color MARKER_TINT{0.65, 0.65, 1};
constexpr double MARKERS_PER_RECORD = 21;  // that would fill its width

}  // namespace

void RecordList::Init(Callback close) {
  close_ = std::move(close);
  world.cursors.ShowOver(Arrow("left").OnPress([this] { MoveList(-1); }), CURSOR_LEFT);
  world.cursors.ShowOver(Arrow("right").OnPress([this] { MoveList(1); }), CURSOR_LEFT);
}

void RecordList::Show() {
  shift_ = 0;
  Fill();
}

ObjectRef RecordList::Back(int row) const { return Object(Cat("spr_cheater_", type_, "_", row)); }

void RecordList::MoveList(int columns) {
  shift_ += columns;
  Fill();
}

void RecordList::Fill() {
  const std::vector<Record> records = Records();
  const int count = static_cast<int>(records.size());
  const int last_in_view = (shift_ + COLUMN_MAX_COUNT) * LINE_MAX_COUNT;
  const int last = count <= last_in_view + overhang_ ? count : last_in_view;

  for (const ObjectRef& column : Hub().Children()) column.Detach();
  ObjectRef column;
  for (int row = FirstRowInView(); row <= last; ++row) {
    if ((row - 1) % LINE_MAX_COUNT == 0) column = CreateColumn((row - 1) / LINE_MAX_COUNT + 1);
    CreateRecord(row, records.at(static_cast<size_t>(row - 1)), column);
  }
  Hub().X(-RECORD_WIDTH * shift_);
  SetArrow("left", shift_ != 0);
  SetArrow("right", last < count);
}

// Empty, whatever it held before.
ObjectRef RecordList::CreateColumn(int column) const {
  const ObjectRef group = scene.Create(Kind::Group, Cat("cheater_", type_, "_column_", column));
  for (const ObjectRef& stale : group.Children()) stale.Detach();
  return group.X(RECORD_WIDTH * (column - 1)).Active(false).AttachTo(Hub());
}

void RecordList::CreateRecord(int row, const Record& record, const ObjectRef& column) {
  const std::string base = Cat("cheater_", type_, "_", row);
  if (!Back(row)) CreateRecordObjects(base);

  const double y = RECORD_HEIGHT * ((row - 1) % LINE_MAX_COUNT);
  Back(row).Y(y).Tint(record.back).AttachTo(column);
  Back(row).OnHover([this, row] { Hover(row, true); }, [this, row] { Hover(row, false); });
  Back(row).OnPress([this, action = record.action] {
    action();
    close_();
  });

  const std::string markers = MarkersOf(record.text);
  Object("txt_" + base).Y(y).RawText(markers + record.text).TextColor(record.ink).AttachTo(column);
  // In the back's own space, which runs from -1 to 1.
  const auto count = static_cast<double>(markers.size());
  Object(Cat("spr_", base, "_dm"))
      .Alpha(count > 0 ? 1 : 0)
      .X(-0.98 + 0.05 * count)
      .Scale(count / MARKERS_PER_RECORD, 1);
}

void RecordList::CreateRecordObjects(const std::string& base) const {
  CreateLine("txt_" + base, RECORD_FONT, RECORD_FONT_SIZE).X(-RECORD_WIDTH / 2).Active(false);
  const ObjectRef back = CreateBack("spr_" + base).Scale(RECORD_WIDTH / 2, RECORD_HEIGHT / 2).Active(false);
  CreateBack(Cat("spr_", base, "_dm")).Tint(MARKER_TINT).Input(false).AttachTo(back);
}

// "*" in the diary, "D" inside a composite item, "M" with an item that has more than one use.
std::string RecordList::MarkersOf(std::string_view step) const {
  const HintRecord* hint = world.hints.Find(step);
  if (!hint) return "";
  std::string markers;
  if (hint->room == "int_diary") markers += '*';
  if (hint->room == CLOSE_UP_ROOM) markers += 'D';
  const auto names_item = [hint](const auto& entry) { return entry.second.inv_obj == hint->inv_obj; };
  if (!hint->inv_obj.empty() && std::ranges::count_if(world.hints.Records(), names_item) > 1) markers += 'M';
  return markers;
}

ObjectRef RecordList::Arrow(std::string_view side) const { return Object(Cat("obj_cheater_", type_, "_arrow_", side)); }

ObjectRef RecordList::Hub() const { return Object(Cat("cheater_", type_, "_names")); }

}  // namespace curio
