#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vaelmoor {

class ClientLog;

// Scope timers for timing a section of code by hand; nothing in the client creates them by
// default. Main thread only (their process-wide state is unguarded).

// Reports a section's duration to a log: "<name> begin"/"<name> wnd" at the start (when
// enabled), "<name> <label> <ms>" per step and the total with the memory figure at the end.
class CTLog {
 public:
  // Starts timing without writing anything.
  CTLog(ClientLog* log, std::u16string_view name);
  // With `enabled` 0 the timer is inert; otherwise it starts and writes its two opening lines.
  CTLog(ClientLog* log, std::u16string_view name, int32_t enabled);
  virtual ~CTLog();
  CTLog(const CTLog&) = delete;
  CTLog& operator=(const CTLog&) = delete;

  int32_t Step(std::u16string_view label);

 private:
  int32_t enabled_ = 0;
  std::u16string name_;
  ClientLog* log_ = nullptr;
  uint32_t start_ = 0;
};

// Reports a section's duration on its own status line of the debug monitor: the first name
// timed gets line 1, the next new name line 2, and a name timed again keeps its line. Nested
// sections are indented one more space per level.
class CTimer {
 public:
  explicit CTimer(std::string_view name);
  virtual ~CTimer();
  CTimer(const CTimer&) = delete;
  CTimer& operator=(const CTimer&) = delete;

  int32_t line() const { return line_; }

 private:
  std::string name_;
  uint32_t start_ = 0;
  int32_t line_ = 0;
  double start_seconds_ = 0.0;
};

// Forgets every section name and the nesting depth (shutdown, tests).
void ResetTimerSections();

}  // namespace vaelmoor
