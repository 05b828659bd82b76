#pragma once

namespace vaelmoor {

// The shell's system report, as the game master's "//dmpsend" asks for it: an entry in the
// report, the system information gathered, the performance report written and the client
// version read again. Main thread.
// Implemented by: app/
class SystemReportPort {
 public:
  virtual ~SystemReportPort() = default;
  virtual void SendDumpReport() = 0;
};

// No report: nothing written.
class NullSystemReportPort final : public SystemReportPort {
 public:
  void SendDumpReport() override {}
};

// Null restores the null implementation; the port is not owned.
void SetSystemReportPort(SystemReportPort* port);
SystemReportPort& GetSystemReportPort();

}  // namespace vaelmoor
