/*
 * The getter hides whether a real port is set by falling back to a null one;
 * NoticeLinePortInstalled exposes the difference.
 */
#include "gui/notice_line_port.h"

namespace vaelmoor {

namespace {

NullNoticeLinePort& NullPort() {
  static NullNoticeLinePort port;
  return port;
}

NoticeLinePort* g_port = nullptr;

}  // namespace

void SetNoticeLinePort(NoticeLinePort* port) {
  g_port = port;
}

NoticeLinePort& GetNoticeLinePort() {
  return g_port != nullptr ? *g_port : NullPort();
}

bool NoticeLinePortInstalled() {
  return g_port != nullptr;
}

}  // namespace vaelmoor
