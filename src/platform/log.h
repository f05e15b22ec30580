#pragma once

#include <functional>
#include <string_view>

#include "platform/format.h"

namespace curio {

// The debug log. Lines go nowhere until somebody gives it a sink.
class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  // Both join their pieces as Cat does. An error goes to the error sink as well.
  template <typename... Pieces>
  void Write(const Pieces&... pieces) const {
    if (sink_) Deliver(sink_, Cat(pieces...));
  }
  template <typename... Pieces>
  void Error(const Pieces&... pieces) const {
    Write("error: ", pieces...);
    if (error_sink_) Deliver(error_sink_, Cat(pieces...));
  }

  // Returns the former sink, for the caller to pass lines on to and to put back before it dies.
  Sink SetSink(Sink sink);
  void SetErrorSink(Sink sink);

 private:
  static void Deliver(const Sink& sink, std::string_view line);

  Sink sink_;
  Sink error_sink_;
};

}  // namespace curio
