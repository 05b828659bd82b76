/*
 * Shows refusal notices through replaceable hooks and maps socket item ids to an icon frame. The
 * hooks sit in one function-local static that is read again on each call, so an owner may install
 * them late; without them, popups and texts fall back to the network layer.
 */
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

int32_t ClassifyItemIdRange(uint32_t item_id) {
  struct Range {
    uint32_t first, last;
    int32_t frame;
  };
  static constexpr Range kRanges[] = {
      {1210000, 1219999, 0}, {1220000, 1229999, 1}, {1230000, 1239999, 2}, {1240000, 1249999, 3},
      {1250000, 1250103, 4}, {1260000, 1269999, 5}, {1270000, 1279999, 6}};
  // Both ends are inclusive: 1250103 gives 4, while 1250104 lies in no range and gives -1.
  for (const Range& r : kRanges)
    if (item_id >= r.first && item_id <= r.last) return r.frame;
  return -1;
}

}  // namespace vaelmoor
