#include "platform/log.h"

#include <utility>

namespace curio {

Log::Sink Log::SetSink(Sink sink) { return std::exchange(sink_, std::move(sink)); }

void Log::SetErrorSink(Sink sink) { error_sink_ = std::move(sink); }

// Runs a copy, since a sink may replace itself.
void Log::Deliver(const Sink& sink, std::string_view line) { Sink{sink}(line); }

}  // namespace curio
