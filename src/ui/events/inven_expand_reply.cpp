#include "ui/events/inven_expand_reply.h"

#include <cstdint>

#include "field/field_server.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {

void OnInvenExpandReply() {
  const CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  const auto* list =
      static_cast<const CGUIInvenListBox*>(inventory.GetControl(11007, kGuiInvenListBox));
  auto m = NewUnnumberedFieldMessage<16>(1850);
  m[12] = list != nullptr ? list->GetSelectedBagTab() : uint8_t{0xFF};
  const int32_t choice = g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().expansionChoice : -1;
  m[13] = static_cast<uint8_t>(choice);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  if (CGUIDialog* expansion = FindDialog(75021)) expansion->SetVisible(0);
}

}  // namespace vaelmoor
