#include "ui/inventory/bag_right_click.h"

#include <string>

#include "field/field_msg_layouts.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_records.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "gui/system_message.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"

namespace vaelmoor {
namespace {

bool In(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

bool ChaosServerWar() {
  const int32_t theme = CurrentTheme(), stage = CurrentStage();
  return IsChaosServerWarStage(theme, stage) || IsChaosServerWarLobby(theme, stage);
}

void AskUnlock(int32_t pocket, int32_t cell, int32_t text) {
  InventoryState& inv = Inventory();
  inv.LockedItemTargetPocket = pocket;
  inv.LockedItemTargetCell = cell;
  Question(37525, text);
}

void Locked(int32_t pocket, int32_t cell, const ItemData& r) {
  if (Visible(15000)) {
    Box(1040007);
    return;
  }
  InventoryState& inv = Inventory();
  inv.LockedItemTargetPocket = pocket;
  inv.LockedItemTargetCell = cell;
  const int32_t id = r.itemId;
  if (pocket == 5) {
    bool missing = false;
    if (SlotCellIs(15302, 15331, cell, missing)) return;
  }
  if (r.Restriction == 1) return Question(37525, 1073014);
  if (pocket == 2 && (In(id, 9110000, 9209999) || In(id, 9010000, 9109999)))
    return Question(37525, 1074191);
  if (r.LockCounter > 0) return Box(1075012);
  if (pocket == 1 && Visible(24000)) {
    Box(1074434);
    inv.WarehouseSelRef.Clear();
    return;
  }
  Question(37525, 1073013);
}

void SendCellMessage(uint16_t type, int32_t cell) {
  if (type == 281) {
    FieldMsg281 msg;
    msg.Init();
    msg.SetU8(12, static_cast<uint8_t>(cell));
    SendToField(msg.data(), FieldMsg281::kSize);
  } else {
    FieldMsg644 msg;
    msg.Init();
    msg.SetU8(12, static_cast<uint8_t>(cell));
    SendToField(msg.data(), FieldMsg644::kSize);
  }
}

void Pocket5(int32_t cell, const ItemData& r) {
  const int32_t id = r.itemId;
  if (ChaosServerWar()) return Box(1065207);
  if (!In(id, 7810000, 7909999) && !In(id, 9211000, 9211999)) return;
  RemedySound();
  MyInfoState* state = OwnState();
  const bool petRegistered =
      state != nullptr &&
      static_cast<int32_t>(state->Pockets().pocket5Extra[static_cast<size_t>(cell)][0]) > 0;
  if (In(id, 7850000, 7859999) || (In(id, 9211000, 9211999) && !petRegistered) || id == 7810601) {
    if (!Visible(800000)) Question(18522, 1113086);
    return;
  }
  if (id == 7830031 || id == 7849011 || id == 7830011) return;
  if (state == nullptr || !state->CanUseItem(id)) return;
  if (In(id, 7810511, 7810525)) {
    InventoryState& inv = Inventory();
    if (inv.PetActionCooldown != 0) return Notice(1020090, 255, 0, 0, 1600);
    SendCellMessage(644, cell);
    inv.PetActionCooldown = 400;
    return;
  }
  SendCellMessage(281, cell);
}

}  // namespace

bool BagRightClick(CGUIInvenListBox& list) {
  const uint8_t tab = list.GetSelectedBagTab();
  const int32_t cell = list.pressedCell;
  if (tab >= 5 || cell < 0 || cell >= kPocketSlots || HeldItemRef.itemId > 0) return false;
  const int32_t pocket = tab + 1;
  const ItemData r = BagRecord(pocket, cell);
  const int32_t id = r.itemId;
  const bool processOpen = Visible(800000);
  if (pocket <= 2 && (processOpen || Visible(70385))) return false;
  if (pocket >= 3 && processOpen) return false;

  if (r.Locked != 0) {
    if (pocket == 3 && id == 8849037) {
      AskUnlock(3, cell, 1074411);
      return false;
    }
    Locked(pocket, cell, r);
    return false;
  }
  if (Visible(15000)) {
    Box(1040007);
    return false;
  }
  InventoryState& inv = Inventory();
  switch (pocket) {
    case 1:
      if (GetItemDatabase().FindSection0(id) != nullptr && In(id, 8100001, 8100006)) {
        inv.Question70569Pocket = 1;
        inv.Question70569Cell = cell;
        Question(70569, 1072009);
      }
      return false;
    case 2:
      if (!In(id, 6800000, 6999999)) return false;
      if (ChaosServerWar()) {
        Notice(1065207, 255, 0, 0, 1600);
        return false;
      }
      if (list.dialog != nullptr) list.dialog->gameValues[0] = cell;
      Question(37758, 1034016);
      return false;
    case 4:
      if (id == 8990104 || id == 8990103) {
        inv.QuestionItemCell = static_cast<int16_t>(cell);
        Question(id == 8990104 ? 37799 : 37808, id == 8990104 ? 1073009 : 1074135);
      }
      return false;
    case 5:
      Pocket5(cell, r);
      return false;
    default:
      return false;
  }
}

}  // namespace vaelmoor
