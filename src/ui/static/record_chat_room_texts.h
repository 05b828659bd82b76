#pragma once

#include <cstdint>

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The record window's rows (own texts placed per column) and its two counters in digit frames,
// the create chat room window's title line and empty-title cover, the chat room window's room
// information, the chat dialog's line (22009), the two number lines 71676 and 71677 and the
// player's name line 71547. Main thread.
class RecordChatRoomTexts final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
