/*
 * Answers mouse messages on static controls mostly by changing shared state: the hovered item, the
 * party's item assignments, the clicked quest link and the route guide. Register enters the object
 * in the case table under each control id and kind of message, and OnMouse sorts what arrives by
 * id and message into the helpers. The messages are 0x200 for a move, 0x201 and 0x202 for left
 * button down and up, and 0x204 for right button down. OnMouse returns false on every path, while
 * ScrollListByWheel stands apart and returns true once it has recognised the dialog.
 */
#include "ui/static/static_mouse_cases.h"

#include <initializer_list>

#include "core/app_globals.h"
#include "field/field_state.h"
#include "field/keeper_game_port.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_box_base.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/quest_window_ids.h"
#include "gui/qwkeeper_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/tooltip_state.h"
#include "platform/system_info.h"
#include "stage/my_stage.h"
#include "stage/my_stage_routes_data.h"
#include "state/party_state.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/party_dialogs.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/static/inventory_avatar_cases.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "ui/ui_state.h"

namespace vaelmoor {

namespace {

// Ties one equipment slot to its cell in the inventory and its cell in the user-info window. Any
// code that walks the table has to skip an inspect id of 0, which is no control.
struct SlotOfControl {
  uint32_t inventory;
  uint32_t inspect;  // 0: none
  int32_t slot;
};

// Slots 7, 8 and 23 have no row, so the slot number must come from the field and not from the
// row's index. Both EquipmentSlotOfControl and Register walk this table, so a new row gets its
// lookup and its hover registration together.
constexpr SlotOfControl kSlots[] = {{kInventorySlot0Cell, kUserInfoSlot0Equipment, 0},
                                    {kInventorySlot1Cell, kUserInfoSlot1Equipment, 1},
                                    {kInventorySlot2Cell, kUserInfoSlot2Equipment, 2},
                                    {kInventorySlot3Cell, kUserInfoSlot3Equipment, 3},
                                    {kInventorySlot4Cell, kUserInfoSlot4Equipment, 4},
                                    {kInventorySlot5Cell, kUserInfoSlot5Equipment, 5},
                                    {kInventorySlot6Cell, kUserInfoSlot6Equipment, 6},
                                    {kInventorySlot9Cell, kUserInfoSlot9Equipment, 9},
                                    {kInventorySlot10Cell, kUserInfoSlot10Equipment, 10},
                                    {kInventorySlot11Cell, kUserInfoSlot11Equipment, 11},
                                    {kInventorySlot12Cell, kUserInfoSlot12Equipment, 12},
                                    {kInventorySlot13Cell, kUserInfoSlot13Equipment, 13},
                                    {kInventorySlot14Cell, kUserInfoSlot14Equipment, 14},
                                    {kInventorySlot15Cell, kUserInfoSlot15Equipment, 15},
                                    {kInventorySlot16Cell, kUserInfoSlot16Equipment, 16},
                                    {kInventorySlot17Cell, 0, 17},
                                    {kInventorySlot18Cell, 0, 18},
                                    {kInventorySlot19Cell, kUserInfoSlot19Equipment, 19},
                                    {kInventorySlot20Cell, kUserInfoSlot20Equipment, 20},
                                    {kInventorySlot21Cell, kUserInfoSlot21Equipment, 21},
                                    {kInventorySlot22Cell, kUserInfoSlot22Equipment, 22},
                                    {kInventorySlot24Cell, 0, 24}};

// A page button is enabled while the convenience page shows an active entry in its place.
bool PageEnabled(uint32_t id) {
  // An id below the first entry wraps to a huge unsigned value, so the single test k < 4 rejects
  // ids on both sides of the range.
  const size_t k = id - kInventoryConvenienceFirstEntry;
  return k < 4 && GetUiState().ConvenientFunctionEnabled[k] != 0;
}

// The item tooltip reads the hovered cell from HoverItemPos, the grids' hover; without it the
// tooltip kept naming the last grid cell the mouse crossed.
void SetHoveredSlot(int32_t pocket, int32_t slot, int32_t value) {
  // Two records are kept in step here, the tooltip's target and HoverItemPos. The third value
  // depends on the pocket: OnMouse passes the dialog id for equipment slots (pocket 0) and an item
  // id for pockets 13 and 15.
  ItemTooltipTarget.index.first = pocket;
  ItemTooltipTarget.index.second = slot;
  ItemTooltipTarget.controlId = value;
  HoverItemPos = ItemPos{static_cast<int16_t>(pocket), static_cast<int16_t>(slot), value};
}

// Both tests must hold: the item belongs to pocket 3 and its id lies in the range, ends included.
bool IsPartyItem(int32_t id) {
  return GetItemPocket(id, -1) == 3 && id >= 8800001 && id <= 8840101;
}

// Sets the look of a page button: 3 while pressed, 1 after release, 2 under the mouse and 0 when
// the page is not enabled. A press on a page that is not enabled leaves the state as it was.
bool PageButton(CGUIStatic& control, const StaticMouse& mouse) {
  const bool enabled = PageEnabled(control.id);
  switch (mouse.message) {
    case 0x201:
      if (enabled) control.mouseState = 3;
      return false;
    case 0x202:
      control.mouseState = enabled ? 1 : 0;
      // The event goes out on release, not on press, and does not depend on the page being
      // enabled.
      if (CGUIDialog* inventory = FindDialog(kInventoryDialogId))
        inventory->SendEvent(0x0101, 1, &control);
      return false;
    default:
      // Register enters these ids for left down, left up and move only, so this branch is the
      // move.
      control.mouseState = enabled ? 2 : 0;
      return false;
  }
}

// The party panel's item cell of its row: assign the held item, or take it back.
bool PartyItemCell(CGUIStatic& control, const StaticMouse& mouse) {
  const int32_t row =
      (static_cast<int32_t>(control.id) - kPartyMemberRowItemCell) / kPartyMemberRowStep;
  // A right click empties the cell by setting itemSlot to -1; itemPocket keeps its old value, so
  // it is itemSlot that tells whether anything is assigned.
  if (mouse.message == 0x204) {
    const int32_t m = PartyRecordOfRow(row);
    if (m >= 0) GetPartyState().PartyMemberList[static_cast<size_t>(m)].itemSlot = -1;
    return false;
  }
  if (HeldItemRef.itemId <= 0) return false;
  // An item of another kind is let go without touching the party record.
  if (!IsPartyItem(HeldItemRef.itemId)) {
    HeldItemRef.Clear();
    return false;
  }
  const int32_t m = PartyRecordOfRow(row);
  // A row that shows nobody takes nothing, and the item stays held.
  if (m < 0) return false;
  PartyMemberRecord& record = GetPartyState().PartyMemberList[static_cast<size_t>(m)];
  // The record keeps the place of the item, its pocket and cell, and not its id. Clearing the held
  // reference afterwards ends the drag, so it must come after both values are read.
  record.itemPocket = HeldItemRef.container;
  record.itemSlot = HeldItemRef.cell;
  HeldItemRef.Clear();
  return false;
}

// The party member menu at the mouse for the row counted from 1; the leader's menu has its first
// two buttons enabled.
void OpenPartyMemberMenu(const CGUIStatic& control, const StaticMouse& mouse) {
  StaticContentState& ui = GetStaticContentState();
  // A negative id in record 0 means there is no party, and then no menu opens.
  if (GetPartyState().PartyMemberList[0].characterId < 0) return;
  CGUIDialog* menu = FindDialog(kPartyMenuDialogId);
  // A second right click while the menu shows puts it away.
  if (menu != nullptr && menu->visible != 0) {
    ui.PartyMenuRow = -1;
    HidePartyRecruitControls();
    return;
  }
  // The base here is the dialog's id, so the row counts from 1, while PartyItemCell counts its
  // rows from 0. The row is stored even when the menu dialog is missing.
  ui.PartyMenuRow = (static_cast<int32_t>(control.id) - kPartyMemberDialogId) / kPartyMemberRowStep;
  if (menu == nullptr) return;
  menu->SetLocation(mouse.x, mouse.y);
  CGUIButton* first = menu->GetButton(kPartyLeaderEntrustButton);
  CGUIButton* second = menu->GetButton(kPartyKickOutButton);
  CGUIButton* third = menu->GetButton(kPartyLeaveButton);
  // The buttons are stacked by the height of their first frame, with 4 more pixels before the
  // third. With frames 20 high they stand at y 4, 24 and 48. A missing button counts as 0 high, so
  // the ones below it move up.
  const int32_t a = first != nullptr ? FrameHeight(first->sprite, 0) : 0;
  const int32_t b = second != nullptr ? FrameHeight(second->sprite, 0) : 0;
  if (first != nullptr) first->SetLocation(2, 4);
  if (second != nullptr) second->SetLocation(2, 4 + a);
  if (third != nullptr) third->SetLocation(2, 4 + a + b + 4);
  // Record 0 is taken as the leader. When that is somebody else, the first two buttons get frame 4
  // and lose their focus; the third is left alone because every member may use it.
  if (GetPartyState().PartyMemberList[0].characterId != MyCharacterId) {
    for (CGUIButton* leader_only : {first, second}) {
      if (leader_only == nullptr) continue;
      leader_only->frameIndex = 4;
      leader_only->focus = 0;
    }
  }
  for (CGUIButton* button : {first, second, third})
    if (button != nullptr) button->visible = 1;
  if (CGUIStatic* title = menu->GetStatic(kPartyMenuPicture)) title->visible = 1;
  menu->focus = 1;
  // The menu is shown last, once its place, buttons and title are set.
  menu->SetVisible(1);
}

// The 2P window's soul counter of the own side (A while the own character plays side A), while
// a keeper game runs.
bool OwnKeeperSoulCounter(uint32_t id) {
  // Other ids leave before the game port is touched, and SideFlag is asked only while a game
  // exists.
  if (id != kKeeperSoulCounterA && id != kKeeperSoulCounterB) return false;
  KeeperGamePort& game = GetKeeperGamePort();
  if (!game.Exists()) return false;
  // With SideFlag true, counter A matches and B does not; with SideFlag false, counter A fails and
  // B matches, since both sides of the comparison are then false.
  return (id == kKeeperSoulCounterA) == game.SideFlag();
}

}  // namespace

// Inventory and user-info cells of one slot give the same number, so a caller who must tell them
// apart needs the dialog as well. Slot 0 is valid, so test the result with >= 0.
int32_t EquipmentSlotOfControl(uint32_t controlId) {
  for (const SlotOfControl& s : kSlots)
    if (s.inventory == controlId || (s.inspect != 0 && s.inspect == controlId)) return s.slot;
  return -1;
}

// Example with the own character in record 2: row 1 gives record 1, row 2 lands on the own record
// and gives 3, and row 3 passes the own record in the loop and gives 4.
int32_t PartyRecordOfRow(int32_t row) {
  const auto& list = GetPartyState().PartyMemberList;
  const int32_t own = MyCharacterId;
  if (row < 0) return -1;
  // The rows count the other members in list order: each own record before the row's place
  // moves it one further. The walk never leaves the six records.
  int32_t m = row;
  for (int32_t i = 0; i < m && i < static_cast<int32_t>(list.size()); ++i)
    if (list[static_cast<size_t>(i)].characterId == own) ++m;
  // The loop looks only at records before m, so an own record exactly at m needs this extra step.
  // With the own character in record 0, row 0 would otherwise show the player.
  if (m < static_cast<int32_t>(list.size()) && list[static_cast<size_t>(m)].characterId == own) ++m;
  // The range test has to come first because it guards the index. A negative character id marks an
  // empty record.
  if (m > 5 || list[static_cast<size_t>(m)].characterId < 0) return -1;
  return m;
}

bool ScrollListByWheel(CGUIStatic& control, const StaticMouse& mouse) {
  CGUIDialog* d = control.dialog;
  if (d == nullptr) return false;
  uint32_t list_id = 0;
  if (d->id == kInventoryDialogId || d->id == kAuctionSellDialogId)
    list_id = kInventoryGrid;
  else if (d->id == kSelectBoxDialogId)
    list_id = kSelectBoxGrid;
  else
    return false;
  // The high word of wParam is the signed wheel distance, 120 to a notch; the cast to int16_t
  // restores the sign. 0xFF88 is -120, so one notch towards the user, which at 3 lines a notch
  // gives a delta of +3. A distance under 120 divides to 0 and scrolls nothing.
  const int32_t notches = static_cast<int16_t>((mouse.wParam >> 16) & 0xFFFF) / 120;
  const int32_t delta = -(notches * static_cast<int32_t>(GetWheelScrollLines()));
  CGUIControl* list = d->GetControlById(list_id);
  // The scroll bar is reached through the concrete list type, so each kind of list needs its own
  // cast. If the dialog lacks the control, every cast of the null pointer gives null and nothing
  // scrolls, yet the function still returns true.
  if (auto* inventory = dynamic_cast<CGUIInvenListBox*>(list))
    inventory->scrollBar.Scroll(delta);
  else if (auto* box = dynamic_cast<CGUIListBox*>(list))
    box->scrollBar.Scroll(delta);
  else if (auto* base = dynamic_cast<CGUIListBoxBase*>(list))
    base->scrollBar.Scroll(delta);
  return true;
}

namespace {

// Whether the dialog has the three tabs and one of the checked ones is checked.
bool QuestTabsChecked(const CGUIDialog* dialog, std::initializer_list<uint32_t> tabs,
                      std::initializer_list<uint32_t> checked) {
  if (dialog == nullptr) return false;
  // Every tab is tested for null here, which lets the next loop use its buttons without a test.
  // That holds only while the checked ids are among the tabs.
  for (uint32_t tab : tabs)
    if (dialog->GetRadioButton(tab) == nullptr) return false;
  for (uint32_t tab : checked)
    if (dialog->GetRadioButton(tab)->checked != 0) return true;
  return false;
}

// 15341: the first link word of the journal's text under the mouse (edges included) is marked
// clicked and the stage's route guide leads to it.
bool StartLinkRouteGuide(const CGUIStatic& control) {
  // The link works on the list and under-way tabs only, and not while the text is empty.
  if (!QuestTabsChecked(FindDialog(kQuestJournalDialogId),
                        {kQuestJournalUnderWayTab, kQuestJournalCompletedTab, kQuestJournalListTab},
                        {kQuestJournalListTab, kQuestJournalUnderWayTab}) ||
      control.text[0] == 0)
    return false;
  // The position is read once, so all words are tested against the same point even if the mouse
  // moves meanwhile.
  const int32_t mx = MouseX.load(), my = MouseY.load();
  for (QuestLinkSpan& word : QuestTrees.linkSpans) {
    const Rect& r = word.rect;
    if (mx < r.left || mx > r.right || my < r.top || my > r.bottom) continue;
    // The loop variable is a reference, so the mark stays in QuestTrees. It is set even without a
    // stage; only the route needs one.
    word.flag = 1;
    if (g_pMyStage != nullptr) RouteToKeyword(*g_pMyStage, 3, word.text);
    break;
  }
  return false;
}

// 16008: the route guide leads to the quest the quest dialog shows.
bool StartQuestRouteGuide(const CGUIStatic& control) {
  // All three tabs must exist, but only the available tab lets the click through.
  if (!QuestTabsChecked(FindDialog(kQuestDialogId),
                        {kQuestUnderWayTab, kQuestCompletedTab, kQuestAvailableTab},
                        {kQuestAvailableTab}) ||
      control.text[0] == 0)
    return false;
  // The quest is the one in the shared static content state, the same GuideQuestId that the
  // right-click branch of OnMouse resets to -1.
  if (g_pMyStage != nullptr)
    RouteToQuestDestination(*g_pMyStage, 3, GetStaticContentState().GuideQuestId);
  return false;
}

}  // namespace

// The order of the tests matters. Page buttons come first because they handle moves themselves;
// all other moves end in the 0x200 block, so the tests after it deal with button messages.
bool StaticMouseCases::OnMouse(CGUIStatic& control, const StaticMouse& mouse) {
  const uint32_t id = control.id;
  if (id >= kInventoryConvenienceFirstEntry && id <= kInventoryConvenienceLastEntry)
    return PageButton(control, mouse);
  if (mouse.message == 0x200) {
    if (const int32_t slot = EquipmentSlotOfControl(id); slot >= 0) {
      // Inventory and user-info cells share slot numbers, so the dialog's id goes along to tell
      // them apart; it is -1 for a control without a dialog.
      SetHoveredSlot(0, slot,
                     control.dialog != nullptr ? static_cast<int32_t>(control.dialog->id) : -1);
    } else if (id >= kInventoryFirstExtendedCell && id <= kInventoryLastPreviewCell) {
      // The cell's distance from the first extended cell is its index in pocket 13, so these ids
      // must stay consecutive and in the pocket's order.
      const int32_t k = static_cast<int32_t>(id - kInventoryFirstExtendedCell);
      SetHoveredSlot(13, k, SpecialPocketItemId(13, k));
    } else if (id == kInventoryPocket15Cell) {
      SetHoveredSlot(15, 0, SpecialPocketItemId(15, 0));
    } else if (id == kKeeperOnePlayerSoulItem || OwnKeeperSoulCounter(id)) {
      // The keeper windows' item cells show equipment slot 5.
      SetHoveredSlot(0, 5,
                     control.dialog != nullptr ? static_cast<int32_t>(control.dialog->id) : -1);
    }
    return false;
  }
  // The range spans five rows, and the last digit picks the item cell out of the other controls of
  // a row. The message is not tested here, since PartyItemCell handles both buttons.
  if (id >= kPartyMemberRowItemCell && id <= kPartyMemberRowItemCell + 4 * kPartyMemberRowStep &&
      id % 10 == 5)
    return PartyItemCell(control, mouse);
  if (mouse.message == 0x204 && id >= kPartyMemberRowBackground &&
      id <= kPartyMemberRowBackground + 4 * kPartyMemberRowStep && id % 10 == 1) {
    OpenPartyMemberMenu(control, mouse);
    return false;
  }
  if (mouse.message == 0x201 && id == kQuestJournalDescription) return StartLinkRouteGuide(control);
  if (mouse.message == 0x201 && id == kQuestDescription) return StartQuestRouteGuide(control);
  if (mouse.message == 0x204 && (id == kQuestJournalDescription || id == kQuestDescription)) {
    StaticContentState& ui = GetStaticContentState();
    // A right click does something only while the guide is active, so a second one changes
    // nothing.
    if (ui.RouteGuideActive == 1) {
      ui.RouteGuideActive = 0;
      if (g_pMyStage != nullptr) ClearNpcTarget(*g_pMyStage);
      ui.GuideQuestId = -1;
    }
    return false;
  }
  // Only a request is stored; nothing is toggled here.
  if (mouse.message == 0x204 && id == kGameInfoTabFoldTab)
    GetStaticContentState().NoticeTabToggleRequest = 1;
  return false;
}

// Must match the branches of OnMouse: each id is entered under the messages its branch handles,
// and a new branch needs its entry here too.
void StaticMouseCases::Register(StaticCaseTable& table) {
  for (uint32_t id = kInventoryConvenienceFirstEntry; id <= kInventoryConvenienceLastEntry; ++id) {
    table.leftDowns.Register(id, *this);
    table.leftUps.Register(id, *this);
    table.mouseMoves.Register(id, *this);
  }
  for (const SlotOfControl& s : kSlots) {
    table.mouseMoves.Register(s.inventory, *this);
    // Rows without a user-info cell are skipped, or control id 0 would be registered.
    if (s.inspect != 0) table.mouseMoves.Register(s.inspect, *this);
  }
  for (uint32_t id = kInventoryFirstExtendedCell; id <= kInventoryLastPreviewCell; ++id)
    table.mouseMoves.Register(id, *this);
  table.mouseMoves.Register(kInventoryPocket15Cell, *this);
  table.mouseMoves.Register(kKeeperOnePlayerSoulItem, *this);
  table.mouseMoves.Register(kKeeperSoulCounterA, *this);
  table.mouseMoves.Register(kKeeperSoulCounterB, *this);
  // Stepping by the row distance with an inclusive end enters exactly the five item cells.
  for (uint32_t id = kPartyMemberRowItemCell;
       id <= kPartyMemberRowItemCell + 4 * kPartyMemberRowStep; id += kPartyMemberRowStep) {
    table.leftDowns.Register(id, *this);
    table.rightDowns.Register(id, *this);
  }
  for (uint32_t id = kPartyMemberRowBackground;
       id <= kPartyMemberRowBackground + 4 * kPartyMemberRowStep; id += kPartyMemberRowStep)
    table.rightDowns.Register(id, *this);
  // The braces give every element the type uint32_t, which the initializer list needs to have a
  // single type.
  for (uint32_t id : {uint32_t{kQuestJournalDescription}, uint32_t{kQuestDescription},
                      uint32_t{kGameInfoTabFoldTab}})
    table.rightDowns.Register(id, *this);
  // The two quest texts also take the left button, which starts the route guide; the fold tab
  // takes the right button only.
  table.leftDowns.Register(kQuestJournalDescription, *this);
  table.leftDowns.Register(kQuestDescription, *this);
}

}  // namespace vaelmoor
