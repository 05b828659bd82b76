/*
 * Carries out the plain buttons of the NPC dialog and the answers to their questions. A button's
 * function usually closes the dialog and then sends a small message or shows a question box; the
 * box's second number is the kind under which the answer comes back to another function here. The
 * messages share a 12-byte header, with the value, if there is one, right behind it. Pocket
 * contents are read from the player state, which may be null, and the choice pages are rebuilt in
 * the shared event dialog.
 */
#include "ui/events/npc_dialog_buttons.h"

#include <array>

#include "core/screen_size.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/event_exchange_confirm.h"
#include "ui/events/npc_travel_case.h"
#include "ui/feature_replies_port.h"
#include "ui/inventory/inventory_side_strip.h"
#include "ui/static/parcel_page_layout.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kParcelServiceDialog = kParcelServiceDialogId;
constexpr int32_t kGivenItem = 8849015;
// The menu code that builds the guide list holds the same five items. Both sets must stay equal:
// there they choose the texts of the rows, here the row number that is sent.
constexpr int32_t kGuideItems[] = {8010051, 8030051, 8060051, 8070051, 7940051};

void CloseNpcDialog() {
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  if (npc.visible) npc.SetVisible(0);
}

template <size_t N>
void SendMessage(const std::array<uint8_t, N>& m) {
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

void SendHeaderOnly(uint16_t type) {
  SendMessage(NewUnnumberedFieldMessage<12>(type));
}

// The value goes in little-endian order at offset 12, right after the header, which makes 16 bytes
// in all.
void SendWord(uint16_t type, uint32_t value) {
  auto m = NewUnnumberedFieldMessage<16>(type);
  PutLe32(m.data() + 12, value);
  SendMessage(m);
}

// The message keeps the 16-byte size of the word form, though only byte 12 is set here.
void SendByte(uint16_t type, uint8_t value) {
  auto m = NewUnnumberedFieldMessage<16>(type);
  m[12] = value;
  SendMessage(m);
}

// Every record of a pocket, whatever its usable count.
const std::array<ItemData, kPocketSlots>* PocketRecords(size_t pocket) {
  // Pockets are numbered from 1, so pocket 3 is pockets[2]. A `pocket` of 0 would index outside
  // the array.
  if (g_pMyInfoState == nullptr) return nullptr;
  return &g_pMyInfoState->Pockets().pockets[pocket - 1];
}

}  // namespace

void OnNpcTradeOpen() {
  // The captions and mixture windows are tested first, so their box wins when the trade is open as
  // well. A refusal leaves the NPC dialog open.
  if (IsDialogVisible(kCaptionsDialogId) || IsDialogVisible(kTorvaMixtureDialogId)) {
    ShowTextBox(1010194);
    return;
  }
  if (IsDialogVisible(kTradeDialogId)) {
    ShowTextBox(1042025);
    return;
  }
  CloseNpcDialog();
}

void OnNpcRequest216() {
  auto m = BuildFieldMsg216(815);
  m.SetPocket(0, 255).SetIndex(0, 255).SetCount(0, 1);
  GetFieldServer().SendPacket(m.data(), FieldMsg216::kSize);
}

namespace {

void ShowGuidePocketChoice(bool second) {
  CGUIDialog& d = GetEventTitleDialogs().EventDialog;
  CGUIDialog::ClearFocus();
  d.SetVisible(1);
  // The event dialog is shared by many pages, so the previous page's controls go before this one's
  // are added.
  d.RemoveAllControls();
  d.AddStatic(second ? kGuidePocketBTitle : kGuidePocketATitle, 30, 49, nullptr, 0, 0, nullptr);
  d.AddStatic(second ? kGuidePocketBText : kGuidePocketAText, 30, 82, nullptr, 0, 0, nullptr);
  d.AddRadioButton(kGuidePocketRadio, 1, 75, 184,
                   GuiSprite(second ? u"radio_guide_pocket2.spr" : u"radio_guide_pocket.spr"), 0, 0,
                   1, nullptr);
  d.AddButton(second ? kGuidePocketBOkButton : kGuidePocketAOkButton, 92, 282,
              GuiSprite(u"btn_ok.spr"), 0, 1, nullptr);
  d.AddButton(kEventCancelButton, 137, 282, GuiSprite(u"btn_Cancel.spr"), 0, 1, nullptr);
  d.AddButton(1, GuiFileWidth(u"Dialog_Event.spr") - 30, 7, GuiSprite(u"btn_CloseDialog.spr"), 0, 1,
              nullptr);
  // The code tells later steps which page the shared dialog now holds; both pockets use the same
  // one, and only the OK button's id tells them apart.
  GetEventExchangeState().EventMenuCode = 700009;
  if (d.visible) d.Refresh();
}

}  // namespace

void OnNpcGuidePocketA() {
  ShowGuidePocketChoice(false);
}

void OnNpcGuidePocketB() {
  ShowGuidePocketChoice(true);
}

void OnNpcSubMenu49274(CGUIControl*& control) {
  ShowNpcMenuPage(1112038,
                  {{49275, 1112039, 45},
                   {49276, 1112040, 15},
                   {49277, 1112041, 15},
                   {49278, 1112042, 15},
                   {49279, 1112043, 15}},
                  control);
}

void OnNpcRequest689() {
  SendHeaderOnly(689);
}

void OnNpcGiveItemAsk() {
  ShowTextBox(1041016, 49248);
}

void OnNpcGiveItemConfirm() {
  CloseNpcDialog();
  // The cell index is sent counting from 0. The box below covers both an item that is gone by the
  // time of the answer and a missing player state.
  if (const auto* cells = PocketRecords(3))
    for (size_t i = 0; i < cells->size(); ++i)
      if ((*cells)[i].itemId == kGivenItem) {
        SendWord(648, static_cast<uint32_t>(i));
        return;
      }
  ShowTextBox(1041009);
}

void OnNpcRequest661() {
  CloseNpcDialog();
  SendHeaderOnly(661);
}

void OnNpcAsk70614() {
  ShowTextBox(1100044, 70614);
}

void OnNpcAsk49258() {
  CloseNpcDialog();
  // The service count is tested before the player's role, so with a service counted even a player
  // of role 1 or 2 gets only the notice.
  if (GetFeatureRepliesPort().WeddingServiceCount() >= 1) {
    AddTextNotice(1041056, 255, 255, 255, 1000);
    return;
  }
  const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  if (player != nullptr && (player->m_nMapRole == 1 || player->m_nMapRole == 2)) {
    ShowTextBox(1041075, 49258);
    return;
  }
  AddTextNotice(1041072, 255, 255, 255, 1000);
}

void OnNpcGuideListAsk() {
  CGUIDialog& d = GetEventTitleDialogs().EventDialog;
  if (d.visible) {
    CGUIDialog::ClearFocus();
    d.SetVisible(0);
    d.RemoveNonFixedControls();
  }
  ShowTextBox(1042008, 49280);
}

void OnNpcGuideListConfirm() {
  bool carried = false;
  if (const auto* cells = PocketRecords(1))
    for (const ItemData& cell : *cells)
      for (int32_t item : kGuideItems) carried = carried || cell.itemId == item;
  // Rows 10 to 19 stand for the second set of guide texts: the third row is sent as 2, or as 12
  // when pocket 1 holds a guide item.
  int32_t row = FirstMarkedListRow(GetEventTitleDialogs().EventDialog, kEventPageHList, 10);
  if (carried) row += 10;
  SendWord(605, static_cast<uint32_t>(row));
}

void OnNpcReply658a() {
  CloseNpcDialog();
  SendWord(658, 1);
}

void OnNpcReply660b() {
  GetFeatureRepliesPort().SetWeddingServicePending();
  SendByte(660, 1);
}

void OnNpcReplyClearService() {
  GetFeatureRepliesPort().CloseWeddingGiftList();
  CloseNpcDialog();
}

void OpenParcelBesideInventory() {
  CGUIDialog& bag = GetInventoryDialogs().InventoryDialog;
  // An open side strip folds first, as it would hide under the parcel dialog.
  ResetInventorySideStrip();
  CGUIDialog* parcel = FindDialog(kParcelServiceDialog);
  if (parcel != nullptr) parcel->SetVisible(1);
  bag.SetVisible(1);
  const int32_t halfWidth = GetScreenWidth() / 2;
  const int32_t halfHeight = GetScreenHeight() / 2;
  // On a screen 1024 wide the bag's right edge falls at 528 and the parcel's left edge at 496, so
  // the two frames overlap by 32 pixels.
  bag.x = halfWidth - bag.width + 16;
  bag.y = halfHeight - bag.height / 2;
  if (parcel != nullptr) {
    parcel->x = halfWidth - 16;
    parcel->y = halfHeight - parcel->height / 2;
  }
  // The dialog on top loses its focus before the bag takes it, unless the bag is itself on top.
  if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top != &bag) top->OnFocusOut();
  bag.focus = 1;
  bag.Refresh();
  ShowParcelPage(0);
}

}  // namespace vaelmoor
