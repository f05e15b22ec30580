#pragma once

// The task list of a hidden-object scene or a small search.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/events.h"

namespace curio {

class Scene;

// One object to click, or an object and the one to drag it onto. It applies only while `subroom` is the top zone, and a
// `whole` one only while every one of its objects is still there: a place is not shown without the thing that goes on
// it once that is gone.
struct HintGroup {
  std::vector<std::string> objects;
  std::string subroom;
  bool whole = false;
};

// A hint takes the first group that applies and still has an object that takes input.
//   {{.objects = {"gzz_underground_casket"}}, {.objects = {"spr_casket_key"}, .subroom = "zz_underground_casket"}}
using HintPath = std::vector<HintGroup>;

// What a hint along the path points at now; `zone` is the top open zone or "".
std::vector<HoHintTarget> HintTargets(Scene& scene, const HintPath& path, std::string_view zone);

struct TaskRow {
  std::string name;  // the task's name in its scene; its task id once the list has been shown
  int count = 1;     // still to find when the list was shown
  bool marked = false;
  HintPath hint;
  int collected = 0;  // since the list was shown
  bool completed = false;
};

// Copies share their rows: the scene, the task list and the panel all see each other's changes. Assign {} to start
// anew.
class TaskRows {
 public:
  void Add(TaskRow row) { rows_->push_back(std::move(row)); }

  size_t size() const { return rows_->size(); }
  bool empty() const { return rows_->empty(); }
  TaskRow& at(size_t index) const { return rows_->at(index); }
  auto begin() const { return rows_->begin(); }
  auto end() const { return rows_->end(); }

 private:
  std::shared_ptr<std::vector<TaskRow>> rows_ = std::make_shared<std::vector<TaskRow>>();
};

}  // namespace curio
