#pragma once

#include <string_view>
#include <utility>

namespace curio {

// The saves that failed, in runs, each of which the player is told of once: a run of the saved games or of the options
// begins with a failed save of them, and ends with the first save of them that writes, whether or not it has been
// told yet, so that the next failure is told again and a failure that a later write made good is told no more. A save
// that writes nothing, as it found the files as they were, shows nothing of whether the folder takes saves again: it
// neither begins nor ends a run. The profiles and the settings count their saves in one, and a notice of the saved
// games tells of the options too, so that a failure of both, or of one after the other with nothing written between,
// is told once; one of the options alone is told in words of the options.
// A file that could not be read, or that this user may not read, is told apart, once for the files found so since the
// last time: nothing is saved in its place until it reads whole. A save of the profiles turned away for that is no
// failure to tell again, since the player was told that nothing would be saved in their place; the notice of the
// settings tells only that the options saved stay as they are, so a change of the options turned away for it is a
// failed save. Whatever fails besides, such as a disk that fills, is told as a failed save.
class FailedSaves {
 public:
  enum class Of { Profiles, Settings };

  // A save that failed, or one that succeeded: `wrote` says whether it changed a file.
  void Count(Of files, bool saved, bool wrote) {
    if (!saved) return Fail(files);
    if (Run& run = RunOf(files); wrote && (!run.lasts || run.told)) run = {};
  }
  // `tried_again`: whether a later save tries what failed again. One that nothing tries again, and that no write can
  // make good, is told all the same before a write ends its run.
  void Fail(Of files, bool tried_again = true) {
    Run& run = RunOf(files);
    run.failing = true;
    run.lasts = run.lasts || !tried_again;
  }
  void FailToRead(bool not_allowed = false, Of files = Of::Profiles) {
    Unread& found = files == Of::Profiles ? profiles_unread_ : settings_unread_;
    (not_allowed ? found.not_allowed : found.other) = true;
  }

  bool OwesNotice() const { return profiles_unread_.Any() || settings_unread_.Any() || OwesSaveNotice(); }
  // Whether each file of the profiles found unreadable since the last notice is one that this user may not read, and
  // none one that could not be read otherwise.
  bool OnlyNotAllowed() const { return profiles_unread_.OnlyNotAllowed(); }
  // True once for the files of the profiles found unreadable until then; the settings are told of apart.
  bool TakeReadNotice() { return profiles_unread_.Take(); }
  // True once in a run.
  bool TakeNotice() {
    if (!OwesSaveNotice()) return false;
    Take(SaveNotice());
    return true;
  }
  // The notice owed next, as the row of the message dialog that tells it, empty where none is: first that of the
  // saved games found unreadable ("notallowed" where this user may not read them and none could not be read otherwise,
  // else "cannotread"), then that of the settings ("notallowedoptions" or "cannotreadoptions", alike), then that of
  // a run of failed saves: "cannotsaveoptions" where only the options fail, else "cannotsave". The words that the
  // player reads are chosen here only, so that what tests check is what the game says.
  std::string_view NextNotice() const {
    if (profiles_unread_.Any()) return profiles_unread_.OnlyNotAllowed() ? "notallowed" : "cannotread";
    if (settings_unread_.Any()) return settings_unread_.OnlyNotAllowed() ? "notallowedoptions" : "cannotreadoptions";
    return OwesSaveNotice() ? SaveNotice() : "";
  }
  // Takes the notice that NextNotice names, which the player is told now.
  std::string_view TakeNextNotice() {
    const std::string_view notice = NextNotice();
    Take(notice);
    return notice;
  }
  // Takes a notice that NextNotice named, once the player has read it: until then it is owed, also where what showed
  // it went before it was seen. A notice of failed saves that a write has made good since is owed no more.
  void Take(std::string_view notice) {
    if (notice == "notallowed" || notice == "cannotread") profiles_unread_.Take();
    if (notice == "notallowedoptions" || notice == "cannotreadoptions") settings_unread_.Take();
    // The words of the saved games tell of the options as well.
    if (notice == "cannotsave") profiles_.told = settings_.told = true;
    if (notice == "cannotsaveoptions") settings_.told = true;
  }
  // Of the run so far, for the log.
  std::string_view WhatFailed() const {
    return !settings_.failing ? "profiles" : profiles_.failing ? "profiles and settings" : "settings";
  }

 private:
  struct Run {
    bool failing = false;
    bool told = false;
    bool lasts = false;  // it holds a failure that nothing tries again
  };
  Run profiles_;
  Run settings_;
  Run& RunOf(Of files) { return files == Of::Profiles ? profiles_ : settings_; }
  // Untold: files that this user may not read, and those that could not be read otherwise.
  struct Unread {
    bool not_allowed = false;
    bool other = false;

    bool Any() const { return not_allowed || other; }
    bool OnlyNotAllowed() const { return not_allowed && !other; }
    bool Take() { return std::exchange(not_allowed, false) | std::exchange(other, false); }
  };
  Unread profiles_unread_;
  Unread settings_unread_;

  std::string_view SaveNotice() const { return profiles_.failing ? "cannotsave" : "cannotsaveoptions"; }
  bool OwesSaveNotice() const {
    return (profiles_.failing && !profiles_.told) || (settings_.failing && !settings_.told);
  }
};

}  // namespace curio
