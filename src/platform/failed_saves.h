#pragma once

#include <string_view>
#include <utility>

namespace curio {

// The saves that failed, in runs, each of which the player is told of once, whichever files failed in it: a run begins
// with a failed save, and the first save that writes once it has been told ends it, so that the next failure is told
// again. A save that writes nothing, as it found the files as they were, shows nothing of whether the folder takes
// saves again: it neither begins nor ends a run. The profiles and the settings count their saves in one.
// A file that the disk could not read, or that this user may not read, is told apart, once for the files found so since
// the last time: nothing is saved in its place until it reads whole, and a save turned away for that is no failure to
// tell again. Whatever fails besides, such as a disk that fills, is told as a failed save.
class FailedSaves {
 public:
  enum class Of { Profiles, Settings };

  // A save that failed, or one that succeeded: `wrote` says whether it changed a file.
  void Count(Of files, bool saved, bool wrote) {
    if (!saved) return Fail(files);
    if (told_ && wrote) profiles_ = settings_ = told_ = false;
  }
  void Fail(Of files) { (files == Of::Profiles ? profiles_ : settings_) = true; }
  void FailToRead(bool not_allowed = false) { (not_allowed ? not_allowed_ : unread_) = true; }

  bool OwesNotice() const { return unread_ || not_allowed_ || OwesSaveNotice(); }
  // Whether each file found unreadable since the last notice is one that this user may not read, and none one that the
  // disk failed to read.
  bool OnlyNotAllowed() const { return not_allowed_ && !unread_; }
  // True once for the files found unreadable until then.
  bool TakeReadNotice() { return std::exchange(unread_, false) | std::exchange(not_allowed_, false); }
  // True once in a run.
  bool TakeNotice() { return OwesSaveNotice() && (told_ = true); }
  // The notice owed next, as the row of the message dialog that tells it, empty where none is: first that of the
  // files found unreadable ("notallowed" where this user may not read them and the disk failed to read none of them,
  // else "cannotread"), then that of a run of failed saves ("cannotsave"). The words that the player reads are chosen
  // here only, so that what tests check is what the game says.
  std::string_view NextNotice() const {
    if (unread_ || not_allowed_) return OnlyNotAllowed() ? "notallowed" : "cannotread";
    return OwesSaveNotice() ? "cannotsave" : "";
  }
  // Takes the notice that NextNotice names, which the player is told now.
  std::string_view TakeNextNotice() {
    const std::string_view notice = NextNotice();
    if (!TakeReadNotice()) TakeNotice();
    return notice;
  }
  // Of the run so far, for the log.
  std::string_view WhatFailed() const {
    return !settings_ ? "profiles" : profiles_ ? "profiles and settings" : "settings";
  }

 private:
  bool profiles_ = false;
  bool settings_ = false;
  bool told_ = false;
  bool unread_ = false;       // untold
  bool not_allowed_ = false;  // untold

  bool OwesSaveNotice() const { return (profiles_ || settings_) && !told_; }
};

}  // namespace curio
