#include "ui/events/message_box_item_replies_case.h"

#include "field/event_windows_port.h"
#include "field/field_server.h"
#include "gamedata/item_data.h"
#include "gui/cash_shop_port.h"
#include "gui/shop_trade_state.h"
#include "net/wire_bytes.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "ui/events/case_helpers.h"
#include "ui/events/message_box_answer.h"
#include "ui/events/number_entry_state.h"
#include "ui/inventory/inventory_actions.h"

namespace vaelmoor {
namespace {

ItemData RecordAt(int32_t pocket, int32_t slot) {
  ItemData record{};
  if (g_pMyInfoState != nullptr) g_pMyInfoState->GetItemRecord(record, pocket, slot);
  return record;
}

// 37028: the whole stack of the dropped item; pockets other than 1, 2 and 5 leave the count to
// the server.
void SellWholeStack() {
  const int32_t pocket = SaleItem.container;
  const int32_t slot = SaleItem.cell;
  const bool counted = pocket == 1 || pocket == 2 || pocket == 5;
  const int16_t count = counted ? RecordAt(pocket, slot).Count : 0;
  auto m = NewFieldMessage<20>(35);
  PutLe32(m.data() + 12, static_cast<uint32_t>(SaleItem.itemId));
  m[16] = SaleItem.container;
  m[17] = SaleItem.cell;
  PutLe16(m.data() + 18, static_cast<uint16_t>(count));
  SaleItem = {0, 0, 0};
  GetFieldServer().SendMsg35(m.data());
  NumberEntryState& entry = GetNumberEntryState();
  if (entry.ShopStepMode != 0) entry.ShopStepSold = 1;
}

bool Pocket4HasRoom() {
  for (int32_t slot = 0; slot < GetPocketSlotCount(4) && slot < 72; ++slot)
    if (RecordAt(4, slot).itemId <= 0) return true;
  return false;
}

}  // namespace

void OnItemUnlockReply(int32_t pocket, int32_t slot) {
  if (RecordAt(4, slot).itemId == 8990116 && !Pocket4HasRoom()) {
    ShowTextBox(1016034);
    return;
  }
  auto m = NewUnnumberedFieldMessage<20>(311);
  PutLe32(m.data() + 12, static_cast<uint32_t>(pocket));
  PutLe32(m.data() + 16, static_cast<uint32_t>(slot));
  GetFieldServer().Send(m.data(), static_cast<int32_t>(m.size()));
}

bool MessageBoxItemRepliesCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 37028:
      HideOwnerDialogResetHover(event.control);
      SellWholeStack();
      break;
    case 37030:
      HideOwnerDialogResetHover(event.control);
      RunMessageBoxAnswer(37030);
      break;
    case 37022:
    case 37023:
      HideOwnerDialogResetHover(event.control);
      GetEventWindowsPort().SetDivinationMode(event.id == 37022 ? 1 : 0);
      break;
    case 37722:
    case 37723:
      if (GetStageState().CurrentTheme == kSpecialMapTheme) {
        GetCashShopPort().SelectCategory(1105);
        GetCashShopPort().SelectSubCategory(1152);
      }
      HideOwnerDialogResetHover(event.control);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace vaelmoor
