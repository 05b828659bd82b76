#pragma once

#include "stage/system_report_port.h"

namespace vaelmoor {

// The game master's "//dmpsend": the command's entry, the machine gathered again, the report
// file written and the client version read again into the report.
class DumpReportSender final : public SystemReportPort {
 public:
  void SendDumpReport() override;
};

}  // namespace vaelmoor
