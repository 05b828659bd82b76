#include "core/debug_timers.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/client_log.h"
#include "core/debug_monitor.h"
#include "platform/clock.h"
#include "platform/numeric.h"

namespace vaelmoor {

namespace {

std::map<std::string, int32_t>& SectionLines() {
  static std::map<std::string, int32_t> lines;
  return lines;
}
int32_t g_section_count = 0;
int32_t g_depth = 0;

constexpr int32_t kIndentLevels = 12;

// The process memory figure of the end line. The platform offers no process-memory query, so
// the figure is 0 MB.
int32_t ProcessMemoryMegabytes() {
  return 0;
}

}  // namespace

CTLog::CTLog(ClientLog* log, std::u16string_view name)
    : enabled_(1), name_(name.substr(0, 511)), log_(log), start_(TickCount()) {}

CTLog::CTLog(ClientLog* log, std::u16string_view name, int32_t enabled)
    : enabled_(enabled), name_(name.substr(0, 511)), log_(log) {
  if (enabled_ == 0) return;
  start_ = TickCount();
  if (log_ != nullptr) {
    log_->WriteLineW(u"%s begin", name_);
    log_->WriteLineW(u"%s wnd", name_);
  }
}

CTLog::~CTLog() {
  if (enabled_ == 0 || log_ == nullptr) return;
  const int32_t elapsed = static_cast<int32_t>(TickCount() - start_);
  log_->WriteLineW(u"%5dmsec  -%2ld / %ldMB %s", elapsed, int32_t{0}, ProcessMemoryMegabytes(),
                   name_);
}

int32_t CTLog::Step(std::u16string_view label) {
  if (log_ != nullptr) {
    log_->WriteLineW(u"%s %s %d", name_, label, static_cast<int32_t>(TickCount() - start_));
  }
  return 1;
}

CTimer::CTimer(std::string_view name)
    : name_(name), start_(TickCount()), start_seconds_(PerformanceSeconds()) {
  auto [entry, added] = SectionLines().try_emplace(name_, 0);
  if (added) entry->second = ++g_section_count;
  line_ = entry->second;
  ++g_depth;
}

CTimer::~CTimer() {
  --g_depth;
  const double elapsed = PerformanceSeconds() - start_seconds_;
  // The seconds come as a double: round to whole microseconds, as a counter difference would be.
  const int32_t microseconds = FloatToInt(std::round(elapsed * 1000000.0));
  const int32_t milliseconds = static_cast<int32_t>(TickCount() - start_);
  // One space for an outermost section, one more per level; deeper than twelve stays at twelve.
  const std::string indent(static_cast<size_t>(std::clamp(g_depth, 0, kIndentLevels - 1) + 1), ' ');
  DebugMonitor::SetStatusLine(g_pDebugMonitor, line_, "%s>>%3d ms] %s - %5d us", indent,
                              milliseconds, name_, microseconds);
}

void ResetTimerSections() {
  SectionLines().clear();
  g_section_count = 0;
  g_depth = 0;
}

}  // namespace vaelmoor
