#pragma once

#include <cstdint>

#include "skills/dialog_rules_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers its fields.
class DialogRulesPortFake final : public DialogRulesPort {
 public:
  DialogRulesPortFake() { SetDialogRulesPort(this); }
  ~DialogRulesPortFake() override { SetDialogRulesPort(nullptr); }
  DialogRulesPortFake(const DialogRulesPortFake&) = delete;
  DialogRulesPortFake& operator=(const DialogRulesPortFake&) = delete;

  bool RuntimeQuestRunning() override { return quest_running; }
  int32_t PropertyInventoryBusy() override { return inventory_busy; }

  bool quest_running = false;
  int32_t inventory_busy = 0;
};

}  // namespace vaelmoor::test
