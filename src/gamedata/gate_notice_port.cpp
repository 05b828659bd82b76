#include "gamedata/gate_notice_port.h"

#include "net/net_services.h"

namespace vaelmoor {

int32_t NullGateNoticePort::ShowSystemMessage(const std::u16string& text, uint32_t kind) {
  NetShowMessage(text, kind);
  return 0;
}

namespace {

NullGateNoticePort& NullPort() {
  static NullGateNoticePort port;
  return port;
}

GateNoticePort*& Installed() {
  static GateNoticePort* port = &NullPort();
  return port;
}

}  // namespace

void SetGateNoticePort(GateNoticePort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

GateNoticePort& GetGateNoticePort() {
  return *Installed();
}

}  // namespace vaelmoor
