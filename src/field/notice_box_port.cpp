/*
 * Holds the notice box port in use; passing null puts g_null back, so callers need no check.
 */
#include "field/notice_box_port.h"

namespace vaelmoor {
namespace {

NullNoticeBoxPort g_null;
NoticeBoxPort* g_port = &g_null;

}  // namespace

void SetNoticeBoxPort(NoticeBoxPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

NoticeBoxPort& GetNoticeBoxPort() {
  return *g_port;
}

}  // namespace vaelmoor
