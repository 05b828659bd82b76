/*
 * Holds the current system report port behind a pointer that is never null.
 */
#include "stage/system_report_port.h"

namespace vaelmoor {
namespace {

NullSystemReportPort& NullPort() {
  static NullSystemReportPort port;
  return port;
}

// Returned by reference so the setter can assign through it.
SystemReportPort*& Installed() {
  static SystemReportPort* port = &NullPort();
  return port;
}

}  // namespace

void SetSystemReportPort(SystemReportPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

SystemReportPort& GetSystemReportPort() {
  return *Installed();
}

}  // namespace vaelmoor
