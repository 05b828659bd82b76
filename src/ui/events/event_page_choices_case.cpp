/*
 * Sorts clicks by id range: a radio marks a row of its own list through MarkRowByRadio, and an id
 * outside both ranges shows the shortage hint.
 */
#include "ui/events/event_page_choices_case.h"

#include "ui/events/event_exchange_confirm.h"
#include "ui/events/list_row_radios.h"

namespace vaelmoor {

bool EventPageChoicesCase::OnGuiEvent(GuiEvent& event) {
  const uint32_t id = event.id;
  if (id >= 49239 && id <= 49242) {
    MarkRowByRadio(EventsDialog(), 49239, 49242, 49237, id);  // SelectMarkTradeChoice
  } else if (id >= 49226 && id <= 49229) {
    MarkRowByRadio(EventsDialog(), 49226, 49229, 49224, id);  // SelectFtEventChoice
  } else {
    OnEventShortageButton();  // ShowEventPageHint
  }
  return true;
}

}  // namespace vaelmoor
