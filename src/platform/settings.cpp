#include "platform/settings.h"

#include <algorithm>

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
  files_.CountUnreadIn(Failures());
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
}

bool Settings::Save() {
  Value volumes;
  for (const SoundChannel channel : SOUND_CHANNELS) volumes.Set(SoundChannelName(channel), Volume(channel));
  saved_ = Value::Table{{"volumes", volumes},
                        {"gamma", gamma},
                        {"full_screen", full_screen},
                        {"wide_screen", wide_screen},
                        {"system_cursor", system_cursor},
                        {"reduced_effects", performance_mode == PerformanceMode::Reduced}};
  return SaveAnswers();
}

bool Settings::SaveAnswers() {
  saved_.Set("consent_given", consent_given);
  saved_.Set("rated", rated);
  // What is kept to be written holds all that the saves so far were given: the next one that succeeds writes what
  // one that failed could not.
  const std::size_t changes = files_.Changes(), refusals = files_.Refusals();
  const bool saved = files_.Write(SETTINGS_FILE, saved_);
  // Turned away by a file that could not be read, it fails as the player was told that it would.
  Failures().Count(FailedSaves::Of::Settings, saved || files_.Refusals() != refusals, files_.Changes() != changes);
  return saved;
}

}  // namespace curio
