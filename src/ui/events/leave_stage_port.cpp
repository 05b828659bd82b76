/*
 * Keeps the current leave-stage port, which starts as the null port and is never a null pointer,
 * so callers need no test.
 */
#include "ui/events/leave_stage_port.h"

#include "core/client_log.h"

namespace vaelmoor {
namespace {

NullLeaveStagePort g_null;
LeaveStagePort* g_port = &g_null;

}  // namespace

void NullLeaveStagePort::OnReturnToCharSelectReply(const std::array<uint8_t, 16>&) {
  g_ClientLog.WriteLine("Leave reply: no stage answer yet");
}

void SetLeaveStagePort(LeaveStagePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

LeaveStagePort& GetLeaveStagePort() {
  return *g_port;
}

}  // namespace vaelmoor
