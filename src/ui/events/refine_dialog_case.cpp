/*
 * Routes the seven ids of kIds to their handlers and answers true for them, false for others.
 * Apart from the clear button, each handler receives the pressed control, from which it can tell
 * which dialog the click came from.
 */
#include "ui/events/refine_dialog_case.h"

#include "ui/dialogs/item_work_dialogs.h"
#include "ui/events/item_count_window.h"
#include "ui/events/npc_window_options.h"
#include "ui/events/refine_dialog_handlers.h"

namespace vaelmoor {

bool RefineDialogCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 49088:
      OnNpcOpen70385Option(event.control);
      return true;
    case 49105:
      OnNpcOpen70409Option(event.control);
      return true;
    case 49377:
      OnNpcRefineButton(event.control);
      return true;
    case 49421:
      OnNpcItemCountButton(event.control);
      return true;
    case kEquipRefineStartButton:
      OnRefineStart(event.control);
      return true;
    case kEquipRefineClearButton:
      OnRefineClearButton();
      return true;
    case 71733:
      OnRefineOpenButton(event.control);
      return true;
    default:
      return false;
  }
}

}  // namespace vaelmoor
