/*
 * Handles what other players ask of the own character, and the replies to its own requests. A
 * request is checked against what the player is doing; if nothing stands in the way, a question
 * box opens with the requester's index on its answer button and in a pending field of the shared
 * state. Party and duel replies are read against that pending index, which goes back to -1 once a
 * request is turned down. Gauge updates go into the party table and from there to the panel. The
 * entries at the end turn received bytes into typed messages for these handlers.
 */
#include "features/field_handlers/player_requests.h"

#include <string>

#include "device/auto_hunt_port.h"
#include "features/field_handlers/field_record_copy.h"
#include "features/field_handlers/item_drop_handlers.h"
#include "features/field_handlers/party_table.h"
#include "features/minigame/gamble_system.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/peer_slots.h"
#include "field/trade_port.h"
#include "gamedata/event_map_rules.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "gui/personal_shop_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/messenger_server.h"
#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/party_state.h"
#include "state/state_message_bytes.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/captions_dialog.h"

namespace vaelmoor {

namespace {

constexpr int32_t kQuestionFrames = 400;
constexpr uint32_t kNoticeLife = 1600;

void Refuse(int32_t text) {
  MainNoticeLines.AddLine(StringText(text), 255, 0, 0, kNoticeLife);
}

// While the gamble window is shown a request is refused with the text that names the game.
bool GambleWindowShown() {
  const GambleSystem* gamble = GetGambleSystem();
  return gamble != nullptr && gamble->IsOpen();
}
void RefuseForGamble(int32_t text) {
  const char16_t* game = StringText(1140301);
  const char16_t* format = StringText(text);
  // Missing strings become empty text, since a string view cannot be built from a null pointer.
  MainNoticeLines.AddLine(
      FormatW(format != nullptr ? format : u"", std::u16string_view(game != nullptr ? game : u"")),
      255, 0, 0, kNoticeLife);
}

// The requester's slot, when the index names one on the own map.
const CUserData* PeerOnOwnMap(int32_t peer) {
  // The check comes first because the index comes from a message and is used on the slot table.
  if (!IsPeerIndex(peer)) return nullptr;
  const CUserData& slot = PeerSlots()[static_cast<size_t>(peer)];
  const StageState& state = GetStageState();
  // A slot on another map counts as no requester, so its request is dropped without a notice.
  if (slot.theme != state.CurrentTheme || slot.stage != state.CurrentStage) return nullptr;
  return &slot;
}

std::u16string PeerName(int32_t peer) {
  return IsPeerIndex(peer) ? PeerSlots()[static_cast<size_t>(peer)].name : std::u16string();
}

bool AnyDialogShown(std::initializer_list<uint32_t> ids) {
  for (uint32_t id : ids)
    if (IsDialogVisible(id)) return true;
  return false;
}

// The item service window's works during which no trade may start.
constexpr uint32_t kTradeBlockingModes[] = {500034, 500035, 500036, 500037, 500038, 500045,
                                            500046, 500047, 500052, 500053, 500054, 500055,
                                            500056, 500059, 500060, 500063, 500065};

bool AnyTradeBlockingModeActive() {
  for (uint32_t id : kTradeBlockingModes) {
    // A mode that is not found counts as inactive.
    const CaptionsMode* mode = FindCaptionsMode(id);
    if (mode != nullptr && mode->active != 0) return true;
  }
  return false;
}

// The messenger's two busy bytes: the messenger window's request-done and second flags, which
// the messenger dispatcher sets while the window's trade request stands and clears with it.
bool MessengerBusy() {
  const CMessengerServer& messenger = GetMessengerServer();
  return messenger.windowRequestDone != 0 || messenger.windowSecondFlag != 0;
}

// The first busy condition of a trade request that holds shows its notice.
bool TradeRefused(const MyStage& stage) {
  // Only the first match gives a notice, so the order sets which reason is shown. A true result
  // means the notice is already out and the caller just returns.
  const StageState& state = GetStageState();
  const int32_t war = GuildWarState;
  if (war == 1 || war == 2 || MessengerBusy()) {
    Refuse(1042010);
  } else if (IsFactionZoneEventMap(0)) {
    Refuse(1063032);
  } else if (IsChaosWarMap(state.CurrentTheme, state.CurrentStage)) {
    Refuse(1065197);
  } else if (IsInfinityDungeonMap()) {
    Refuse(1074285);
  } else if (IsChaosServerWarStage(state.CurrentTheme, state.CurrentStage) ||
             IsChaosServerWarLobby(state.CurrentTheme, state.CurrentStage)) {
    MainNoticeLines.AddLine(StringText(1065207), 255, 255, 255, 1000);
  } else if (stage.BusyCounter != 0 || AnyTradeBlockingModeActive() ||
             AnyDialogShown({kPersonalShopDialogId, kAuctionBuyDialogId, kAuctionSellDialogId})) {
    Refuse(1042010);
  } else if (GambleWindowShown()) {
    RefuseForGamble(1140084);
  } else {
    return false;
  }
  return true;
}

// The question box with the requester kept on its answer button.
void Ask(const std::u16string& text, int32_t kind, uint32_t button_id, int32_t peer) {
  GetStageState().MessageBoxTimer = kQuestionFrames;
  ShowSystemMessage(text.c_str(), kind, 0, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
  // The index travels with the button: 37002 accepts a trade, 37004 a party and 37006 a duel.
  if (CGUIButton* answer = SystemMessageDialog.GetButton(button_id)) answer->userValue1 = peer;
}

void Box(const std::u16string& text) {
  ShowSystemMessage(text.c_str(), kPlainNoticeKind, 0, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

// The answer 0 refuses; the accepting button sends the same message with 1.
void RefuseDuel(int32_t peer) {
  const FieldMsg165 refusal = BuildFieldMsg165(peer, 0);
  GetFieldServer().SendPacket(refusal.data(), static_cast<int32_t>(FieldMsg165::kBytes));
}

bool OptionChecked(uint32_t dialog_id, uint32_t box_id) {
  CGUIDialog* options = FindDialog(dialog_id);
  CGUICheckBox* box = options != nullptr ? options->GetCheckBox(box_id) : nullptr;
  // A missing dialog or box reads as unchecked.
  return box != nullptr && box->checked != 0;
}

// The handler is a template argument, so each entry below only names its message type and handler.
// Without a stage the message is dropped.
template <class Message, void (*Handle)(MyStage&, const Message&)>
void Deliver(const uint8_t* message, size_t available) {
  if (g_pMyStage != nullptr) Handle(*g_pMyStage, CopyFieldRecord<Message>(message, available));
}

}  // namespace

void OnTradeRequest(MyStage& stage, const FieldMsg146& message) {
  if (!ItemSceneReady()) return;
  const int32_t peer = message.RequesterIndex();
  const CUserData* requester = PeerOnOwnMap(peer);
  // TradeRefused shows its own notice, so it runs only once the requester is known to be on this
  // map.
  if (requester == nullptr || TradeRefused(stage)) return;
  // Tested after the busy conditions, so their notices appear during auto hunt too; this case
  // itself is silent.
  if (GetAutoHuntPort().AutoHuntRunning()) return;
  Ask(FormatW(StringText(1042001), requester->name), 37501, 37002, peer);
  GetStageState().PendingTradePeer = peer;
  // The requester is the trade partner: the trade's opening (147) waits for one.
  GetTradePort().SetTradePartnerIndex(peer);
}

void OnPartyInvite(MyStage& stage, const FieldMsg155& message) {
  // Auto hunt is tested first here, so an invitation during it is dropped without a notice.
  if (GetAutoHuntPort().AutoHuntRunning() || !ItemSceneReady()) return;
  if (stage.BusyCounter != 0) return Refuse(1050040);
  if (MessengerBusy()) return Refuse(1050988);
  if (GambleWindowShown()) return RefuseForGamble(1140085);
  const auto peer = static_cast<int32_t>(message.TargetId());
  // Past the peer table there is no slot to name the inviter.
  if (peer >= kPeerSlotCount) return;
  // A known index takes its name from the peer slot; a negative one falls back on the name in the
  // message.
  const std::u16string name =
      peer >= 0 ? PeerName(peer) : MsgText(message.NameBytes().data(), 0, FieldMsg155::kNameCount);
  // An unknown inviter without a name leaves the question without a text.
  const bool unnamed = peer < 0 && name.empty();
  Ask(unnamed ? std::u16string() : FormatW(StringText(1050001), name), 37502, 37004, peer);
  // Replaces any earlier pending peer; one index is kept, not a queue.
  GetPartyState().PendingPartyPeer = peer;
}

void OnPartyInviteAnswer(MyStage&, const FieldMsg156& message) {
  if (!ItemSceneReady()) return;
  const int32_t result = message.Result();
  int32_t& pending = GetPartyState().PendingPartyPeer;
  if (result <= 0) {
    // Read before the reset: pending refers to the shared index itself, and PeerName(-1) would
    // give the box an empty name.
    const std::u16string name = PeerName(pending);
    pending = -1;
    Box(FormatW(StringText(1050038), name));
    return;
  }
  // Results above 1 are ignored and leave the peer pending.
  if (result != 1) return;
  bool taken = false;
  for (PartyTableMember& member : GetPartyState().PartyMemberTable) {
    if (member.id >= 0) continue;
    // The first empty record takes the new member: 5, 8, -1, -1 with peer 3 pending becomes 5, 8,
    // 3, -1. Later empty records are set to -1 again.
    if (!taken) {
      member.id = pending;
      pending = -1;
      taken = true;
    } else {
      member.id = -1;
    }
  }
  // With all six records taken the invitation stays pending.
  MainNoticeLines.AddLine(StringText(1050016), 255, 50, 50, 1800);
}

void OnPartyMemberGauge(MyStage&, const FieldMsg161& message) {
  const auto peer = static_cast<int32_t>(message.CharacterIndex());
  // An empty record's -1 names nobody.
  if (!IsPeerIndex(peer)) return;
  for (PartyTableMember& member : GetPartyState().PartyMemberTable) {
    if (member.id != peer) continue;
    // The order must match the table's gauges, which ShowPartyTableOnPanel reads as maximum then
    // current.
    const int32_t gauges[] = {message.MaxHp(), message.Hp(), message.MaxMp(), message.Mp()};
    for (size_t g = 0; g < 4; ++g) member.gauges[g] = static_cast<uint32_t>(gauges[g]);
    ShowPartyTableOnPanel();
    return;
  }
}

void OnDuelRequest(MyStage& stage, const FieldMsg164& message) {
  if (!ItemSceneReady()) return;
  const int32_t peer = message.RequesterIndex();
  const CUserData* requester = PeerOnOwnMap(peer);
  if (requester == nullptr) return;
  // The two busy cases show a notice and also send a refusal to the server, unlike trade and party
  // requests, which only show one.
  if (stage.BusyCounter != 0) {
    Refuse(1050040);
    return RefuseDuel(peer);
  }
  if (MessengerBusy()) {
    Refuse(1050990);
    return RefuseDuel(peer);
  }
  // With the option unchecked, or its dialog missing, the refusal goes out and the player sees
  // nothing.
  if (!OptionChecked(kOptionsDialogId, kOptionsFieldOption3Check)) return RefuseDuel(peer);
  // The gamble window keeps the question off and sends no refusal.
  if (GambleWindowShown()) return RefuseForGamble(1140086);
  Ask(FormatW(StringText(1065001), requester->name), 37503, 37006, peer);
  // The yes button answers the peer stored here, not the index kept on the button.
  GetStageState().PendingDuelPeer = peer;
}

void OnDuelAnswer(MyStage&, const FieldMsg165& message) {
  if (!ItemSceneReady()) return;
  int32_t& pending = GetStageState().PendingDuelPeer;
  // A peer who left this map, or a pending -1, ends the request without a box.
  if (PeerOnOwnMap(pending) == nullptr) {
    pending = -1;
    return;
  }
  // An accepted duel needs nothing here and keeps the peer pending.
  if (message.Answer() > 0) return;
  const std::u16string name = PeerName(pending);
  pending = -1;
  Box(FormatW(StringText(1065002), name));
}

void OnPartyInviteMessage(const uint8_t* message, size_t available) {
  Deliver<FieldMsg155, &OnPartyInvite>(message, available);
}

void OnPartyInviteAnswerMessage(const uint8_t* message, size_t available) {
  Deliver<FieldMsg156, &OnPartyInviteAnswer>(message, available);
}

void OnPartyMemberGaugeMessage(const uint8_t* message, size_t available) {
  Deliver<FieldMsg161, &OnPartyMemberGauge>(message, available);
}

void OnDuelRequestMessage(const uint8_t* message, size_t available) {
  Deliver<FieldMsg164, &OnDuelRequest>(message, available);
}

void OnDuelAnswerMessage(const uint8_t* message, size_t available) {
  // Only an answer to a request of ours.
  if (GetStageState().PendingDuelPeer < 0) return;
  Deliver<FieldMsg165, &OnDuelAnswer>(message, available);
}

}  // namespace vaelmoor
