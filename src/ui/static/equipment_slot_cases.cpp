/*
 * Draws the contents of the equipment slots, for the own character or for a player being viewed.
 * Draw finds the control's row in kMembers, and that row drives the rest: which slot to read,
 * which mark rules apply and whether sockets are drawn. DrawViewed reads the viewed player's
 * record, DrawOwn the own equipment, and both paint the icon first and lay marks over it. Nothing
 * is kept between draws; the held item, tooltip target and party come from shared state.
 */
#include "ui/static/equipment_slot_cases.h"

#include <initializer_list>

#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gamedata/shared_lookups.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/tooltip_state.h"
#include "objects/effect_object.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_frame.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/party_state.h"
#include "ui/dialogs/hud_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

// Conditions for the small mark on an icon. kEnd is no condition but the end of a list: DrawMark
// has no length to go by, so every list must close with it.
enum Rule : uint8_t { kM1, kM2, kK34, kK5, kK6, kK7, kU1, kU2, kUN, kEnd };

// The order is the priority, as only one mark is drawn. An item with mark state 2 and CheckItemUse
// 2 gets frame 28 here, because kU2 stands before kM2; with mark state 1 it gets frame 26.
constexpr Rule kOwnStandard[] = {kM1, kK34, kK5, kK6, kK7, kU2, kM2, kU1, kEnd};
// The view lists have no kM1 or kM2, since DrawViewed passes mark state 0.
constexpr Rule kViewStandard[] = {kU1, kK34, kK5, kK6, kK7, kU2, kEnd};
constexpr Rule kView6[] = {kU1, kK34, kK5, kK6, kU2, kK7, kEnd};
constexpr Rule kView9[] = {kU1, kK34, kK5, kU2, kK6, kK7, kEnd};
// Slot 10 puts kU2 before the class rules: an item meeting both kU2 and kK34 shows frame 28 here,
// but frame 15 under kOwnStandard.
constexpr Rule kOwn10[] = {kM1, kU2, kK34, kK5, kK6, kK7, kM2, kU1, kEnd};
constexpr Rule kViewUn[] = {kUN, kK34, kK5, kK6, kK7, kEnd};
constexpr Rule kOwn17[] = {kM1, kK34, kK5, kK6, kK7, kUN, kEnd};
constexpr Rule kOwn18[] = {kM1, kK34, kK5, kK6, kK7, kM2, kU1, kEnd};
constexpr Rule kNone[] = {kEnd};
constexpr Rule kOwn19[] = {kK34, kK5, kK6, kK7, kU2, kM2, kU1, kEnd};

// One row per control. The two rule pointers refer to the constant lists above.
struct Member {
  uint32_t control;
  int32_t slot;
  int32_t socketColumn;  // -1: no socket steps
  const Rule* viewMarks;
  const Rule* ownMarks;
};

// The socket column cannot be derived from the slot: slot 2 uses column 3 and slot 3 uses column
// 2. Slots 7, 8 and 23 have no row.
constexpr Member kMembers[] = {{kInventorySlot0Cell, 0, 0, kViewStandard, kOwnStandard},
                               {kInventorySlot1Cell, 1, 1, kViewStandard, kOwnStandard},
                               {kInventorySlot2Cell, 2, 3, kViewStandard, kOwnStandard},
                               {kInventorySlot3Cell, 3, 2, kViewStandard, kOwnStandard},
                               {kInventorySlot4Cell, 4, 7, kViewStandard, kOwnStandard},
                               {kInventorySlot5Cell, 5, -1, kViewStandard, kOwnStandard},
                               {kInventorySlot6Cell, 6, 6, kView6, kOwnStandard},
                               {kInventorySlot9Cell, 9, 8, kView9, kOwnStandard},
                               {kInventorySlot10Cell, 10, -1, kViewStandard, kOwn10},
                               {kInventorySlot11Cell, 11, 5, kViewStandard, kOwnStandard},
                               {kInventorySlot12Cell, 12, 9, kViewStandard, kOwnStandard},
                               {kInventorySlot13Cell, 13, 4, kViewStandard, kOwnStandard},
                               {kInventorySlot14Cell, 14, 10, kViewStandard, kOwnStandard},
                               {kInventorySlot15Cell, 15, -1, kViewStandard, kOwnStandard},
                               {kInventorySlot16Cell, 16, -1, kViewStandard, kOwnStandard},
                               {kInventorySlot17Cell, 17, -1, kViewUn, kOwn17},
                               {kInventorySlot18Cell, 18, -1, kViewUn, kOwn18},
                               {kInventorySlot19Cell, 19, -1, kNone, kOwn19},
                               {kInventorySlot20Cell, 20, -1, kViewStandard, kOwnStandard},
                               {kInventorySlot21Cell, 21, 11, kViewStandard, kOwnStandard},
                               {kInventorySlot22Cell, 22, -1, kViewStandard, kOwnStandard},
                               {kInventorySlot24Cell, 24, -1, kViewUn, kOwn17}};

// Null for a control without a row; Draw then paints nothing.
const Member* MemberOf(uint32_t control) {
  for (const Member& m : kMembers)
    if (m.control == control) return &m;
  return nullptr;
}

// kUN accepts any nonzero CheckItemUse result, while kU1 and kU2 each want one value. markState
// matters only to kM1 and kM2.
bool Holds(Rule rule, int32_t id, uint16_t markState) {
  const ItemDatabase& db = GetItemDatabase();
  switch (rule) {
    case kM1:
      return markState == 1;
    case kM2:
      return markState == 2;
    case kK34:
      return db.CheckItemUse2(id) && db.GetItemClassCode(id) == 3;
    case kK5:
      return db.CheckItemUse2(id) && db.GetItemClassCode(id) == 5;
    case kK6:
      return db.IsItemKind6(id);
    case kK7:
      return db.IsItemKind7(id);
    case kU1:
      return db.CheckItemUse(id) == 1;
    case kU2:
      return db.CheckItemUse(id) == 2;
    case kUN:
      return db.CheckItemUse(id) != 0;
    default:
      return false;
  }
}

int32_t MarkFrame(Rule rule) {
  switch (rule) {
    case kM1:
      return 26;
    case kM2:
      return 29;
    case kK34:
      return 15;
    case kK5:
      return 30;
    case kK6:
      return 32;
    case kK7:
      return 33;
    case kU2:
      return 28;
    // kU1 and kUN share frame 14, so an item with CheckItemUse 2 shows frame 14 under kViewUn but
    // frame 28 under kViewStandard.
    default:
      return 14;
  }
}

// The first rule of the list that holds draws its mark at P + (23, 23).
void DrawMark(const Rule* rules, int32_t id, uint16_t markState, ScreenPoint p) {
  jSprite* icons = GetStaticContentState().sprites.miniIcon;
  if (icons == nullptr) return;
  for (const Rule* r = rules; *r != kEnd; ++r) {
    if (!Holds(*r, id, markState)) continue;
    icons->DrawFrame(MarkFrame(*r), p.x + 23, p.y + 23);
    return;
  }
}

// This takes the same place as the rule's mark, so it has to be drawn after DrawMark to lie on
// top.
void DrawLookMark(ScreenPoint p) {
  SpriteSlot(889).DrawFrame(0, p.x + 23, p.y + 23);
}

// An empty slot or an item without an icon ends the draw before any mark.
void DrawViewed(const Member& m, ScreenPoint p) {
  const ViewedPlayerRecord& r = GetStaticContentState().ViewedPlayerInfo;
  const size_t s = static_cast<size_t>(m.slot);
  const int32_t id = r.EquipmentItemId(s);
  jSprite* icon = id > 0 ? GetItemIconSprite(id) : nullptr;
  if (icon == nullptr) return;
  const uint32_t colour = r.EquipmentGreyTint(s) > 0 ? 0xFF969696u : 0xFFFFFFFFu;
  icon->DrawFrameEx2(0, p.x + 18, p.y + 18, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
  DrawMark(m.viewMarks, id, 0, p);
  if ((m.slot == 0 || m.slot == 1 || m.slot == 21) && r.EquipmentLookChange(s) > 0) DrawLookMark(p);
}

// The socket hint for a held stone that fits the column, and the hovered slot's stone. The
// special slots' equip effect (the stage's held effect, which the stage steps and removes) is
// drawn by every socket member first.
void DrawSocketSteps(const Member& m, const ItemData& item, ScreenPoint p) {
  if (g_pMyStage != nullptr && g_pMyStage->Frame().HeldEffect != nullptr)
    g_pMyStage->Frame().HeldEffect->Draw(DialogCameraPoint(), -1);
  // The group picks the frame of the socketed stone's picture. It is used only where socketed is
  // above 0, so an empty socket draws no stone.
  const int32_t socketed = ItemSocketedId(item);
  const int32_t group = ClassifyItemIdRange(static_cast<uint32_t>(socketed));
  const ItemDragRef& held = HeldItemRef;
  // The held item must have an id from 1200001 to 1299998 and come from containers 1 to 5, which
  // leaves out container 0, the equipment itself. The hint frame goes down first and the present
  // stone over it.
  if (held.itemId >= 1200001 && held.itemId <= 1299998 && held.container >= 1 &&
      held.container <= 5 &&
      GetSocketFitFlag(static_cast<uint32_t>(held.itemId), m.socketColumn) != 0) {
    SpriteSlot(675).DrawFrameCentered(0, p.x + 18, p.y + 18);
    if (socketed > 0) SpriteSlot(676).DrawFrameCentered(group, p.x + 18, p.y + 18);
  }
  if (ItemTooltipTarget.index.first == 0 && ItemTooltipTarget.index.second == m.slot &&
      ItemTooltipTarget.controlId == kInventoryDialogId && socketed > 0)
    SpriteSlot(676).DrawFrameCentered(group, p.x + 18, p.y + 18);
}

// Slot 5 on the character HUD: the party crown, the full-charge glow and the own state's item
// effect particles.
void DrawHudExtras(const CGUIStatic& control, MyInfoState& s, const ItemData& item, ScreenPoint p) {
  const StaticContentState& ui = GetStaticContentState();
  if (GetPartyState().PartyMemberList[0].characterId == MyCharacterId &&
      GetPartyState().inParty != 0 && ui.sprites.partyCrown != nullptr)
    ui.sprites.partyCrown->DrawFrame(0, control.dialog->x, control.dialog->y);
  if (ChargePercent(item) >= 100)
    FillRect(p.x, p.y, 34, 34, static_cast<uint32_t>(FullChargePulseAlpha(s)) << 24 | 0xFA32FAu);
  s.DrawParticleLayer12(0, 0, 0, 1);
}

void DrawOwn(const CGUIStatic& control, const Member& m, MyInfoState& s, ScreenPoint p) {
  const ItemData& item = s.Pockets().equipment[static_cast<size_t>(m.slot)];
  const int32_t id = item.itemId;
  if (id <= 0) return;
  // The substitute changes only the picture of slot 10. The mark rules still use the real item id,
  // and an empty slot 10 draws nothing even with a substitute set.
  const int32_t substitute = GetStaticContentState().Slot10IconId;
  jSprite* icon = GetItemIconSprite(m.slot == 10 && substitute > 0 ? substitute : id);
  if (icon == nullptr) return;
  const ItemDragRef& held = HeldItemRef;
  // The item being held from this slot is drawn 1.35 times as large with alpha 200, and this
  // branch skips the grey tint.
  if (held.itemId > 0 && held.container == 0 && held.cell == m.slot) {
    icon->DrawFrameEx2(0, p.x + 18, p.y + 18, 1, 1.35f, 0.0f, 0xC8FFFFFFu, 0.0f, 0.0f);
  } else if (m.slot == 16) {
    icon->DrawFrameCentered(0, p.x + 18, p.y + 18);
  } else {
    const uint32_t colour = ItemGreyedValue(item) > 0 ? 0xFF969696u : 0xFFFFFFFFu;
    icon->DrawFrameEx2(0, p.x + 18, p.y + 18, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
  }
  DrawMark(m.ownMarks, id, ItemMarkState(item), p);
  if (m.slot == 5 && control.dialog != nullptr && control.dialog->id == kCharacterInfoDialogId)
    DrawHudExtras(control, s, item, p);
  // Slots 1 and 21 get the look mark before the socket pictures, slot 0 after them, so the overlap
  // differs between them.
  if ((m.slot == 1 || m.slot == 21) && ItemLookChange(item) > 0) DrawLookMark(p);
  if (m.socketColumn >= 0) DrawSocketSteps(m, item, p);
  if (m.slot == 0 && ItemLookChange(item) > 0) DrawLookMark(p);
}

}  // namespace

void EquipmentSlotCases::Draw(CGUIStatic& control) {
  const Member* m = MemberOf(control.id);
  if (m == nullptr) return;
  const ScreenPoint p = ControlPoint(control);
  // The viewed player takes precedence. Without own state the slot stays unpainted.
  if (ViewingOtherPlayer != 0) {
    DrawViewed(*m, p);
  } else if (MyInfoState* s = OwnState()) {
    DrawOwn(control, *m, *s, p);
  }
}

void EquipmentSlotCases::Register(StaticCaseTable& table) {
  // Slot 16 (11025) belongs to the side panels' case, which draws the slot and then its panel.
  for (const Member& m : kMembers)
    if (m.control != kInventorySlot16Cell) table.draws.Register(m.control, *this);
}

}  // namespace vaelmoor
