#include "ui/events/gui_event_table.h"

namespace vaelmoor {

bool GuiEventTable::RegisterQuestButtons(GuiEventHandler& handler) {
  if (questButtons != nullptr && questButtons != &handler) return false;
  questButtons = &handler;
  return true;
}

GuiEventHandler* GuiEventTable::CaseOf(uint32_t id) const {
  if (GuiEventHandler* own = cases.Find(id)) return own;
  if (id >= kQuestButtonFirst && id <= kQuestButtonLast) return questButtons;
  return nullptr;
}

void GuiEventTable::Clear() {
  cases.Clear();
  comboChanges.Clear();
  questButtons = nullptr;
}

GuiEventTable& GetGuiEventTable() {
  static GuiEventTable table;
  return table;
}

}  // namespace vaelmoor
