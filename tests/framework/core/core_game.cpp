/*
 * Builds the menu and the three small levels that the core tests play, and records what their
 * locations are told. Every location gets the same recorder, which leads to CoreTest::Note; that
 * adds the entry to the journal and then runs a waiting hook, if there is one. The constructor
 * merely describes the chapters, so a test can still change the options, the chapters or the setup
 * before OpenMenu, OpenMenuWith or StartStory begins play.
 */
#include "framework/core/core_game.h"

#include "framework/core/main_menu.h"
#include "framework/core/profile_format.h"
#include "framework/core/reactions.h"
#include "framework/core/room_switcher.h"
#include "framework/core/zone_presenter.h"
#include "framework/interface/interface.h"
#include "platform/assets.h"
#include "platform/log.h"
#include "platform/profile_store.h"
#include "runner/fixture_chapter.h"

namespace curio {
namespace {

using Recorder = std::function<void(const std::string&)>;

// The order is also that of the walkthrough, and so decides which steps come before a given one in
// a jump.
constexpr std::array STEPS{"get_key", "use_key", "win_screen"};

class RecordingRoom : public Location {
 public:
  RecordingRoom(World& world, std::string_view name, Recorder record)
      : Location(world, name), record_(std::move(record)) {}

  void Init() override {
    record_(name + ".Init");
    // A level has one rm_lane and the menu has none, so zones and reactions are set up once per
    // level and not at all in the menu.
    if (name != "rm_lane") return;
    for (const std::string zone : {"zz_shed", "zz_box"}) {
      world.room.Define(zone);
      // The four callbacks are given by position, in the order in which a zone opens and closes.
      world.subroom.Define(zone) = {Entry(zone + ".PreOpen"), Entry(zone + ".Open"), Entry(zone + ".PreClose"),
                                    Entry(zone + ".Close")};
    }
    for (const std::string step : STEPS) {
      // Without a place the reaction is instant; the second one, with rm_store, belongs to that
      // room.
      world.reactions.AddSubscriber(step, Entry("instant " + step));
      world.reactions.AddSubscriber(step, Entry("store " + step), "rm_store");
    }
  }
  void Load() override { record_(name + ".Load"); }
  void PreOpen() override { record_(name + ".PreOpen"); }
  void Open() override { record_(name + ".Open"); }
  void PreClose() override { record_(name + ".PreClose"); }
  void Close() override { record_(name + ".Close"); }
  void see_continue(bool use_elf) override { record_(Cat(name, ".see_continue ", use_elf)); }
  void gdprAcceptNextStep() override { record_(name + ".gdprAcceptNextStep"); }

 private:
  Callback Entry(std::string entry) {
    // The text is captured by copy, since the argument is gone by the time the callback runs. The
    // room is captured by pointer, so the callback must not run after the room has been destroyed.
    return [this, entry] { record_(entry); };
  }

  Recorder record_;
};

class Menu : public Chapter {
 public:
  using Chapter::Chapter;

  // An absent parameter is passed on as it is; which room to open is left to MenuLoad.
  void Start(const std::optional<std::string>& param) override {
    world.interface.WidgetAdd(InterfaceWidget::Window);
    world.main_menu.MenuLoad(param);
    world.main_menu.ProjectSet();
  }
};

std::vector<LocationEntry> Rooms(std::initializer_list<const char*> names, const Recorder& record) {
  std::vector<LocationEntry> rooms;
  for (const char* name : names) rooms.push_back(LocationOf<RecordingRoom>(name, record));
  return rooms;
}

}  // namespace

CoreTest::CoreTest() {
  const Recorder record = [this](const std::string& entry) { Note(entry); };
  game.chapters.push_back(
      {"menu", FactoryOf<Menu>(), Rooms({"rm_intro", "rm_menu", "rm_credits", "rm_vantrelroom"}, record)});
  // Each has the developer key of the game's chapter that it stands in for.
  for (const auto& [level, key] : {std::pair{"level1", 1}, {"level2", 2}, {"levelext", 4}}) {
    // level is a plain character pointer here, so the comparison goes through string_view to
    // compare the text and not the address.
    FixtureChapter::Plan plan{.start_room = "rm_lane",
                              .type = level == std::string_view("levelext") ? ProgressType::Ext : ProgressType::Std,
                              .menu_rooms = {"rm_credits"}};
    for (const char* step : STEPS) plan.walkthrough.push_back({step});
    game.chapters.push_back({.name = level,
                             .make = FactoryOf<FixtureChapter>(plan),
                             .locations = Rooms({"rm_lane", "rm_store", "mg_screen"}, record),
                             .jump = JumpKey{.key = key, .start_room = "rm_lane"}});
  }
  game.setup.push_back([this](Platform& platform) {
    // The list is read when the setup runs, not now, so chapters that a test adds later are
    // mounted as well. The levels share one folder of story files.
    for (const ChapterEntry& chapter : game.chapters) {
      platform.assets.Mount("assets/levels/" + chapter.name,
                            Cat("tests/framework/core/levels/", chapter.name == "menu" ? "menu" : "story"));
    }
  });
  game.log_sink = [this](std::string_view line) { log.emplace_back(line); };
}

void CoreTest::OpenMenu() { game.Play("launch\n settle\n call common.GotoRoom('rm_menu')\n settle"); }

void CoreTest::OpenMenuWith(const std::vector<std::string>& profiles) {
  ProfileStore& store = platform().profiles;
  for (const std::string& profile : profiles) {
    store.Add(profile);
    // Select comes before Save, so that the empty state is written for the profile just added; the
    // last one stays selected for the launch.
    store.Select(profile);
    store.Save(WriteProfileState({}));
  }
  OpenMenu();
}

void CoreTest::StartStory() {
  game.Play("start level1\n settle");
  // Cleared after settling, so the entries of the start itself are gone.
  journal_.clear();
}

Value CoreTest::Stored(std::string_view dotted_path) {
  // A second store with its own log reads the file afresh, apart from the running game. With no
  // save or no such field the result is an empty Value, which fails a comparison instead of
  // crashing.
  const Log silent;
  const Value saved = ProfileStore(game.options.profiles_folder, silent).Load().value_or(Value{});
  const Value* field = saved.FindPath(dotted_path);
  return field ? *field : Value{};
}

bool CoreTest::Logged(std::string_view text) const {
  return std::ranges::any_of(log, [text](const std::string& line) { return Contains(line, text); });
}

void CoreTest::Note(const std::string& entry) {
  journal_.push_back(entry);
  // The hook is taken out of the map before it runs. It can therefore cause the same entry again
  // without running twice, or register a new hook for it.
  if (auto hook = hooks_.extract(entry)) hook.mapped()();
}

}  // namespace curio
