#include "ui/events/message_box_reply_case.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/app_globals.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/omok_game_port.h"
#include "gamedata/item_gates.h"
#include "gui/cash_shop_port.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "gui/parcel_search_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "platform/system_info.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_events.h"
#include "stage/stage_state.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/dialogs/number_entry_state.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/events/box_item_replies.h"
#include "ui/events/case_helpers.h"
#include "ui/events/event_records.h"
#include "ui/inventory/number_entry_item_moves.h"
#include "ui/ui_settings.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The cash item whose purchase the shop asks about when the account holds 12 characters.
constexpr int32_t kCharacterCountItem = 8849037;

template <size_t N>
bool In(const uint32_t (&ids)[N], uint32_t id) {
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// Closes the box; true when there was one to close.
bool Close(GuiEvent& event) {
  const bool closing = event.control != nullptr && event.control->dialog != nullptr;
  HideOwnerDialogResetHover(event.control);
  return closing;
}

// The box goes with its mode; the case leaves without the common exit.
bool Dismiss(GuiEvent& event) {
  if (event.control == nullptr) return false;
  SystemMessageDialog.gameValues[0] = 0;
  CGUIDialog::ClearFocus();
  event.control->mouseOver = 0;
  if (CGUIDialog* box = event.control->dialog) {
    box->SetVisible(0);
    box->RemoveNonFixedControls();
  }
  event.control = nullptr;
  return false;
}

void SendPrepared(const std::array<uint8_t, 16>& message) {
  std::array<uint8_t, 16> copy = message;
  GetFieldServer().SendPacket(copy.data(), static_cast<int32_t>(copy.size()));
}

// 37034: the held item is dropped whole (count 0) outside every window.
void DropHeldItemWhole() {
  ReportMoveBeforeDrop();
  const FieldMsg108 m = BuildFieldMsg108(HeldItemRef.container, HeldItemRef.cell, 99, 99, 0);
  GetFieldServer().SendFixed20(m.data());
  HeldItemRef.Clear();
}

// 37654, 37655 and 37670: the box goes as a dismissal does, then the messenger hears the answer.
bool AnswerMessenger(GuiEvent& event) {
  if (event.control == nullptr) return false;
  SystemMessageDialog.gameValues[0] = 0;
  CGUIDialog::ClearFocus();
  event.control->mouseOver = 0;
  if (CGUIDialog* box = event.control->dialog) {
    box->SetVisible(0);
    box->RemoveNonFixedControls();
  }
  event.control = nullptr;
  CurrentMessageBoxKind = -1;
  if (event.id == 37670) {
    GetMessengerServer().SendMsg<3520>();
    return true;
  }
  // Answered in time: the stage's ten-second decline no longer applies.
  GetMessengerServer().guildQuestionOpen = 0;
  GetMessengerServer().guildQuestionTime = 0;
  MessengerMsg3302 m;
  MessengerMsg3302::Init(m);
  m.value = event.id == 37654 ? 0 : 1;
  GetMessengerServer().SendMsg<3302>(m.bytes());
  return true;
}

// 37016 and 37061: the stall requests of the own player's two stall states (224, 305).
bool AnswerStallRequest(GuiEvent& event) {
  const jObject_MyPlayer* player = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  const bool first = event.id == 37016;
  if (player == nullptr || (first ? player->m_fishingState : player->m_gatherState) <= 0)
    return false;
  if (first) {
    FieldMsg224 m;
    m.Init();
    GetFieldServer().SendPacket(m.data(), FieldMsg224::kSize);
  } else {
    FieldMsg305 m;
    m.Init();
    GetFieldServer().SendPacket(m.data(), FieldMsg305::kSize);
  }
  Close(event);
  return true;
}

// The duel question (kind 37503) keeps its requester where the duel request left it.
bool AnswerRequestNo(GuiEvent& event) {
  int32_t& requester = GetStageState().PendingDuelPeer;
  const FieldMsg165 m = BuildFieldMsg165(requester, 0);
  GetFieldServer().SendPacket(m.data(), FieldMsg165::kSize);
  requester = -1;
  Close(event);
  return true;
}

bool AnswerHeaderOnly(GuiEvent& event) {
  GUIHoverControl = nullptr;
  if (event.control == nullptr) return false;
  auto m = NewFieldMessage<12>(331);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  HideOwnerDialog(event.control);
  return true;
}

}  // namespace

namespace {

// 37605 and 37606: the box goes (when there is one) and no question stays open.
void CloseAfterHandler(GuiEvent& event) {
  if (event.control != nullptr) {
    CGUIDialog::ClearFocus();
    SystemMessageDialog.SetVisible(0);
    SystemMessageDialog.RemoveNonFixedControls();
    event.control = nullptr;
  }
  CurrentMessageBoxKind = -1;
}

}  // namespace

bool MessageBoxReplyCase::OnGuiEvent(GuiEvent& event) {
  const uint32_t id = event.id;
  if (In(kCloseIds, id)) {
    Close(event);
    return true;
  }
  if (In(kDismissIds, id)) return Dismiss(event);
  switch (id) {
    case 37036:
      GUIHoverControl = nullptr;
      return Dismiss(event);
    case kEvent2CancelButton:
    case kEvent2CloseButton:
    case kSystemMessageOkButton:
    case kServerMessageOkButton:
    case kSexChangeCancelButton:
    case kHairChangeCancelButton:
    case kEyeChangeCancelButton:
      FreeRefusedTradeRow();
      Close(event);
      // A countdown left by an answered question must not answer the next one.
      GetStageState().MessageBoxTimer = -1;
      return true;
    case kNpcSearchCloseButton:
    case kSystemMessageNoButton:
    case kFollowingCancelButton:
      Close(event);
      // The no to that item's question also drops its purchase.
      if (GetCashShopPort().PendingItemId() == kCharacterCountItem) {
        CGUIDialog& buy = GetCashBuyDialogs().CashBuyDialog;
        buy.OnFocusOut();
        buy.SetVisible(0);
        GetCashShopPort().ClearPendingItemId();
      }
      // The no also drops what an open question was waiting on.
      GetOmokGamePort().ClearInviter();
      GetStageState().MessageBoxTimer = -1;
      GetNumberEntryState().UseCountPocket = -1;
      GetNumberEntryState().UseCountSlot = -1;
      return true;
    case kSystemMessageQuitButton:
    case 37642:
      if (Close(event)) SetQuitFlag(true);
      return true;
    case 30003:
      SetQuitFlag(true);
      return true;
    case 38069:
      // Only an http or https address, handed to the opener as one argument.
      OpenWebPage(GetUiSettings().homePageUrl);
      SetQuitFlag(true);
      return true;
    case 37643:
      if (Close(event)) {
        SetQuitFlag(true);
        OpenWebPage(GetUiSettings().supportPageUrl);
      }
      return true;
    case 37007:
      return AnswerRequestNo(event);
    case 37610:
      return AnswerHeaderOnly(event);
    case 37016:
    case 37061:
      return AnswerStallRequest(event);
    case 37034:
      Close(event);
      DropHeldItemWhole();
      return true;
    case 37035:
      Close(event);
      HeldItemRef.Clear();
      return true;
    case 37077:
      RunMessageBoxAnswer(id);
      if (event.control != nullptr) event.control->mouseOver = 0;
      return true;
    case 37605:
      OnTicketItemUseConfirm();
      CloseAfterHandler(event);
      return true;
    case 37606:
      OnPendingWarpButton();
      CloseAfterHandler(event);
      return true;
    case 37654:
    case 37655:
    case 37670:
      return AnswerMessenger(event);
    case 37024:
      Close(event);
      if (HasInventoryRoomForItem(0)) {
        FieldMsg2050 m;
        m.Init();
        GetFieldServer().SendPacket(m.data(), FieldMsg2050::kSize);
      }
      return true;
    case 24316: {
      // The dated pocket-3 item the stage asked about (question 24315), sent as it is.
      HideOwnerDialogResetHover(event.control);
      const FieldMsg111 m = BuildFieldMsg111(
          3, static_cast<uint8_t>(g_pMyStage != nullptr ? g_pMyStage->Actions().DaysItemSlot : 0));
      GetFieldServer().SendPacket(m.data(), FieldMsg111::kSize);
      return true;
    }
    case kFRResultOkButton:
      if (g_pMyStage != nullptr) ClearEventLists(*g_pMyStage);
      HideOwnerDialogResetHover(event.control);
      return true;
    case 37032:
      Close(event);
      SendPrepared(GetMessageBoxReplyState().PreparedMessage16A);
      return true;
    case 37701:
      Close(event);
      SendPrepared(GetMessageBoxReplyState().PreparedMessage16B);
      return true;
    default:
      return true;
  }
}

}  // namespace vaelmoor
