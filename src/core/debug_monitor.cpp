#include "core/debug_monitor.h"

#include "platform/clock.h"
#include "platform/code_page.h"

namespace vaelmoor {

DebugMonitor* g_pDebugMonitor = nullptr;

namespace {

constexpr size_t kNarrowMessageBytes = 512;
constexpr size_t kWideMessageUnits = 1024;
constexpr size_t kListLineUnits = 512;
constexpr size_t kStatusTextBytes = 1024;

// The pump's last pass, process-wide as the monitor's window timer was.
uint32_t g_last_pump_tick = 0;

std::string FormatNarrow(std::string_view format, std::span<const FormatArg> args) {
  char message[kNarrowMessageBytes];
  FormatToBufferAV(message, sizeof(message), format, args);
  return message;
}

std::u16string FormatWide(std::u16string_view format, std::span<const FormatArg> args) {
  char16_t message[kWideMessageUnits];
  FormatToBufferWV(message, kWideMessageUnits, format, args);
  return message;
}

}  // namespace

DebugMonitor::DebugMonitor() = default;
DebugMonitor::~DebugMonitor() = default;

bool DebugMonitor::Create(int dialog_template, int32_t x, int32_t y) {
  x_ = x;
  y_ = y;
  created_ = true;
  return true;
}

std::u16string DebugMonitor::MarkedLine(std::u16string_view message) {
  char16_t line[kListLineUnits];
  if (mark_) {
    const int32_t elapsed = static_cast<int32_t>(TickCount() - mark_time_);
    FormatToBufferW(line, kListLineUnits, u"[%5d] %s", elapsed, message);
    mark_ = false;
  } else {
    FormatToBufferW(line, kListLineUnits, u"%s", message);
  }
  return line;
}

void DebugMonitor::AddListLine(std::u16string line) {
  list_lines_.push_back(std::move(line));
}

bool DebugMonitor::LogV(DebugMonitor* monitor, std::string_view format,
                        std::span<const FormatArg> args) {
  const std::string message = FormatNarrow(format, args);
  g_ClientLog.WriteLine("%s", message);
  if (monitor == nullptr) return false;
  monitor->AddListLine(monitor->MarkedLine(MultiByteToWide(ServiceCodePage(), message)));
  return true;
}

bool DebugMonitor::LogWV(DebugMonitor* monitor, std::u16string_view format,
                         std::span<const FormatArg> args) {
  const std::u16string message = FormatWide(format, args);
  if (monitor == nullptr) {
    g_ClientLog.WriteLineW(u"%s", message);
    return false;
  }
  std::u16string line = monitor->MarkedLine(message);
  // The list box has no window here: its line goes to the log instead of the screen.
  g_ClientLog.WriteLineW(u"%s", line);
  if (monitor->own_log_) monitor->own_log_->WriteLineW(u"%s", line);
  monitor->AddListLine(std::move(line));
  return true;
}

uint32_t DebugMonitor::LogMarkV(DebugMonitor* monitor, std::string_view format,
                                std::span<const FormatArg> args) {
  return SetMark(monitor, LogV(monitor, format, args));
}

uint32_t DebugMonitor::LogMarkWV(DebugMonitor* monitor, std::u16string_view format,
                                 std::span<const FormatArg> args) {
  return SetMark(monitor, LogWV(monitor, format, args));
}

uint32_t DebugMonitor::SetMark(DebugMonitor* monitor, bool written) {
  if (monitor == nullptr) return written ? 1u : 0u;
  monitor->mark_ = true;
  monitor->mark_time_ = TickCount();
  return monitor->mark_time_;
}

bool DebugMonitor::LogToOwnFileV(DebugMonitor* monitor, std::string_view format,
                                 std::span<const FormatArg> args) {
  if (monitor == nullptr || !monitor->own_log_) return false;
  std::u16string wide = MultiByteToWide(ServiceCodePage(), FormatNarrow(format, args));
  if (wide.size() > kWideMessageUnits - 1) wide.resize(kWideMessageUnits - 1);
  return monitor->own_log_->WriteLineW(u"%s", wide);
}

bool DebugMonitor::SetStatusLineV(DebugMonitor* monitor, int line, std::string_view format,
                                  std::span<const FormatArg> args) {
  if (monitor == nullptr || line < 1 || line > kStatusLineCount) return false;
  char text[kStatusTextBytes] = {};
  FormatToBufferAV(text, sizeof(text), format, args);
  monitor->status_lines_[line - 1] = text;
  return true;
}

bool DebugMonitor::Pump(DebugMonitor* monitor) {
  if (monitor == nullptr) return false;
  const uint32_t now = TickCount();
  if (now - g_last_pump_tick < kPumpIntervalMs) return false;
  g_last_pump_tick = now;
  for (const auto& [key, text] : monitor->status_lines_) {
    if (key >= 0 && key < kStatusControlCount)
      monitor->status_controls_[static_cast<size_t>(key)] = text;
  }
  return true;
}

const std::string& DebugMonitor::StatusControlText(int index) const {
  static const std::string empty;
  if (index < 0 || index >= kStatusControlCount) return empty;
  return status_controls_[static_cast<size_t>(index)];
}

void DebugMonitor::ResetPumpClock() {
  g_last_pump_tick = 0;
}

}  // namespace vaelmoor
