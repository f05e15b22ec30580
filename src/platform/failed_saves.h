#pragma once

namespace curio {

// The saves of one kind of file that failed, in runs, each of which the player is told of once: a run begins with a
// failed save, and the first save that writes once it has been told ends it, so that the next failure is told again.
class FailedSaves {
 public:
  // A save that failed, or one that succeeded: `wrote` says whether it changed a file with no write failing since,
  // for one that found the files as they were shows nothing of whether the folder takes saves again.
  void Count(bool saved, bool wrote) {
    if (!saved) failed_ = true;
    if (saved && told_ && wrote) failed_ = told_ = false;
  }
  void Fail() { failed_ = true; }

  bool OwesNotice() const { return failed_ && !told_; }
  // True once in a run.
  bool TakeNotice() { return OwesNotice() && (told_ = true); }
  // Whether the saves have failed on since the player was told.
  bool AreToldAndFailing() const { return failed_ && told_; }
  // Ends the run untold: the next failure begins another.
  void Forget() { failed_ = told_ = false; }

 private:
  bool failed_ = false;
  bool told_ = false;
};

}  // namespace curio
