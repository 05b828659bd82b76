#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/debug_monitor.h"
#include "platform/wide_text.h"

namespace vaelmoor::test {

// Installs a debug monitor of its own as g_pDebugMonitor, so a test reads the lines the client
// logged from its list; the previous monitor comes back at destruction.
class MonitorLogRecorder {
 public:
  MonitorLogRecorder() : previous_(g_pDebugMonitor) { g_pDebugMonitor = &monitor_; }
  ~MonitorLogRecorder() { g_pDebugMonitor = previous_; }
  MonitorLogRecorder(const MonitorLogRecorder&) = delete;
  MonitorLogRecorder& operator=(const MonitorLogRecorder&) = delete;

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const std::u16string& line : monitor_.ListLines()) lines.push_back(Utf16ToUtf8(line));
    return lines;
  }
  bool Logged(std::string_view line) const {
    for (const std::string& l : Lines())
      if (l == line) return true;
    return false;
  }

 private:
  DebugMonitor monitor_;
  DebugMonitor* previous_;
};

}  // namespace vaelmoor::test
