/*
 * Puts up the questions for item offers and ticket uses, leaving the outcome to the message-box
 * replies.
 */
#include "ui/events/npc_offer_buttons.h"

#include <string>

#include "gamedata/item_database.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "platform/format.h"
#include "state/inventory_pocket_queries.h"
#include "tables/string_tbl.h"
#include "ui/events/case_helpers.h"
#include "ui/events/npc_service_state.h"

namespace vaelmoor {

void OnNpcItemExchangeButton(uint32_t controlId, const CGUIControl* control) {
  const auto* button = dynamic_cast<const CGUIButton*>(control);
  // A control that is not a button yields item 0; the offer is still stored and the question still
  // asked.
  const int32_t item = button != nullptr ? static_cast<int32_t>(button->userValue1) : 0;
  NpcServiceState& st = GetNpcServiceState();
  st.ExchangeOfferItemId = item;
  st.ExchangeOfferButtonId = static_cast<int32_t>(controlId);
  const char16_t* name = GetItemDatabase().GetItemName(item);
  // An item without a name leaves the name's place in the question empty.
  ShowReadyTextBox(FormatW(StringText(1140407), std::u16string_view(name != nullptr ? name : u"")),
                   70340);
}

void OnNpcTicketButton(CGUIControl* control, uint32_t controlId) {
  const bool first = controlId == 49333;
  const int32_t ticket = first ? 8999021 : 8999020;
  if (control == nullptr || control->dialog == nullptr) return;
  // The ticket is counted before anything closes, so with none held the click changes nothing and
  // shows no message.
  if (CountItemStacksInPocket(4, ticket).total < 1) return;
  CGUIDialog::ClearFocus();
  control->mouseOver = 0;
  control->dialog->SetVisible(0);
  ShowTextBox(1042041, first ? 70336 : 70337);
}

}  // namespace vaelmoor
