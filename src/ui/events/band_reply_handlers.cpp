/*
 * Turns the answers given to message boxes and NPC dialogs into field messages, after the checks
 * each handler makes itself. A failed check ends in a text box, a notice or a silent return.
 * Handlers that send build a fixed-size message and pass it to SendBandMessage, the one place here
 * that calls the field server; the two item confirms only gate and then go on to
 * OnItemUseConfirmDirect. The file keeps no state of its own: own info, stage and dialogs are read
 * when the answer arrives, so they may differ from what they were when the question was asked.
 */
#include "ui/events/band_reply_handlers.h"

#include <memory>

#include "device/sound_front_ends.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_data.h"
#include "gui/gui_check_box.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/messenger_window_ids.h"
#include "gui/own_state_port.h"
#include "gui/whisper_ids.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/round_tenth.h"
#include "platform/format.h"
#include "resources/resource_id_maps.h"
#include "stage/my_stage.h"
#include "stage/my_stage_frame.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/event_records.h"
#include "ui/events/npc_service_state.h"
#include "ui/events/one_message_requests.h"
#include "ui/feature_replies_port.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

constexpr uint16_t kTicketUseKind = 30;

void SendBandMessage(const uint8_t* m, size_t size) {
  GetFieldServer().SendPacket(m, static_cast<int32_t>(size));
}

// Scans pocket 4 from slot 0 and sends for the first matching stack that still counts at least 1.
// The return inside the loop ends the scan, so one answer sends at most one message, even with
// several stacks of the ticket.
void ExchangeTicket(int32_t ticket) {
  if (g_pMyInfoState == nullptr) return;
  ItemData record{};
  for (int32_t slot = 0; slot < GetPocketSlotCount(4); ++slot) {
    g_pMyInfoState->GetItemRecord(record, 4, slot);
    if (record.itemId != ticket || record.Count < 1) continue;
    // The ticket's use goes with the send serial.
    auto m = BuildFieldMsg216(kTicketUseKind);
    WriteFieldMsgSerial(m.data(), SendSerial.load());
    // The count is 1 whatever the stack holds. The slot travels as a byte, so it relies on pocket
    // 4 having no more than 256 slots.
    m.SetPocket(0, 4).SetIndex(0, static_cast<uint8_t>(slot)).SetCount(0, 1);
    return SendBandMessage(m.data(), FieldMsg216::kSize);
  }
}

void CloseNpcDialogForReply() {
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  if (npc.visible != 0) npc.SetVisible(0);
}

// 658 carries its value as a u32, 660 as a byte.
void SendNpcReply658(uint32_t value) {
  CloseNpcDialogForReply();
  auto m = NewUnnumberedFieldMessage<FieldMsg658>();
  m.SetChoice(value);
  SendBandMessage(m.data(), FieldMsg658::kSize);
}

const jObject_MyPlayer* BandLocalPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

// Both message types share one 16-byte layout: a 12-byte header, then the answer at byte 12.
// Without a local player the choice still goes out, as 528.
void SendQuestChoice(uint8_t answer) {
  const jObject_MyPlayer* player = BandLocalPlayer();
  const bool activity3 = player != nullptr && player->m_combat.activityState == 3;
  auto m = NewUnnumberedFieldMessage<16>(activity3 ? 662 : 528);
  m[12] = answer;
  SendBandMessage(m.data(), m.size());
}

void HideBandDialogIfShown(uint32_t dialogId) {
  if (CGUIDialog* d = FindDialog(dialogId); d != nullptr && d->visible != 0) d->SetVisible(0);
}

// The cash shop's map, where the feature windows' entry requests stay quiet.
void SendWarEntryRequest(uint16_t type) {
  if (GetStageState().CurrentTheme == 77) return;
  auto m = NewUnnumberedFieldMessage<12>(type);
  SendBandMessage(m.data(), m.size());
}

}  // namespace

// The button id is only tested as a sign that an offer was made; the message carries the item id
// and the fixed code 99.
void OnNpcItemExchangeYes() {
  const NpcServiceState& offer = GetNpcServiceState();
  if (offer.ExchangeOfferItemId < 1 || offer.ExchangeOfferButtonId < 1) return;
  auto m = NewFieldMessage<FieldMsg908>();
  m.SetCode(99).SetItemId(static_cast<uint32_t>(offer.ExchangeOfferItemId));
  SendBandMessage(m.data(), FieldMsg908::kSize);
}

void OnSpecialSlotEquipReply() {
  const StaticContentState& asked = GetStaticContentState();
  constexpr int32_t kSlotEffect = 126;
  auto effect = std::make_unique<jObject_Effect>();
  effect->sprite = LoadEffectSprite(kSlotEffect);
  effect->motionSet = GetEffectSprite(kSlotEffect);
  effect->SetVisible(1);
  // The stored position is moved by 18 on both axes before rounding, so the fraction of the sum
  // decides the result.
  effect->SetPos(RoundTenth(asked.SocketEffectPosition[0] + 18.0),
                 RoundTenth(asked.SocketEffectPosition[1] + 18.0));
  // The stage holds it: its frame steps the effect and removes it after the last frame, and
  // the equipment slots draw it.
  if (g_pMyStage != nullptr) g_pMyStage->Frame().HeldEffect = std::move(effect);
  auto m = NewUnnumberedFieldMessage<FieldMsg684>();
  m.SetSlotCode(static_cast<uint32_t>(asked.SocketTargetSlot));
  // The third element of the position array is no coordinate: it holds the item index, so code
  // that fills the position must set all three.
  m.SetItemIndex(static_cast<uint32_t>(asked.SocketEffectPosition[2]));
  SendBandMessage(m.data(), FieldMsg684::kSize);
  PlaySound2D(404, "sound/Ui_Effect/UI_itemmove.wav", 0, 0);
}

void OnEventReplyYes1816() {
  // These windows are hidden before the waiting dialog is tested, so they close even when the
  // notice replaces the request.
  for (uint32_t id : {29100u, 17051u, 17000u}) HideBandDialogIfShown(id);
  if (const CGUIDialog* waiting = FindDialog(70802); waiting != nullptr && waiting->visible != 0)
    return AddTextNotice(1065145, 255, 255, 255, 1000);
  const FieldMsg1816 m = BuildFieldMsg1816(1);
  SendBandMessage(m.data(), FieldMsg1816::kSize);
}

void SendChaosWarJoinRequest() {
  SendWarEntryRequest(774);
}

void SendChaosServerWarJoinRequest() {
  SendWarEntryRequest(786);
}

void OnWhisperEventOk(uint32_t controlId) {
  // Any id other than 70679 is taken as the host result, so a further caller id would act on the
  // host window.
  const bool result = controlId == 70679;
  CGUIDialog* window = FindDialog(result ? kWhisperResultDialog : kWhisperHostResultDialog);
  if (window == nullptr) return;
  const CGUICheckBox* keep =
      window->GetCheckBox(result ? kWhisperResultCheckBox : kWhisperHostResultCheckBox);
  // The check box is read while the window still has its controls; RemoveNonFixedControls comes
  // last. A window without the box sends 0.
  const FieldMsg1021 m = BuildFieldMsg1021(keep != nullptr ? keep->checked : 0);
  SendBandMessage(m.data(), FieldMsg1021::kSize);
  // Hover and focus are dropped before controls are removed, so that neither is left on a control
  // that goes away.
  GUIHoverControl = nullptr;
  CGUIDialog::ClearFocus();
  window->SetVisible(0);
  window->RemoveNonFixedControls();
}

void OnQuestChoiceYes() {
  HideBandDialogIfShown(kMessengerDialogId);
  SendQuestChoice(1);
}

void OnQuestChoiceNo() {
  SendQuestChoice(0);
}

// Sends the cell of the last stack found, where a negative cell means there is none. The record
// index is narrowed to a byte, so callers must keep it within 0 to 255: 300 would go out as 44.
void OnSkillGroupResetConfirm(uint8_t group, int32_t record) {
  constexpr int32_t kGroupResetItem = 8841019;
  const int32_t slot = CountItemStacksInPocket(3, kGroupResetItem).lastCell;
  if (slot < 0) return;
  auto m = NewUnnumberedFieldMessage<FieldMsg780>();
  m.SetResetGroup(group).SetRecordIndex(static_cast<uint8_t>(record));
  m.SetSlot(static_cast<uint8_t>(slot));
  SendBandMessage(m.data(), FieldMsg780::kSize);
}

void OnItemUseSecondQuestion() {
  const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  if (player == nullptr) return;
  std::u16string text;
  if (player->m_sideByte == 0 || player->m_sideByte == 1)
    text = FormatW(StringText(player->m_sideByte == 0 ? 1074343 : 1074342),
                   GetOwnStatePort().OwnCharacterName());
  ShowReadyTextBox(text, 70331);
}

void OnNpcReply660a() {
  CloseNpcDialogForReply();
  const FieldMsg660 m = BuildFieldMsg660(3);
  SendBandMessage(m.data(), FieldMsg660::kSize);
}

void OnNpcReply658b() {
  SendNpcReply658(2);
}

void OnNpcReply658d() {
  SendNpcReply658(5);
}

void OnNpcReply658c() {
  FeatureRepliesPort& ceremony = GetFeatureRepliesPort();
  // The count is read before SetCeremonyAnswer runs, so the answer being given now is not in it: a
  // count of 1 sends 3, a count of 2 sends 2. Swapping the two calls could change which value is
  // sent.
  SendNpcReply658(ceremony.CeremonyAnswerCount(1) >= 2 ? 2 : 3);
  ceremony.SetCeremonyAnswer(1, 2);
}

void OnNpcReply658e() {
  // Counts 0 and 1 send 4, and 2 or more send 5. Unlike the first partner's reply, this one marks
  // no answer.
  SendNpcReply658(GetFeatureRepliesPort().CeremonyAnswerCount(2) < 2 ? 4 : 5);
}

void OnItemUseConfirm70512(int32_t keptCell) {
  const jObject_MyPlayer* player = BandLocalPlayer();
  // A missing player is refused with the same box as an idle or fishing one.
  if (player == nullptr || player->m_combat.activityState == 0 || player->m_fishingState == 1)
    return ShowTextBox(1041083);
  OnItemUseConfirmDirect(keptCell);
}

// The order of the checks decides which box shows when several refusals apply: the map first, then
// the activity state, then the item's charge.
void OnItemUseConfirm70517(int32_t keptCell) {
  const int32_t theme = GetStageState().CurrentTheme, stage = GetStageState().CurrentStage;
  if (IsChaosServerWarLobby(theme, stage) || IsChaosServerWarStage(theme, stage))
    return ShowTextBox(1065207);
  const jObject_MyPlayer* player = BandLocalPlayer();
  // No local player counts as activity 0, which the next line refuses.
  const uint8_t activity = player != nullptr ? player->m_combat.activityState : 0;
  if (activity == 0 || activity == 1) return ShowTextBox(1041065);
  // Without own info, or with a negative cell, the charge test is skipped and the answer still
  // reaches OnItemUseConfirmDirect.
  if (g_pMyInfoState != nullptr && keptCell >= 0) {
    ItemData record{};
    // The cell comes from the caller but the pocket is the inventory's current right-click pocket,
    // so the two must still belong together when the answer arrives.
    g_pMyInfoState->GetItemRecord(record, Inventory().RightClickPocket, keptCell);
    // Its use count is the charge at byte 36.
    if (record.itemId == 8892001 && record.Progress < 1) return ShowTextBox(1010069);
  }
  OnItemUseConfirmDirect(keptCell);
}

void OnItemUseSecondQuestionB() {
  if (g_pMyStage == nullptr || g_pMyStage->LocalPlayer == nullptr) return;
  ShowTextBox(1074375, 70685);
}

void OnItemUseReplyCell() {
  auto m = NewUnnumberedFieldMessage<16>(361);
  // User value 0 of the inventory dialog goes out little-endian right after the 12-byte header; a
  // value of -1 would be sent as 0xFFFFFFFF.
  PutLe32(m.data() + 12,
          static_cast<uint32_t>(GetUserValue(GetInventoryDialogs().InventoryDialog, 0)));
  SendBandMessage(m.data(), m.size());
}

void OnNpcTicketUseA() {
  ExchangeTicket(8999021);
}

void OnNpcTicketUseB() {
  ExchangeTicket(8999020);
}

void OnEventReplyNo1815() {
  // No field is set: the four bytes after the header go out as NewFieldMessage leaves them.
  auto m = NewFieldMessage<16>(1815);
  SendBandMessage(m.data(), m.size());
}

}  // namespace vaelmoor
