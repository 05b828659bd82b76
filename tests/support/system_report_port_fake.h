#pragma once

#include <cstdint>

#include "stage/system_report_port.h"

namespace vaelmoor::test {

// Counts the reports asked for. Installs itself while it lives.
class SystemReportPortFake final : public SystemReportPort {
 public:
  SystemReportPortFake() { SetSystemReportPort(this); }
  ~SystemReportPortFake() override { SetSystemReportPort(nullptr); }
  SystemReportPortFake(const SystemReportPortFake&) = delete;
  SystemReportPortFake& operator=(const SystemReportPortFake&) = delete;

  void SendDumpReport() override { ++reports; }

  int32_t reports = 0;
};

}  // namespace vaelmoor::test
