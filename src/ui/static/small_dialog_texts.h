#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The fixed texts of the event choice window and of the repair, text-entry and message windows,
// the free-warp window's numbered destinations, the four-option window's numbered texts, the
// select box's item name, the monster dictionary's open pages and the chat room window's name
// line and button tooltip. Main thread.
class SmallDialogTexts final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
