#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The NPC dialog (40000): the NPC's name, its portrait from its own scene object and the time
// limit of the offered quest; and the wrapped words that the NPC dialog and the message dialogs
// (15201, 18601, 24012, 33001) share. Main thread.
class NpcDialogCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
