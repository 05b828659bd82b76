// The party shortcuts: keypad 1..5 use the item set for the n-th other member of the party
// list on that member (message 163), each item group once per cool-down.

#include <cstdint>

#include "device/input_layer.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/item_data.h"
#include "gamedata/keyed_tables.h"
#include "gui/gui_manager.h"
#include "gui/party_window_ids.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/party_state.h"

namespace vaelmoor {
namespace {

constexpr int32_t kFirstShortcutAction = 51;
constexpr int32_t kShortcutCount = 5;

// The n-th row that is not the own character's; null past the list's end.
const PartyRow* OtherMember(int32_t n) {
  for (const PartyRow& row : GetPartyState().PartyRows) {
    if (row.CharacterId == MyCharacterId) continue;
    if (n-- == 0) return &row;
  }
  return nullptr;
}

// The party item use (163): the member's character id, the item's pocket and index.
void SendPartyItemUse(const PartyRow& row) {
  const FieldMsg163 m = BuildFieldMsg163(row.CharacterId, row.ItemPocket, row.ShortcutSlot);
  GetFieldServer().SendPacket(m.data(), FieldMsg163::kSize);
}

}  // namespace

bool ProcessPartyShortcutKeys(MyStage& stage, bool& endPass) {
  endPass = false;
  if (!IsDialogVisible(kPartyMemberDialogId)) return false;
  cInputLayer& in = *cInputLayer::Instance();
  int32_t n = 0;
  while (n < kShortcutCount && !in.IsActionTriggered(kFirstShortcutAction + n)) ++n;
  if (n == kShortcutCount) return false;
  const PartyRow* row = OtherMember(n);
  if (row == nullptr || g_pMyInfoState == nullptr) return true;
  const ItemData* item = g_pMyInfoState->ItemAt(row->ItemPocket, row->ShortcutSlot);
  if (item == nullptr || item->itemId < 8800001 || item->itemId > 8840101) return true;
  const int32_t group = GetItemCooldownGroup(item->itemId);
  if (group <= 0) return true;
  if (ItemCooldownRunning(group)) {
    endPass = true;
    return true;
  }
  StartItemCooldown(item->itemId);
  if (GetPartyState().PartyActive() > 0 && row->UseCount > 0) SendPartyItemUse(*row);
  return true;
}

}  // namespace vaelmoor
