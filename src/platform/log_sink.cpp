#include "platform/log_sink.h"

#include <mutex>

namespace vaelmoor {
namespace {
std::mutex& SinkMutex() {
  static std::mutex m;
  return m;
}
PlatformLogSink& Sink() {
  static PlatformLogSink sink;
  return sink;
}
}  // namespace

void SetPlatformLogSink(PlatformLogSink sink) {
  std::lock_guard lock(SinkMutex());
  Sink() = std::move(sink);
}

void PlatformLog(std::string_view line) {
  PlatformLogSink sink;
  {
    std::lock_guard lock(SinkMutex());
    sink = Sink();
  }
  // Called outside the lock so a sink may log again or install another sink.
  if (sink) sink(line);
}

}  // namespace vaelmoor
