/*
 * Stores null as it comes and picks the null port in the getter, on each call.
 */
#include "stage/talk_panel_port.h"

namespace vaelmoor {

namespace {

NullTalkPanelPort& NullPort() {
  static NullTalkPanelPort port;
  return port;
}

TalkPanelPort* g_port = nullptr;

}  // namespace

void SetTalkPanelPort(TalkPanelPort* port) {
  g_port = port;
}

TalkPanelPort& GetTalkPanelPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
