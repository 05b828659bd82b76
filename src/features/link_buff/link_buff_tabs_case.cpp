/*
 * Sends the link tab's events to OnLinkTabClicked and any other id to OnBasicTabClicked, and
 * answers true for both.
 */
#include "features/link_buff/link_buff_tabs_case.h"

#include "features/link_buff/raroda_link_buff_info.h"

namespace vaelmoor {

bool LinkBuffTabsCase::OnGuiEvent(GuiEvent& event) {
  if (event.id == kCharacterRarodaLinkPageTab)
    GetRarodaLinkBuffInfo().OnLinkTabClicked();
  else
    GetRarodaLinkBuffInfo().OnBasicTabClicked();
  return true;
}

}  // namespace vaelmoor
