#include "app/dump_report_sender.h"

#include "app/config_files.h"
#include "app/main_window.h"
#include "app/system_report.h"

namespace vaelmoor {

void DumpReportSender::SendDumpReport() {
  SystemReport& report = GetSystemReport();
  report.AddEntry(u"[GM]DMP_COMMOND", u"", u"");
  CollectSystemInfo(g_pWinApp != nullptr ? g_pWinApp->window() : nullptr);
  WritePerformanceReport();
  ReadClientVersion(report.version);
}

}  // namespace vaelmoor
