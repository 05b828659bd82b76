/*
 * Draws the rows of the party panel from the shared party list. Draw turns a control id into a
 * row, asks PartyRecordOfRow for the member shown there, and picks the part to draw by the id's
 * last digit. Names and gauges come from the member record. The item cell instead uses the
 * record's pocket and slot to look up an item in the local player's own state.
 */
#include "ui/static/party_panel_cases.h"

#include <string_view>

#include "field/field_state.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gamedata/keyed_tables.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "platform/format.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/party_state.h"
#include "ui/dialogs/party_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "ui/static/static_mouse_cases.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;

void DrawName(const CGUIStatic& control, int32_t row, const PartyMemberRecord& member) {
  const StaticContentState& ui = GetStaticContentState();
  // Only row 0 draws the mark, so it appears once per panel, and it is placed at the dialog's
  // corner rather than at the name. It needs a party whose record 0 belongs to someone else.
  if (row == 0 && GetPartyState().inParty != 0 &&
      GetPartyState().PartyMemberList[0].characterId != MyCharacterId && control.dialog != nullptr)
    if (jSprite* mark = ui.sprites.partyKingOther)
      mark->DrawFrame(0, control.dialog->x, control.dialog->y);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x, p.y, member.Name(), 0x11001, kWhite, 0.66f);
}

void DrawPoints(CGUIStatic& control, int32_t current, int32_t maximum) {
  // At zero points no gauge is drawn at all.
  if (control.sprite == nullptr || current <= 0) return;
  DrawGauge(control, GaugePercent(current, maximum, false));
}

void DrawItemCell(const CGUIStatic& control, int32_t row, const PartyMemberRecord& member) {
  const MyInfoState* s = OwnState();
  // A negative slot means the member has no item assigned.
  if (member.itemSlot < 0 || s == nullptr) return;
  ItemData item{};
  s->GetItemRecord(item, member.itemPocket, member.itemSlot);
  jSprite* icon = item.itemId > 0 ? GetItemIconSprite(item.itemId) : nullptr;
  if (icon == nullptr) return;
  const ScreenPoint p = ControlPoint(control);
  const int16_t count = ItemStackCount(item);
  char16_t text[16] = {};
  // The count is shown from 2 upwards; a single item carries no number.
  if (count > 1) {
    FormatToBufferW(text, 16, u"%d", static_cast<int32_t>(count));
    DrawStaticText(p.x + 1, p.y + 1, text, 0x10001, kWhite, 0.54f);
  }
  // The cell counts as held when the dragged item belongs to pocket 3 and came from the slot
  // assigned here.
  const bool held = HeldItemRef.itemId > 0 && GetItemPocket(HeldItemRef.itemId, -1) == 3 &&
                    HeldItemRef.cell == member.itemSlot;
  if (held)
    icon->DrawFrameEx2(0, p.x + 17, p.y + 17, 1, 1.35f, 0.0f, 0xC8FFFFFF, 0.0f, 0.0f);
  else
    icon->DrawFrameCentered(0, p.x + 17, p.y + 17);
  const StageState& stage = GetStageState();
  const int32_t group = GetItemCooldownGroup(item.itemId);
  // Cool-downs match by group, not by item id, so items of one group show the overlay together.
  // Entries run from 1 to 10; index 0 is not read.
  if (jSprite* overlay = GetStaticContentState().sprites.cooltime)
    for (size_t k = 1; k <= 10; ++k)
      if (stage.ItemCooldownStart[k] > 0 && stage.ItemCooldownGroup[k] == group)
        overlay->DrawFrameEx(stage.ItemCooldownFrame[k], p.x, p.y, 1, 1.0f, 0.0f, 0xC8323232, 0.0f,
                             0.0f);
  // This reuses the count's buffer, so the count has to be drawn before this point. Rows count
  // from 0 and are shown from 1.
  FormatToBufferW(text, 16, u"%d", row + 1);
  DrawStaticText(p.x + 25, p.y + 22, text, 0x10011, 0xFF64FF64, 0.54f);
}

}  // namespace

void PartyPanelCases::Draw(CGUIStatic& control) {
  // Integer division drops the part's offset within the row, so all controls of a row give the
  // same number.
  const int32_t row =
      (static_cast<int32_t>(control.id) - kPartyMemberRowBackground) / kPartyMemberRowStep;
  const int32_t m = PartyRecordOfRow(row);
  if (m < 0) return;
  PartyMemberRecord& member = GetPartyState().PartyMemberList[static_cast<size_t>(m)];
  // The choice by last digit holds only while the row step is a multiple of ten.
  switch (control.id % 10) {
    case 1:
      if (control.sprite != nullptr) {
        const ScreenPoint p = ControlPoint(control);
        control.sprite->DrawFrame(0, p.x, p.y);
      }
      break;
    case 2:
      DrawName(control, row, member);
      break;
    case 3:
      DrawPoints(control, member.hp, member.maxHp);
      break;
    case 4:
      DrawPoints(control, member.sp, member.maxSp);
      break;
    default:
      DrawItemCell(control, row, member);
      break;
  }
}

void PartyPanelCases::Register(StaticCaseTable& table) {
  for (uint32_t row = 0; row < 5; ++row)
    table.RegisterDraws(kPartyMemberRowBackground + kPartyMemberRowStep * row,
                        kPartyMemberRowItemCell + kPartyMemberRowStep * row, *this);
}

}  // namespace vaelmoor
