/*
 * Answers clicks on the NPC dialog's service buttons by asking a question, sending a small field
 * message or rebuilding the dialog's page. The key and room item services take two clicks: the
 * question stores the cell it found in NpcServiceState, and the reply sends that cell. The soul
 * stone giving keeps nothing and searches the pocket again on its reply. OnGuiEvent returns false
 * for the three buttons that rebuild the page themselves (49013, 49014 and 49053) and true for the
 * rest.
 */
#include "ui/events/npc_service_case.h"

#include <algorithm>

#include "charselect/my_char_select.h"
#include "core/screen_size.h"
#include "field/field_server.h"
#include "gui/alliance_battle_ids.h"
#include "gui/event_page_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "objects/npc_object.h"
#include "scripting/lua_dispatcher.h"
#include "scripting/npc_dialog_buttons.h"
#include "scripting/script_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/npc_service_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/npc_service_state.h"
#include "ui/ui_settings.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kKeyItem = 8990059;
constexpr int32_t kRoomItem = 8990066;
// Pocket numbers count from 1 while the pockets array counts from 0, so pocket 4 is read at index
// 3. The number sent to the server is the one counted from 1.
constexpr int32_t kUsePocket = 4;
// The money is just compared with this before the question; nothing is deducted here.
constexpr int64_t kCardDivineFee = 10000;

void HideNpcDialog() {
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  if (npc.visible) npc.SetVisible(0);
}

// Hides the control's dialog but keeps the control, so that the exit finds it hidden.
void ClosePage(CGUIControl* control) {
  if (control == nullptr || control->dialog == nullptr) return;
  CGUIDialog::ClearFocus();
  control->mouseOver = 0;
  control->dialog->SetVisible(0);
}

// Adds up the item over pocket 4 and keeps the last cell that holds it.
void AskPocketItem(int32_t itemId, PocketCellRef& pending, int32_t kind, int32_t question,
                   int32_t refusal) {
  // The sum is 64 bits wide so that many large stacks cannot overflow it.
  int64_t total = 0;
  if (g_pMyInfoState != nullptr) {
    const auto& cells = g_pMyInfoState->Pockets().pockets[kUsePocket - 1];
    for (int32_t slot = 0; slot < GetPocketSlotCount(kUsePocket); ++slot) {
      // The slot count and the stored cells come from different places, so the loop ends at
      // whichever is shorter.
      if (static_cast<size_t>(slot) >= cells.size()) break;
      const ItemData& cell = cells[static_cast<size_t>(slot)];
      if (cell.itemId != itemId) continue;
      total += ItemStackCount(cell);
      // Each match overwrites the one before: with the item in slots 3 and 7 the reply gets {4,
      // 7}. Without a match the earlier value stays, but then the refusal is shown and not the
      // question.
      pending = {kUsePocket, slot};
    }
  }
  if (total >= 1)
    ShowTextBox(question, kind);
  else
    ShowTextBox(refusal);
}

// The body follows a 12-byte header: the pocket at offset 12 and the slot at 16, both 32-bit
// little endian. Slot 5 of pocket 4 is sent as the values 4 and 5.
void SendPocketCell(uint16_t type, const PocketCellRef& cell) {
  auto m = NewUnnumberedFieldMessage<20>(type);
  PutLe32(m.data() + 12, static_cast<uint32_t>(cell.pocket));
  PutLe32(m.data() + 16, static_cast<uint32_t>(cell.slot));
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

// Built with NewFieldMessage, where SendPocketCell takes the unnumbered builder. The two are not
// interchangeable, since the choice decides whether the message is numbered.
void SendHeaderOnly(uint16_t type) {
  auto m = NewFieldMessage<12>(type);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

// The mobile event's two choices under its text, or under the dialog's last control.
bool OnNpcSubMenuOption(GuiEvent& event) {
  if (event.control == nullptr || event.control->dialog == nullptr) return false;
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  // The old buttons go first, so that the last control looked up below is one that stays on the
  // page and the new buttons are not placed under a removed one.
  npc.RemoveNonFixedControls();
  CGUIStatic* say = npc.GetStatic(kNpcTextStaticId);
  if (say != nullptr) say->SetTextNoResize(StringText(1140099));
  const int32_t count = npc.controls.GetSize();
  const CGUIControl* last = count > 0 ? npc.controls.GetAt(count - 1) : nullptr;
  // The text is already replaced here, so its measured bottom belongs to the new text. A bottom of
  // 120 puts the buttons at 135 and 155. Under another last control the distance counts from its
  // top: y 200 gives 215 and 235. An empty dialog gives 15 and 35.
  int32_t y = 15;
  if (last != nullptr && last->id == kNpcTextStaticId && say != nullptr)
    y = NpcTextHeightBottom(*say) + 15;
  else if (last != nullptr)
    y = last->y + 15;
  npc.AddTextButton(kMobileEventBagRewardButton, 20, y, StringText(1012050), 0, nullptr);
  npc.AddTextButton(kMobileEventNoticeButton, 20, y + 20, StringText(1012051), 0, nullptr);
  npc.Refresh();
  return false;
}

// The NPC's talk on job change (49013) or on the skills it teaches (49014): the page starts
// empty for the NPC whose id the button carries, and the script talks on it.
void HandNpcTalkToScript(GuiEvent& event, const char* function) {
  // The id has to be read before RemoveNonFixedControls, which may take the clicked button away. A
  // control that is null or no button gives NPC id 0, and the script is still called with it.
  const auto* button = dynamic_cast<const CGUIButton*>(event.control);
  const int32_t npcId = button != nullptr ? button->userValue1 : 0;
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  if (CGUIStatic* say = npc.GetStatic(kNpcTextStaticId)) say->SetTextNoResize(u"");
  if (const auto found = NpcIndex.find(npcId); found != NpcIndex.end())
    if (auto* talker = dynamic_cast<jObject_NPC*>(found->second)) talker->lastSpokenText.clear();
  // Hover, event control and focus are all dropped around the removal, so that none of them keeps
  // pointing at a button that has left the page.
  GUIHoverControl = nullptr;
  npc.RemoveNonFixedControls();
  event.control = nullptr;
  CGUIDialog::ClearFocus();
  { LuaDispatcher call(ScriptState, function, 0, npcId); }
  // The braces above end the dispatcher before this line, so the refresh comes after the script
  // call is over.
  npc.Refresh();
}

// The owner is hidden before the NPC dialog is shown. In the other order, a button that sits on
// the NPC dialog itself would hide the page just opened.
void ShowTowerEscape(GuiEvent& event) {
  HideOwnerDialog(event.control);
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  if (CGUIStatic* say = npc.GetStatic(kNpcTextStaticId)) say->SetTextNoResize(StringText(1111077));
  CGUIDialog::ClearFocus();
  npc.SetVisible(1);
  npc.Refresh();
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  // Set after the top dialog's OnFocusOut, so the flag ends as 1 even when the NPC dialog is
  // itself the top one.
  npc.focus = 1;
}

constexpr int32_t kSoulStone = 8510011;
constexpr int32_t kSoulStonesNeeded = 100;

// The soul box services are channel 6's unless the override is set.
bool SoulboxChannel() {
  // The channel index counts from 0, so index 5 is channel 6. On failure the refusal box is shown
  // here, and callers simply stop.
  if (GetMyCharSelect().GetChannelIndex() + 1 == 6 || GetNpcServiceState().ChannelOverride != 0)
    return true;
  ShowTextBox(1064039);
  return false;
}

// The first pocket-2 cell holding a hundred soul stones or more; -1 when none.
int32_t SoulStoneCell() {
  if (g_pMyInfoState == nullptr) return -1;
  const auto& cells = g_pMyInfoState->Pockets().pockets[1];
  for (int32_t slot = 0; slot < GetPocketSlotCount(2); ++slot) {
    if (static_cast<size_t>(slot) >= cells.size()) break;
    const ItemData& cell = cells[static_cast<size_t>(slot)];
    // One stack has to reach the number by itself, because the message names a single cell: stacks
    // of 60 and 70 stones give -1.
    if (cell.itemId == kSoulStone && ItemStackCount(cell) >= kSoulStonesNeeded) return slot;
  }
  return -1;
}

// The jewel exchange opens with the static of the NPC the button names shown alone.
void OpenJewelEventDialog(GuiEvent& event) {
  if (event.control != nullptr && event.control->dialog != nullptr) {
    CGUIDialog::ClearFocus();
    event.control->mouseOver = 0;
    event.control->dialog->SetVisible(0);
  }
  // The dialog was hidden but its controls were not removed, so the button's value can still be
  // read.
  const auto* button = dynamic_cast<const CGUIButton*>(event.control);
  const int32_t npc = button != nullptr ? button->userValue1 : 0;
  // Stays 0 for an NPC other than these three, and the statics then keep the visibility they had.
  // NPC 4214005 shows the middle one and hides its two neighbours.
  uint32_t shown = 0;
  if (npc == 4213005) shown = kJewelExchangeFirstText;
  if (npc == 4214005) shown = kJewelExchangeFirstText + 1;
  if (npc == 4215005) shown = kJewelExchangeLastText;
  CGUIDialog& jewel = GetFreeWarpDialogs().JewelExchangeDialog;
  if (shown != 0)
    for (uint32_t id = kJewelExchangeFirstText; id <= kJewelExchangeLastText; ++id)
      if (CGUIControl* s = jewel.GetControl(id, kGuiStatic)) s->visible = id == shown ? 1 : 0;
  jewel.SetVisible(1);
}

// Without the player's state this is 0, so the fee check refuses.
int64_t Money() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().money : 0;
}

// The channel is checked first, so its refusal box appears even while the ranking dialog is open.
// With the dialog already visible no second request is sent.
void OnNpcRequest415() {
  if (SoulboxChannel() && !IsDialogVisible(kSoulBoxRankingDialogId)) SendHeaderOnly(415);
}

void OnNpcExchangeAsk() {
  if (!SoulboxChannel()) return;
  if (SoulStoneCell() >= 0)
    ShowTextBox(1060056, 49068);
  else
    ShowTextBox(1074058);
}

// The cell is looked up again because the pocket may have changed while the question was open. If
// no stack is large enough any more, nothing is sent.
void OnNpcExchangeConfirm() {
  if (const int32_t cell = SoulStoneCell(); cell >= 0) SendPocketCell(412, {2, cell});
}

void OnNpcAsk37719() {
  ShowTextBox(1140007, 37719);
}

void OnNpcRequest506() {
  SendHeaderOnly(506);
}

}  // namespace

// The path brings its own leading slash, so one at the end of the setting would be doubled.
std::string PartnerEventPageAddress() {
  return GetUiSettings().partnerEventHost + "/event.jsp?k=388";
}

void OnNpcEventPage() {
  GetNpcServiceDialogs().WebPageHostDialog.SetVisible(1);
  // A page already open is closed first, so that its closing does not take the framed size back.
  if (g_pMyStage != nullptr) ResetPendingWindows(*g_pMyStage);
  GetStageState().WebPageFramed = 1;
  // The frame dialog and the framed flag are set even without a stage; just the window needs one.
  // Its corner is half the screen less 250 and 254, so a screen of 1024 by 768 gives 262 and 130.
  if (g_pMyStage == nullptr) return;
  // The stage's web window; on this platform it hands the page to the system browser.
  OpenWebWindow(*g_pMyStage, PartnerEventPageAddress(), GetScreenWidth() / 2 - 250,
                GetScreenHeight() / 2 - 254);
}

// One instance, made on the first call, lives until the program ends; that is how a value stored
// by one click is still there for the next.
NpcServiceState& GetNpcServiceState() {
  static NpcServiceState state;
  return state;
}

void OnNpcJobChangeButton(GuiEvent& event) {
  HandNpcTalkToScript(event, "saychjob");
}

void OnNpcLearnSkillButton(GuiEvent& event) {
  HandNpcTalkToScript(event, "saycanleanskill");
}

bool NpcServiceCase::OnGuiEvent(GuiEvent& event) {
  NpcServiceState& st = GetNpcServiceState();
  switch (event.id) {
    case 49013:
      OnNpcJobChangeButton(event);
      return false;
    case 49014:
      OnNpcLearnSkillButton(event);
      return false;
    case 49053:
      return OnNpcSubMenuOption(event);
    case 49057:
      ShowTowerEscape(event);
      return true;
    case 49045:
      AskPocketItem(kKeyItem, st.PendingKeyUse, 49046, 1074055, 1074054);
      return true;
    case 49040:
      OpenJewelEventDialog(event);
      return true;
    case 49065:
      OnNpcRequest415();
      return true;
    case 49066:
      OnNpcExchangeAsk();
      return true;
    case 49067:
      OnNpcExchangeConfirm();
      return true;
    // Sends the cell exactly as question 49045 stored it, without a new search. Buttons 49103 and
    // 49059 form the same pair for the room item, with their own stored cell, so the two questions
    // do not overwrite each other.
    case 49047:
      SendPocketCell(336, st.PendingKeyUse);
      HideNpcDialog();
      HideOwnerDialogResetHover(event.control);
      return true;
    case 49103:
      AskPocketItem(kRoomItem, st.PendingRoomItem, 49058, 1074053, 1074052);
      return true;
    case 49059:
      HideNpcDialog();
      SendPocketCell(371, st.PendingRoomItem);
      HideOwnerDialogResetHover(event.control);
      return true;
    case 49102:
      HideNpcDialog();
      HideOwnerDialogResetHover(event.control);
      SendHeaderOnly(373);
      return true;
    case 49021:
      // Exactly 10000 is enough.
      if (Money() >= kCardDivineFee)
        ShowTextBox(1033002, 37522);
      else
        ShowTextBox(1033013);
      return true;
    // Both ids close the page in the same way and differ just in the box that follows. ClosePage
    // leaves the event's control set.
    case 49097:
    case 49098:
      ClosePage(event.control);
      if (event.id == 49098)
        ShowTextBox(1030053, 50001);
      else
        ShowTextBox(1030069, 50101);
      return true;
    case 49127:
      OnNpcAsk37719();
      HideOwnerDialogResetHover(event.control);
      return true;
    case 49128:
      HideOwnerDialogResetHover(event.control);
      OnNpcRequest506();
      return true;
    case 49140:
      ShowTextBox(1140167, 49141);
      return true;
    case 49182:
      // The hovered control goes before anything hides; the mantle's close has nothing to do.
      GUIHoverControl = nullptr;
      HideNpcDialog();
      HideOwnerDialog(event.control);
      return true;
    case 49145:
      OnNpcEventPage();
      return true;
    case 49180:
    case 49183:
      // The gift mantle's button: its handler is empty.
      return true;
    default:
      // The helper pages 49154 to 49157 are not offered here.
      ShowTextBox(1010002);
      return true;
  }
}

}  // namespace vaelmoor
