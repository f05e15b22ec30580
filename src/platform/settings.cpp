#include "platform/settings.h"

#include <algorithm>
#include <optional>

#include "platform/format.h"

namespace curio {
namespace {

constexpr char SETTINGS_FILE[] = "settings.json";

void Read(const Value& saved, bool& flag) { flag = saved.AsBool().value_or(flag); }

void Read(const Value& saved, double& number, double low, double high) {
  number = std::clamp(saved.AsNumber().value_or(number), low, high);
}

}  // namespace

Settings::Settings(Folder folder, const Log& log, FolderUse use, FailedSaves* failures)
    : files_(std::move(folder), log, use), counted_with_(failures) {
  files_.CountUnreadIn(Failures(), FailedSaves::Of::Settings);
  saved_ = files_.Read(SETTINGS_FILE, [](const Value& saved) { return saved.AsTable(); }).value_or(Value{});
  for (const SoundChannel channel : SOUND_CHANNELS) {
    Read(saved_["volumes"][SoundChannelName(channel)], Volume(channel), 0, 1);
  }
  Read(saved_["gamma"], gamma, MIN_GAMMA, MAX_GAMMA);
  Read(saved_["full_screen"], full_screen);
  Read(saved_["wide_screen"], wide_screen);
  Read(saved_["system_cursor"], system_cursor);
  if (saved_["reduced_effects"] == true) performance_mode = PerformanceMode::Reduced;
  Read(saved_["consent_given"], consent_given);
  Read(saved_["rated"], rated);
  launched_ = Chosen();
  launched_.Set("consent_given", consent_given);
  launched_.Set("rated", rated);
}

Value Settings::Chosen() {
  Value volumes;
  for (const SoundChannel channel : SOUND_CHANNELS) volumes.Set(SoundChannelName(channel), Volume(channel));
  return Value::Table{{"volumes", volumes},
                      {"gamma", gamma},
                      {"full_screen", full_screen},
                      {"wide_screen", wide_screen},
                      {"system_cursor", system_cursor},
                      {"reduced_effects", performance_mode == PerformanceMode::Reduced}};
}

bool Settings::Save() {
  saved_ = Chosen();
  NoteChanges(saved_);
  return SaveAnswers();
}

bool Settings::SaveAnswers() {
  saved_.Set("consent_given", consent_given);
  saved_.Set("rated", rated);
  // Only these: the rest of what is kept to be written may be what the file held.
  NoteChanges(Value::Table{{"consent_given", consent_given}, {"rated", rated}});
  return Write();
}

bool Settings::Write() {
  // A file that could not be read is asked again before each save; once it reads, what it holds is kept but for what
  // the player changed in this run.
  if (files_.WaitsToBeRead(SETTINGS_FILE)) {
    const std::optional<Value> read = files_.Read(SETTINGS_FILE, [](const Value& saved) { return saved.AsTable(); });
    if (read) read_later_ = *read;
  }
  LayChangesOverReadLater();
  // What is kept to be written holds all that the saves so far were given: the next one that succeeds writes what
  // one that failed could not.
  const std::size_t changes = files_.Changes(), refusals = files_.Refusals();
  const bool saved = files_.Write(SETTINGS_FILE, saved_);
  // Also one turned away by a file that could not be read, where the player changed anything in this run: that is not
  // kept, and the notice of the file told only that what it holds stays as it is. With nothing changed nothing is lost.
  const bool nothing_lost = files_.Refusals() != refusals && changed_.empty();
  Failures().Count(FailedSaves::Of::Settings, saved || nothing_lost, files_.Changes() != changes);
  waits_ = !saved && !nothing_lost;
  return saved;
}

// A field, or a volume of the table of volumes, that a save gave otherwise than the launch found it.
void Settings::NoteChanges(const Value& chosen) {
  for (const auto& [key, field] : chosen.Fields()) {
    if (key != "volumes") {
      if (field != launched_[key]) changed_.insert(key);
      continue;
    }
    for (const auto& [channel, volume] : field.Fields()) {
      if (volume != launched_[key][channel]) changed_.insert(Cat(key, ".", channel));
    }
  }
}

void Settings::LayChangesOverReadLater() {
  if (!read_later_.AsTable()) return;
  for (const auto& [key, field] : read_later_.Fields()) {
    if (key != "volumes" || !field.AsTable() || !saved_[key].AsTable()) {
      if (!changed_.contains(key)) saved_.Set(key, field);
      continue;
    }
    Value volumes = saved_[key];
    for (const auto& [channel, volume] : field.Fields()) {
      if (!changed_.contains(Cat(key, ".", channel))) volumes.Set(channel, volume);
    }
    saved_.Set(key, std::move(volumes));
  }
}

}  // namespace curio
