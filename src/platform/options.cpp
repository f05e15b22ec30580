/*
 * Reads the machine-wide choices from the store over the defaults that the header gives them, and
 * writes them back as one table. saved_ is what the next write holds: Save rebuilds it from the
 * live fields, while SaveAnswers changes two entries in it and leaves the rest.
 */
#include "platform/options.h"

#include <algorithm>
#include <optional>

#include "platform/profile_database.h"

namespace curio {
namespace {

void Read(const Value& saved, bool& flag) { flag = saved.AsBool().value_or(flag); }

// A value that cannot be read as a number keeps the default, and one out of range is pulled to the
// nearest bound: a saved gamma of 2 becomes 1.5.
void Read(const Value& saved, double& number, double low, double high) {
  number = std::clamp(saved.AsNumber().value_or(number), low, high);
}

}  // namespace

Options::Options(ProfileDatabase& store) : store_(store) {
  if (const std::optional<Value> saved = store.Options(); saved && saved->AsTable()) saved_ = *saved;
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

Value Options::Chosen() {
  Value volumes;
  for (const SoundChannel channel : SOUND_CHANNELS) volumes.Set(SoundChannelName(channel), Volume(channel));
  return Value::Table{{"volumes", volumes},
                      {"gamma", gamma},
                      {"full_screen", full_screen},
                      {"wide_screen", wide_screen},
                      {"system_cursor", system_cursor},
                      {"reduced_effects", performance_mode == PerformanceMode::Reduced}};
}

bool Options::Save() {
  // Chosen leaves out consent and rating, so saved_ lacks both until SaveAnswers puts them back.
  saved_ = Chosen();
  return SaveAnswers();
}

bool Options::SaveAnswers() {
  // The rest of what is saved stays as it was read, or as the last Save left it.
  saved_.Set("consent_given", consent_given);
  saved_.Set("rated", rated);
  return store_.SaveOptions(saved_);
}

FailedSaves& Options::Failures() { return store_.Failures(); }

}  // namespace curio
