#pragma once

#include <cstdint>

namespace vaelmoor {

// What skill use and the hit pass ask of the stage dialogs and their field handlers: the runtime
// quest window and the property inventory. Main thread.
class DialogRulesPort {
 public:
  virtual ~DialogRulesPort() = default;
  // The runtime quest window's state byte is 1.
  virtual bool RuntimeQuestRunning() = 0;
  // The property inventory's busy state: 0 none, 1 the first, 2 the second.
  virtual int32_t PropertyInventoryBusy() = 0;
};

// Without those dialogs: no quest runs, the inventory is not busy.
class NullDialogRulesPort final : public DialogRulesPort {
 public:
  bool RuntimeQuestRunning() override { return false; }
  int32_t PropertyInventoryBusy() override { return 0; }
};

// Not owned; null restores the null port.
void SetDialogRulesPort(DialogRulesPort* port);
DialogRulesPort& GetDialogRulesPort();

}  // namespace vaelmoor
