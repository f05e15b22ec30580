// Whatever stops a save, the old or the new profile loads.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "app/saved_chapters.h"
#include "framework/core/game.h"
#include "framework/core/profile_format.h"
#include "framework/core/profiles.h"
#include "platform/failing_disk.h"
#include "platform/log.h"
#include "platform/profile_store.h"
#include "platform/random.h"
#include "platform/temp_folder.h"
#include "runner/test_game.h"

namespace curio {
namespace {

using testing::HasSubstr;

constexpr int KILLS = 60;
constexpr int LONGEST_LIFE_MICROSECONDS = 8000;  // time for a few saves

// A game at the early step, saved there.
class InterruptedSave : public testing::TestWithParam<SavedChapter> {
 protected:
  // Every test starts with the early profile in the file, which the reads of PROFILE_FILE below
  // depend on.
  InterruptedSave() {
    game.Play(Cat("walk ", GetParam().Walk(), " until ", GetParam().early_step));
    game.world().profiles.Save();
  }

  // A new store reads the folder each time, so what the game holds in memory cannot stand in for
  // the file. The fallback text equals no profile, so a failed load fails the comparison.
  Value OnDisk() { return ProfileStore(folder.Path(), Log{}).Load().value_or("nothing that loads"); }

  // The same profile further on.
  Value LaterState() {
    TestGame other;
    other.Play(Cat("walk ", GetParam().Walk(), " until ", GetParam().later_step));
    return WriteProfileState(other.game().profile_state);
  }

  // After a restart, the kinds of progress that are not in play are as the file held them.
  void ExpectKindsAsIn(const Value& saved) {
    const ProfileState& state = game.game().profile_state;
    const Value loaded = WriteProfileState(state);
    for (const std::string_view kind : PROGRESS_TYPES) {
      if (kind == NameOf(state.currentprogress)) continue;
      EXPECT_TRUE(loaded["progress"][kind] == saved["progress"][kind]) << "the progress of '" << kind << "' changed";
    }
  }

  void ExpectNothingLostBy(const std::function<std::shared_ptr<void>()>& make_obstacle) {
    const Value before = OnDisk();
    const std::set<std::string> files = folder.Files();
    std::vector<std::string> errors;
    game.platform().log.SetErrorSink([&](std::string_view line) { errors.emplace_back(line); });
    {
      // The restart still runs against the obstacle, which goes at the end of this block, before
      // the folder is compared.
      const auto obstacle = make_obstacle();
      // Makes memory differ from the file: a save that got through would show in OnDisk(), and
      // finding the step done after the restart shows that the state was read back.
      game.game().profile_state.Progress().Step(GetParam().early_step).done = false;
      game.Close();
      game.Restart();
    }
    EXPECT_THAT(errors, testing::Contains(HasSubstr("cannot save")));
    EXPECT_EQ(OnDisk(), before);
    EXPECT_EQ(folder.Files(), files);
    game.Play(Cat("expect level ", GetParam().level, "\n expect done ", GetParam().early_step));
    ExpectKindsAsIn(before);
  }

  TempFolder folder;
  TestGame game{{.profiles_folder = folder.Path()}};
};

TEST_P(InterruptedSave, AKilledProcessLeavesTheOldOrTheNewProfile) {
  const Value early = OnDisk(), later = LaterState();
  const size_t file_count = folder.Files().size();
  const int file_size = static_cast<int>(folder.Read(PROFILE_FILE)->size());
  Random random;
  for (int round = 0; round < KILLS; ++round) {
    // A kill by the clock seldom falls inside the write itself, so every other one is set off by a byte of the file.
    const bool by_clock = round % 2 == 0;
    const int moment = random.Int(0, by_clock ? LONGEST_LIFE_MICROSECONDS : file_size);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      // A write past `moment` bytes of a file runs the handler, which kills the process with no
      // cleanup: at 3000, at most the first 3000 bytes get written. Clock rounds set no limit and
      // leave the kill to the parent.
      const FullDisk trap(by_clock ? RLIM_INFINITY : moment, [](int) { raise(SIGKILL); });
      ProfileStore& store = game.platform().profiles;
      while (store.Save(later) && store.Save(early)) continue;
      _exit(EXIT_FAILURE);
    }
    if (by_clock) {
      usleep(moment);
      kill(saver, SIGKILL);
    }
    int status = 0;
    waitpid(saver, &status, 0);
    // The child reaches _exit only when a Save fails, so a normal exit means that saving broke,
    // not that a kill came.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
    const Value found = OnDisk();
    ASSERT_TRUE(found == early || found == later) << "round " << round;
  }
  const Value last = OnDisk();
  game.Play(Cat("restart\n expect done ", GetParam().early_step));
  ExpectKindsAsIn(last);
  // Counted after the restart, so a leftover that the next start clears away is no failure.
  EXPECT_EQ(folder.Files().size(), file_count) << "the broken-off saves left files behind";
}

TEST_P(InterruptedSave, AFullDiskLosesNothingAndTheGameGoesOn) {
  // Half the present size lets a save begin but not finish: of a 10,000-byte profile, 5,000 bytes
  // fit.
  ExpectNothingLostBy([this] { return std::make_shared<FullDisk>(folder.Read(PROFILE_FILE)->size() / 2); });
}

TEST_P(InterruptedSave, AReadOnlyFolderLosesNothingAndTheGameGoesOn) {
  ExpectNothingLostBy([this] { return std::make_shared<ReadOnlyFolder>(folder.Path()); });
}

INSTANTIATE_TEST_SUITE_P(Chapters, InterruptedSave, testing::ValuesIn(SavedChapters()));
// This profile has progress in the kinds that are not in play, which gives ExpectKindsAsIn
// something to lose.
INSTANTIATE_TEST_SUITE_P(AllKindsOfProgress, InterruptedSave, testing::Values(ALL_KINDS_OF_PROGRESS));

}  // namespace
}  // namespace curio
