#pragma once

#include <cstdint>

#include "ui/dialogs/emoticon_list_dialogs.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The emoticon shortcut window's save, close and key-configuration buttons, the shortcut list's
// toggle and help buttons, the system menus' key-configuration button, and the parcel service
// dialog's page tabs, reset, receive and delete buttons. Main thread.
class EmoticonParcelCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kEmoticonSaveButton,
                                      kEmoticonCloseButton,
                                      kEmoticonKeyConfigButton,
                                      kSystemMenuKeySettingButton,
                                      kEmoticonListDefaultButton,
                                      kEmoticonListEditCheck,
                                      kEmoticonListOkButton,
                                      kEmoticonListKeyButton,
                                      kEmoticonListFirstTab,
                                      kEmoticonListFirstTab + 1,
                                      kEmoticonListFirstTab + 2,
                                      kEmoticonListLastTab,
                                      kParcelSendTab,
                                      kParcelReceiveTab,
                                      kParcelResetButton,
                                      kParcelReceiveButton,
                                      kParcelPetTab,
                                      kParcelDeleteButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

// Empties the received parcels' slots and sends the parcel list request (field message 722).
void OnParcelReceiveTab();
// Receives the chosen parcel (field message 721) when its item has room; item 9800006 always.
void OnParcelReceiveButton();
// Refills combo box 15333 with the offered pet names other than the own character's.
void OnParcelPetTab();
// Shows the delete confirmation 33005 focused while a received parcel is chosen.
void OpenParcelConfirmation();
// Empties the send page: slots 15305 and 15331, check box 15306, edit boxes 15307 and 15309
// and static 15308; combo box 15333 goes back to its first entry and no item is chosen.
void OnParcelResetButton();

}  // namespace vaelmoor
