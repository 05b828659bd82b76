/*
 * Forwards the item gates' messages to the message popup and the main notice lines.
 */
#include "ui/gate_notice_adapter.h"

#include "gui/notice_lines.h"
#include "gui/system_message.h"

namespace vaelmoor {

int32_t GateNoticeAdapter::ShowSystemMessage(const std::u16string& text, uint32_t kind) {
  // The namespace qualifier reaches the free function; the plain name would find this member. The
  // result is a constant 0.
  vaelmoor::ShowSystemMessage(text.c_str(), static_cast<int32_t>(kind), 1, 0, 0, 0, 0, 8.0f, 53.0f,
                              0xFFFFFFFFu);
  return 0;
}

void GateNoticeAdapter::AddNoticeLine(const std::u16string& text, int32_t r, int32_t g, int32_t b,
                                      int32_t lifetime) {
  MainNoticeLines.AddLine(text.c_str(), static_cast<uint32_t>(r), static_cast<uint32_t>(g),
                          static_cast<uint32_t>(b), lifetime);
}

}  // namespace vaelmoor
