#include "net/net_services.h"

#include "core/debug_monitor.h"
#include "platform/wide_text.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

NetServices& GetNetServices() {
  static NetServices services;
  return services;
}

std::u16string NetString(int32_t id) {
  return StringText(id);
}

void NetLog(std::string_view line) {
  DebugMonitor::Log(g_pDebugMonitor, "%s", line);
}

void NetShowMessage(std::u16string text, uint32_t kind) {
  auto& s = GetNetServices();
  SystemMessageRequest request;
  request.text = std::move(text);
  request.kind = kind;
  if (s.show_system_message)
    s.show_system_message(request);
  else
    NetLog("System message: " + Utf16ToUtf8(request.text));
}

}  // namespace vaelmoor
