/*
 * Enters three handler objects in the GUI event table under their control ids, then installs the
 * messenger's dispatch port and the letter bell port. Ranges include their last id and are
 * registered one id at a time, like the single ids.
 */
#include "ui/events/messenger_wiring.h"

#include "ui/events/gui_event_table.h"
#include "ui/events/letter_bell_page.h"
#include "ui/events/messenger_dispatch_adapter.h"
#include "ui/events/messenger_list_case.h"
#include "ui/events/messenger_room_case.h"
#include "ui/events/messenger_window_case.h"

namespace vaelmoor {

void InstallMessengerCases() {
  static MessengerWindowCase messenger;
  IdRegistry<GuiEventHandler>& cases = GetGuiEventTable().cases;
  for (uint32_t id : MessengerWindowCase::kIds) cases.Register(id, messenger);
  for (uint32_t id = MessengerWindowCase::kRowChecksFirst;
       id <= MessengerWindowCase::kRowChecksLast; ++id)
    cases.Register(id, messenger);
  for (uint32_t id = MessengerWindowCase::kLetterItemRowsFirst;
       id <= MessengerWindowCase::kLetterItemRowsLast; ++id)
    cases.Register(id, messenger);
  for (uint32_t id = MessengerWindowCase::kRoomSlotsFirst;
       id <= MessengerWindowCase::kRoomSlotsLast; ++id)
    cases.Register(id, messenger);
  static MessengerRoomCase rooms;
  for (uint32_t id : MessengerRoomCase::kIds) cases.Register(id, rooms);
  static MessengerListCase lists;
  for (uint32_t id : MessengerListCase::kIds) cases.Register(id, lists);
  for (uint32_t id = MessengerListCase::kRowButtonsFirst; id <= MessengerListCase::kRowButtonsLast;
       ++id)
    cases.Register(id, lists);
  // The port is set by address, so the object has to outlive this call; a plain local would leave
  // a dangling pointer. The letter bell page below is static for the same reason.
  static MessengerDispatchAdapter dispatch;
  SetMessengerPort(&dispatch);
  static LetterBellPage letter_bell_page;
  SetLetterBellPort(&letter_bell_page);
}

}  // namespace vaelmoor
