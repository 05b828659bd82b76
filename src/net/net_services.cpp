/*
 * Forwards the network layer's text, log and popup calls to the string table, debug monitor and
 * system message.
 */
#include "net/net_services.h"

#include "core/debug_monitor.h"
#include "gui/system_message.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

std::u16string NetString(int32_t id) {
  return StringText(id);
}

void NetLog(std::string_view line) {
  // Passed as an argument, so a percent sign in the line is not read as a format.
  DebugMonitor::Log(g_pDebugMonitor, "%s", line);
}

void NetShowMessage(std::u16string text, uint32_t kind) {
  ShowSystemMessage(text.c_str(), static_cast<int32_t>(kind), 1, 0, 0, 0, 0, 8.0f, 53.0f,
                    0xFFFFFFFFu);
}

}  // namespace vaelmoor
