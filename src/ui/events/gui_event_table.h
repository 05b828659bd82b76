#pragma once

#include <cstdint>

#include "core/id_registry.h"

namespace vaelmoor {

class CGUIControl;

// One event as a case sees it: the event code, the working control id and the remembered
// control, whose dialog the common exit refreshes. A case may replace the control (another
// dialog is refreshed) or clear it (nothing is).
struct GuiEvent {
  uint32_t code = 0;
  uint32_t id = 0;
  CGUIControl* control = nullptr;
};

// The work of one or more control ids. False leaves by the refusal exit (no refresh).
class GuiEventHandler {
 public:
  virtual ~GuiEventHandler() = default;
  virtual bool OnGuiEvent(GuiEvent& event) = 0;
};

// The control ids with a case, the combo boxes whose selection change has its own work before
// the case, and the one handler of the quest buttons 40001 to 49499 that have no case of their
// own. The folders that handle ids register them in their installers. Main thread.
struct GuiEventTable {
  static constexpr uint32_t kQuestButtonFirst = 40001;
  static constexpr uint32_t kQuestButtonLast = 49499;

  IdRegistry<GuiEventHandler> cases;
  IdRegistry<GuiEventHandler> comboChanges;
  GuiEventHandler* questButtons = nullptr;

  // False when another handler holds the quest-button range already (the first stays).
  bool RegisterQuestButtons(GuiEventHandler& handler);
  // The case of a working id: its own, else the quest-button range's, else null.
  GuiEventHandler* CaseOf(uint32_t id) const;
  // Forgets every registration (tests).
  void Clear();
};

GuiEventTable& GetGuiEventTable();

}  // namespace vaelmoor
