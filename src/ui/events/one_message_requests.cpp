/*
 * Builds and sends the single field message that each confirmed question stands for. The inputs
 * come from state kept while the question was open: the store match, the right-clicked pocket, or
 * the cell or record the caller passes in. The two reset replies first search pocket 3 for a
 * fitting item through ResetItemClass, and send nothing if there is none.
 */
#include "ui/events/one_message_requests.h"

#include <cstdint>

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/shop_state.h"
#include "net/wire_bytes.h"
#include "stage/item_use_sends.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "ui/events/case_helpers.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"

namespace vaelmoor {
namespace {

// The class and subclass of a pocket-3 item's section-6 record; false without one.
bool ResetItemClass(int32_t slot, int32_t& itemClass, int32_t& subClass) {
  if (g_pMyInfoState == nullptr) return false;
  ItemData record{};
  g_pMyInfoState->GetItemRecord(record, 3, slot);
  const ItemRecord<6>* item = GetItemDatabase().FindSection6(record.itemId);
  if (item == nullptr) return false;
  itemClass = static_cast<int32_t>(ReadItemField(6, item->bytes, 4, true));
  subClass = static_cast<int32_t>(ReadItemField(6, item->bytes, 5, true));
  return true;
}

}  // namespace

void OnRequest965Confirm() {
  // The two kept 16-bit values go sign-extended.
  const FieldMsg965 m = BuildFieldMsg965(
      static_cast<int16_t>(StoreItemMatch.key),
      static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(StoreItemMatch.payKind))), 1);
  GetFieldServer().SendMsg965(m.data());
  ShopBuyArmed = 0;
}

void OnItemUseConfirm(int32_t keptCell) {
  SendItemUseRequest(Inventory().RightClickPocket, keptCell);
}

void OnItemUseConfirmDirect(int32_t keptCell) {
  // The cell is narrowed to 8 bits below, so -1 would go out as cell 255.
  if (keptCell == -1) return;
  const FieldMsg111 m = BuildFieldMsg111(static_cast<uint8_t>(Inventory().RightClickPocket),
                                         static_cast<uint8_t>(keptCell));
  GetFieldServer().SendPacket(m.data(), FieldMsg111::kSize);
}

void OnStatResetConfirm(uint32_t controlId) {
  // Ids 37037 to 37040 become stats 0 to 3; any other id gives a value outside that range and is
  // dropped.
  const int32_t stat = static_cast<int32_t>(controlId) - 37037;
  if (stat < 0 || stat > 3) return;
  int32_t chosen = -1;
  for (int32_t slot = 0; slot < GetPocketSlotCount(3); ++slot) {
    int32_t itemClass = 0, subClass = 0;
    if (!ResetItemClass(slot, itemClass, subClass) || itemClass != 18) continue;
    // An exact match always replaces the choice, while a subclass 5 item is taken just when
    // nothing is chosen yet. For stat 1, with subclass 5 in slot 2, subclass 2 in slot 4 and
    // subclass 5 in slot 6, the choice goes from 2 to 4 and stays there.
    if (subClass == stat + 1 || (subClass == 5 && chosen < 0)) chosen = slot;
  }
  if (chosen < 0) return;
  auto m = NewFieldMessage<FieldMsg248>();
  m.SetSlot(static_cast<uint16_t>(chosen)).SetStatIndex(static_cast<uint16_t>(stat));
  GetFieldServer().SendPacket(m.data(), FieldMsg248::kSize);
}

void OnSkillResetConfirm(uint32_t controlId, int32_t record) {
  if (controlId < 37052 || controlId > 37054) return;
  // 37052 looks for subclass 1; 37053 and 37054 share subclass 2 and are told apart by the reply
  // button, sent as 2 and 3.
  const int32_t wanted = controlId == 37052 ? 1 : 2;
  int32_t last = -1;
  for (int32_t slot = 0; slot < GetPocketSlotCount(3); ++slot) {
    int32_t itemClass = 0, subClass = 0;
    if (ResetItemClass(slot, itemClass, subClass) && itemClass == 19 && subClass == wanted)
      last = slot;
  }
  if (last < 0) return;
  auto m = NewFieldMessage<FieldMsg249>();
  m.SetSlot(static_cast<uint16_t>(last)).SetRecordIndex(static_cast<uint16_t>(record));
  m.SetReplyButton(static_cast<uint16_t>(controlId - 37051));
  GetFieldServer().SendPacket(m.data(), FieldMsg249::kSize);
}

}  // namespace vaelmoor
