/*
 * Finds the two keys around a moment, eases the progress between them and blends each component by
 * it.
 */
#include "platform/keyframes.h"

#include <algorithm>

namespace curio {
namespace {

double Ease(Curve curve, double t) {
  switch (curve) {
    case Curve::Linear: return t;
    case Curve::EaseIn: return t * t;
    case Curve::EaseOut: return t * (2 - t);
    case Curve::EaseInOut: return t * t * (3 - 2 * t);
  }
  return t;
}

}  // namespace

Keys Eased(Curve curve, Keys keys) {
  for (Key& key : keys) key.curve = curve;
  return keys;
}

KeyValue Sample(const Keys& keys, double time) {
  // Strictly later, so the divisor below is above zero and, of keys sharing a time, the last one
  // holds from that moment.
  const auto to = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
  if (to == keys.begin()) return keys.at(0).value;
  if (to == keys.end()) return keys.back().value;

  const Key& from = to[-1];
  // EaseOut from 1 at 0 to 0 at 0.2: time 0.1 gives 0.5, eased to 0.75, so the value is 0.25.
  const double t = Ease(to->curve, (time - from.time) / (to->time - from.time));
  KeyValue value = from.value;
  for (size_t i = 0; i < value.parts.size(); ++i) value.parts[i] += (to->value.parts[i] - value.parts[i]) * t;
  return value;
}

}  // namespace curio
