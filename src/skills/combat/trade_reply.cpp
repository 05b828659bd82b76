// The trade reply: refused, accepted with the trade window opened, or the partner's second step.

#include "skills/combat/trade_reply.h"

#include <string>

#include "field/field_server.h"
#include "field/field_state.h"
#include "field/peer_slots.h"
#include "field/trade_port.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/relayout_hud_port.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "gui/user_info_ids.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/format.h"
#include "skills/combat/couple_window_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/preview_players.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "tables/string_tbl.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kTradeWindow = kTradeDialogId;
constexpr uint32_t kOwnNameStatic = kTradeOwnName;
constexpr uint32_t kPartnerNameStatic = kTradeOtherName;
constexpr uint32_t kReadyButton = kTradeReadyButton;
constexpr uint32_t kAcceptButton = kTradeOkButton;
constexpr uint32_t kTradeLines = kTradeChatList;
constexpr uint32_t kMoneyDialog = kCountBoxDialogId;
constexpr uint32_t kGmItemDialog = kStorageDialogId;
constexpr uint32_t kInventory = kInventoryDialogId;
constexpr uint32_t kDisplayWindows[] = {500025, 500033};
constexpr uint32_t kDisplayDialog = kCaptionsDialogId;
constexpr uint32_t kRedLine = 0xFFFF0000u;

// A window that doesn't exist counts as hidden, so callers that saw true may use FindDialog's
// result without a null test.
bool Visible(uint32_t id) {
  const CGUIDialog* dialog = FindDialog(id);
  return dialog != nullptr && dialog->visible != 0;
}

void HideIfVisible(uint32_t id) {
  if (!Visible(id)) return;
  // The focus is dropped before the window goes, so that no control of a hidden window keeps it. A
  // window already hidden leaves the focus alone.
  CGUIDialog::ClearFocus();
  FindDialog(id)->SetVisible(0);
}

// An id above 0 means something is being dragged; an empty reference is left as it is. The second
// overload does the same for slot references.
void ReleaseIfHeld(ItemDragRef& ref) {
  if (ref.itemId > 0) ref.Clear();
}
void ReleaseIfHeld(SlotDragRef& ref) {
  if (ref.id > 0) ref.Clear();
}

void SetStaticText(CGUIDialog& window, uint32_t id, const char16_t* text) {
  // A control missing from the window is skipped, so the rest of the window is still set up.
  if (CGUIStatic* control = window.GetStatic(id)) control->SetTextNoResize(text);
}

void AddButton(CGUIDialog& window, uint32_t id, int32_t x, const char16_t* sprite_file) {
  // Every button sits at y 249; only x, the id and the sprite differ between ready and accept.
  window.AddButton(id, x, 249, GetRelayoutHudPort().UiSprite(sprite_file), 0, 0, nullptr);
}

CGUIListBox* TradeLines(CGUIDialog& window) {
  // Null when the control is absent or of another class, so each caller tests the result.
  return dynamic_cast<CGUIListBox*>(window.GetControl(kTradeLines, kGuiListBox));
}

// Messages 533 and 566: the header and the partner's id.
template <class Msg>
void SendPartner(int32_t partner) {
  // The message type comes from the template argument, as both messages share this layout: the
  // header from Init, then the partner's id at byte 12.
  Msg m;
  m.Init();
  m.SetU32(12, static_cast<uint32_t>(partner));
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(Msg::kBytes));
}

void Refuse(const CUserData& peer) {
  // The text stays in a local because the message call is given a pointer into it.
  const std::u16string text = FormatW(StringText(1042004), peer.name);
  ShowSystemMessage(text.c_str(), kPlainNoticeKind, 0, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
  // -1 means no partner. A refusal also closes the count box and lets go of a held item, since
  // either may belong to the trade that won't happen.
  GetTradePort().SetTradePartnerIndex(-1);
  HideIfVisible(kMoneyDialog);
  ReleaseIfHeld(HeldItemRef);
}

// The trade window, emptied, with the ready button and both names, shown beside the inventory.
void OpenTradeWindow(MyStage& stage, const CUserData& peer) {
  // The count box, the storage window and anything being dragged are given up before the exchange
  // state is reset, so nothing begun before the trade is carried into it.
  HideIfVisible(kMoneyDialog);
  HideIfVisible(kGmItemDialog);
  ReleaseIfHeld(HeldItemRef);
  ReleaseIfHeld(HeldSlotContent);
  ReleaseIfHeld(HeldSlotPos);
  // A window placed anew takes the clicks at its new place too: its controls' screen rectangles
  // follow it.
  if (CGUIDialog* inventory = FindDialog(kInventory)) {
    // Puts the inventory's right edge at x 316 whatever its width: a width of 200 gives x 116. The
    // trade window goes to x 300 at the same height.
    inventory->SetLocation(316 - inventory->width, 150);
    inventory->Refresh();
    inventory->SetVisible(1);
  }
  // Runs even when the trade window can't be found.
  GetTradePort().ResetExchangeState();
  CGUIDialog* window = FindDialog(kTradeWindow);
  if (window != nullptr) {
    if (CGUIListBox* lines = TradeLines(*window)) lines->RemoveAllItems();
    // The top window loses its focus before the trade window's controls are removed and built
    // anew.
    if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
    // Takes out the buttons added at run time, so that one from an earlier trade doesn't stay
    // beside the new ready button.
    window->RemoveNonFixedControls();
    AddButton(*window, kReadyButton, 77, u"btn_TradeReady.spr");
    if (stage.LocalPlayer != nullptr)
      SetStaticText(*window, kOwnNameStatic, stage.LocalPlayer->name.c_str());
    SetStaticText(*window, kPartnerNameStatic, peer.name.c_str());
    window->SetLocation(300, 150);
    window->Refresh();
    window->SetVisible(1);
    CGUIDialog::ClearFocus();
  }
}

void MeetPartner(MyStage& stage) {
  MyStageWindowsData& windows = stage.WindowsData();
  // The partner is the one the trade port holds, not the index in the reply.
  windows.TradePartnerIndex = GetTradePort().TradePartnerIndex();
  // Cleared before the search, so a partner who isn't among the scene's players leaves null here
  // and not the previous partner.
  windows.TradePartner = nullptr;
  const int32_t partner = windows.TradePartnerIndex;
  // Without a partner neither message is sent.
  if (partner < 0) return;
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    jObject_Player* p = g_pProject->GetPlayer(i);
    if (p == nullptr || p->serverId != partner) continue;
    // The profile window and its data are dropped only once the partner is found in the scene.
    HideIfVisible(kUserInfoDialogId);
    ClearPlayerProfile();
    windows.TradePartner = p;
    // The partner's figure for the windows that show whom the player trades with.
    CopyToPartnerFigure(stage, *p);
    break;
  }
  // Both messages go out even if the partner was not found in the scene; the avatar copy between
  // them is then given null.
  SendPartner<FieldMsg533>(partner);
  GetCoupleWindowPort().CopyPartnerAvatar(windows.TradePartner);
  SendPartner<FieldMsg566>(partner);
}

void AddOpeningLines() {
  CGUIDialog* window = FindDialog(kTradeWindow);
  CGUIListBox* lines = window != nullptr ? TradeLines(*window) : nullptr;
  // Without the window or its list the lines are left out, and the trade goes on.
  if (lines == nullptr) return;
  lines->AddItem(StringText(1042015), kRedLine, 0);
  lines->AddItem(StringText(1010144), kRedLine, 0);
  lines->AddItem(u"------------------------------", kRedLine, 0);
  // The rectangles are updated after the last line is added and before the scroll to the end, so
  // the scroll works on the new layout.
  lines->UpdateRects();
  lines->scrollBar.ScrollToEnd();
}

void Accept(MyStage& stage, const CUserData& peer) {
  // The order matters: opening the window empties the chat list, so the opening lines can only be
  // added afterwards.
  OpenTradeWindow(stage, peer);
  MeetPartner(stage);
  AddOpeningLines();
  // Both sides trade now: the trade and inventory handlers test these.
  if (g_pMyInfoState != nullptr) {
    g_pMyInfoState->Trade().tradeMode = 1;
    g_pMyInfoState->Trade().tradeByte = 1;
  }
  // An item window open beside the trade gives up its display values and objects.
  for (uint32_t id : kDisplayWindows) {
    // The first visible window is enough: the display state is one shared set, so the loop ends
    // after resetting it once.
    if (!Visible(id)) continue;
    if (g_pMyInfoState != nullptr) {
      g_pMyInfoState->ResetDisplayState();
      g_pMyInfoState->ResetEmbeddedObjects();
    }
    HideIfVisible(kDisplayDialog);
    break;
  }
}

// The partner's second step: the accept button in the place of the ready one.
void OfferAccept() {
  // Changes only the buttons; the partner, the names and the chat lines stay as the accepting
  // reply left them. Without the window there is nothing to do.
  CGUIDialog* window = FindDialog(kTradeWindow);
  if (window == nullptr) return;
  window->RemoveControl(kReadyButton);
  AddButton(*window, kAcceptButton, 137, u"btn_TradeOk.spr");
  window->Refresh();
}

}  // namespace

void OnTradeReply(MyStage& stage, const TradeReplyMsg& m) {
  if (!SceneMapShown()) return;
  const int32_t result = m.I32(12);
  const int32_t peer_index = m.I32(16);
  // The peer table has 2000 slots: an id outside them names nobody.
  if (!IsPeerIndex(peer_index)) {
    GetTradePort().SetTradePartnerIndex(-1);
    return;
  }
  const CUserData& peer = PeerSlots()[static_cast<size_t>(peer_index)];
  const StageState& state = GetStageState();
  // A peer on another theme or stage can't trade: the partner is forgotten without a message, and
  // the result isn't looked at.
  if (peer.theme != state.CurrentTheme || peer.stage != state.CurrentStage) {
    GetTradePort().SetTradePartnerIndex(-1);
    return;
  }
  // Zero and negative results refuse, 1 opens the trade, 2 brings the accept button; a result
  // above 2 does nothing.
  if (result <= 0)
    Refuse(peer);
  else if (result == 1)
    Accept(stage, peer);
  else if (result == 2)
    OfferAccept();
}

}  // namespace vaelmoor
