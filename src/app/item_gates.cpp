#include "app/item_gates.h"

#include "net/net_services.h"

namespace vaelmoor {

GateNotices& GetGateNotices() {
  static GateNotices notices;
  return notices;
}

namespace {

std::u16string GateString(int32_t id) {
  const GateNotices& n = GetGateNotices();
  return n.get_string ? n.get_string(id) : NetString(id);
}

}  // namespace

int32_t ShowTextBox(int32_t text_id, uint32_t kind) {
  const GateNotices& n = GetGateNotices();
  std::u16string text = GateString(text_id);
  if (n.show_system_message) return n.show_system_message(text, kind);
  NetShowMessage(std::move(text), kind);
  return 0;
}

void ShowBoxNotice(int32_t text_id) {
  ShowTextBox(text_id, kPlainNoticeKind);
}

void ShowRedNotice(int32_t text_id, int32_t lifetime) {
  const GateNotices& n = GetGateNotices();
  if (n.add_notice_line) n.add_notice_line(GateString(text_id), 255, 0, 0, lifetime);
}

}  // namespace vaelmoor
